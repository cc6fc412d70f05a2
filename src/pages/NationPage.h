// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nation page: one row per nation in record order, with its ruler and three counts.

#include "pages/RecordPage.h"

class SNationPage : public SRecordPage<SNationRec> {
public:
    enum { kPopupNumber = 1 };

    SNationPage();

    void BuildItemList() override;
    std::string CellText(int row, int column) override;
    SColumnSource ColumnSource(int column) const override;
};

// What the editor calls a nation: its ruler's name, or "国家n" (n its id) when it has no ruler. GBK.
std::string NationDisplayName(const SSaveData& data, const SNationRec& nation);
