// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The army-corps page: one row per corps with its id, its first five teams, its number of
// generals and captives, and its ruler. Rows keep record order.

#include "pages/RecordPage.h"

class SFieldPage : public SRecordPage<SFieldRec> {
public:
    enum { kPopupNumber = 5 };

    SFieldPage();

    void BuildItemList() override;
    std::string CellText(int row, int column) override;
    SColumnSource ColumnSource(int column) const override;
};
