// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city page: one row per city, sorted by a header click; popup 2 (城市).

#include "widgets/controls/CListCtrlEx.h"

class CCityListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CCityListCtrl(QWidget* parent = nullptr);
    void EditSelected() override;
};
