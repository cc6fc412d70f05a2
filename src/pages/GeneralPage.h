// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general page: one row per general with 26 columns read live from the general's block.
// A header click sorts the rows. It also serves as the picking grid of the general import,
// bound to another file's data.

#include "pages/RecordPage.h"

class SGeneralPage : public SRecordPage<SGeneralRec> {
public:
    enum { kPopupSave = 3, kPopupGenerals = 7 };

    SGeneralPage();

    // Rebuilds the rows and sets the popup number from the bound file's kind (7 in custom-general mode).
    void BuildItemList() override;
    std::string CellText(int row, int column) override;
    SColumnSource ColumnSource(int column) const override;
    bool Sorts() const override { return true; }

protected:
    int32_t SortKey(int row, int column) override;

private:
    // The value behind a number column, or the id a name column names (its sort key).
    int32_t ValueOf(const SGeneralRec& general, int column) const;
};

// G[20] (功勋) holds a 32-bit float; the page and the general dialog show it truncated toward
// zero. A value no int32 can hold (or NaN) shows as INT32_MIN, the processor's "integer
// indefinite" for such a conversion.
int32_t TruncatedMerit(int32_t word);
