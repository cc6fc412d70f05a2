// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team page: one row per team, sorted by a header click; popup 4 (队伍).

#include "widgets/controls/CListCtrlEx.h"

class CTeamListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CTeamListCtrl(QWidget* parent = nullptr);
    void EditSelected() override;
};
