// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ThingPage.h"

#include "savedata/Accessors.h"
#include "savedata/UiText.h"
#include "tables/NameTables.h"

SThingPage::SThingPage()
    : SPageLogic({{UI_TEXT_NOOP("Columns", "编号"), 45},
                  {UI_TEXT_NOOP("Columns", "物品名称"), 78},
                  {UI_TEXT_NOOP("Columns", "数量"), 78},
                  {UI_TEXT_NOOP("Columns", "类型"), 70},
                  {UI_TEXT_NOOP("Columns", "等级"), 48}},
                 kPopupNumber)
{
}

void SThingPage::BuildItemList()
{
    // Cleared first, so a page without data or without a nation shows no rows rather than stale
    // ones.
    rows_.clear();
    if (!data_ || !nationId_)
        return;
    // Refills the shared treasuryCounts for this nation; the entries are copied into rows_ below.
    CountTreasuryItems(*data_, *nationId_);
    const std::vector<SThingCount>& counts = data_->treasuryCounts;  // entry 0 is never used
    for (size_t k = 1; k < counts.size(); ++k) {
        // Kinds left at 0 are skipped, so only counted item kinds become rows.
        if (counts[k].kind != 0)
            rows_.push_back(counts[k]);
    }
}

std::string SThingPage::CellText(int row, int column)
{
    if (!data_ || row < 0 || static_cast<size_t>(row) >= rows_.size())
        return {};
    const SThingCount& entry = rows_[static_cast<size_t>(row)];
    switch (column) {
    case 0:
        return FormatNumber(LowSigned16(entry.kind));
    case 1:
        return GetDisplayName(*data_, entry.kind, NAME_THING);
    case 2:
        return FormatNumber(LowSigned16(entry.count));
    default:
        // The type and level columns, 3 and 4, fall here and stay empty.
        return {};
    }
}

SColumnSource SThingPage::ColumnSource(int column) const
{
    // Every column is marked Computed, so none of them can be typed into.
    return {column != 1, EColumnEdit::Computed};  // a look at the treasury only
}
