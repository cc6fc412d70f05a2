// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city page: one row per city with its name, ruler, six values of its block and the lengths
// of its five lists. A header click sorts the rows.

#include "pages/RecordPage.h"

class SCityPage : public SRecordPage<SCityRec> {
public:
    enum { kPopupNumber = 2 };

    SCityPage();

    void BuildItemList() override;
    std::string CellText(int row, int column) override;
    SColumnSource ColumnSource(int column) const override;
    bool Sorts() const override { return true; }

protected:
    int32_t SortKey(int row, int column) override;

private:
    // The value behind a number column (every column but 1 and 2).
    int32_t NumberOf(const SCityRec& city, int column) const;
};
