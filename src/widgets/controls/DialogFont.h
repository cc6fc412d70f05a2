// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font of the editor's grids, tabs and dialogs: a 9-point Chinese face ("宋体" 9 where it
// exists, the nearest installed one elsewhere).

#include <QFont>

// `base` with the Chinese families and the size set.
QFont DialogFont(const QFont& base);
