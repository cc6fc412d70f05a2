#pragma once
// The nation page: one row per nation in record order, with its ruler and three counts.

#include "pages/RecordPage.h"

class SNationPage : public SRecordPage<SNationRec> {
public:
    enum { kPopupNumber = 1 };

    SNationPage();

    void BuildItemList() override;
    std::string CellText(int row, int column) override;
};
