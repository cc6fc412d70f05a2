#include "pages/ThingPage.h"

#include <functional>

#include "savedata/Accessors.h"
#include "tables/NameTables.h"

SThingPage::SThingPage()
    : SPageLogic({{"编号", 45}, {"物品名称", 78}, {"数量", 78}, {"类型", 70}, {"等级", 48}}, kPopupNumber)
{
}

void SThingPage::BuildItemList()
{
    rows_.clear();
    if (!data_ || !nationId_)
        return;
    CountTreasuryItems(*data_, *nationId_);
    std::vector<SThingCount>& counts = data_->treasuryCounts;  // entry 0 is never used
    for (size_t k = 1; k < counts.size(); ++k) {
        if (counts[k].kind != 0)
            rows_.push_back(&counts[k]);
    }
}

// The row's entry, provided it still lies in the bound data's table: reading another file
// exchanges that table, and a row built before must not reach the old one.
SThingCount* SThingPage::RowEntry(int row) const
{
    if (!data_ || row < 0 || static_cast<size_t>(row) >= rows_.size())
        return nullptr;
    SThingCount* entry = rows_[static_cast<size_t>(row)];
    const std::vector<SThingCount>& counts = data_->treasuryCounts;
    const std::less<const SThingCount*> before;
    if (counts.empty() || before(entry, counts.data()) || !before(entry, counts.data() + counts.size()))
        return nullptr;
    return entry;
}

std::string SThingPage::CellText(int row, int column)
{
    const SThingCount* entry = RowEntry(row);
    if (!entry)
        return {};
    switch (column) {
    case 0:
        return FormatNumber(LowSigned16(entry->kind));
    case 1:
        return GetDisplayName(*data_, entry->kind, NAME_THING);
    case 2:
        return FormatNumber(LowSigned16(entry->count));
    default:
        return {};
    }
}

void SThingPage::SetCellText(int row, int column, const std::string& text)
{
    SThingCount* entry = RowEntry(row);
    if (entry && column == 2)
        entry->count = AtoiBytes(text);
}
