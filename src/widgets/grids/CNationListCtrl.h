// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nation page: one row per nation of the open save; popup 1 (国家).

#include "widgets/controls/CListCtrlEx.h"

class CNationListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CNationListCtrl(QWidget* parent = nullptr);
    void EditSelected() override;
};
