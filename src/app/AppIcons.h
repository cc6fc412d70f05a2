// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons from the program's resources.

#include <QIcon>

namespace AppIcons {

// Icon 128: the program's own icon, in every size it has.
QIcon ApplicationIcon();
// The toolbar image of a command, or a null icon when it has none. Disabled, the image is grey
// and faint: also a grey picture (the printer) reads as unavailable.
QIcon CommandIcon(int commandId);
// The disabled form of a command's image.
QPixmap FadedPixmap(const QPixmap& pixmap);

}  // namespace AppIcons
