// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The army-corps page: one row per army corps; popup 5 (部队). 修改 does nothing here.

#include "widgets/controls/CListCtrlEx.h"

class CFieldListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CFieldListCtrl(QWidget* parent = nullptr);
};
