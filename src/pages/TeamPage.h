// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team page: one row per team with its members, where it stands and the ruler it serves.
// A header click sorts the rows.

#include "pages/RecordPage.h"

class STeamPage : public SRecordPage<STeamRec> {
public:
    enum { kPopupNumber = 4 };

    STeamPage();

    void BuildItemList() override;
    std::string CellText(int row, int column) override;
    SColumnSource ColumnSource(int column) const override;
    bool Sorts() const override { return true; }

protected:
    int32_t SortKey(int row, int column) override;
};
