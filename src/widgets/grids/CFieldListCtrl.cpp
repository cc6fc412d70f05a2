// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CFieldListCtrl.h"

// Only builds the page from the Fields kind; EditSelected is not overridden.
CFieldListCtrl::CFieldListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Fields), parent) {}
