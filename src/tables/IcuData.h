// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where ICU finds its converter and transliterator tables. The system's ICU has them built in; the
// Windows build carries a slim data file beside the program instead.

// Makes the data known to ICU; call before the first converter or transliterator is opened. Does
// nothing after its first call.
void PrepareIcuData();
