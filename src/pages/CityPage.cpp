// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/CityPage.h"

#include "savedata/Accessors.h"
#include "savedata/CityLayout.h"
#include "savedata/UiText.h"

namespace {

// Columns 3 ... 8 show the city's six values.
constexpr int kFirstValueColumn = 3;
constexpr int kColumnCount = 15;

}  // namespace

SCityPage::SCityPage()
    : SRecordPage({{UI_TEXT_NOOP("Columns", "编号"), 45},
                   {UI_TEXT_NOOP("Columns", "城市"), 78},
                   {UI_TEXT_NOOP("Columns", "君主"), 78},
                   {UI_TEXT_NOOP("Columns", "人口"), 70},
                   {UI_TEXT_NOOP("Columns", "民心"), 48},
                   {UI_TEXT_NOOP("Columns", "金钱"), 70},
                   {UI_TEXT_NOOP("Columns", "防御"), 48},
                   {UI_TEXT_NOOP("Columns", "开发"), 48},
                   {UI_TEXT_NOOP("Columns", "预备兵"), 65},
                   {UI_TEXT_NOOP("Columns", "武将数"), 65},
                   {UI_TEXT_NOOP("Columns", "队伍数"), 65},
                   {UI_TEXT_NOOP("Columns", "俘虏数"), 65},
                   {UI_TEXT_NOOP("Columns", "在野武将"), 78},
                   {"??", 65},
                   {"??", 65}},
                  kPopupNumber)
{
}

void SCityPage::BuildItemList() { BuildRowsFrom(data_ ? &data_->cityTable : nullptr); }

int32_t SCityPage::NumberOf(const SCityRec& city, int column) const
{
    if (column == 0)
        return LowSigned16(city.id);
    if (column >= kFirstValueColumn && column < kFirstValueColumn + 6)
        return city.Word(kCityValueWords[static_cast<size_t>(column - kFirstValueColumn)]);
    if (column == 9)
        return CollectTeamMembers(*data_, city.id, OWNER_CITY);
    // Columns 10 ... 14: the lengths of lists 1 ... 5.
    return static_cast<int32_t>(city.lists[static_cast<size_t>(column - 10)].size());
}

std::string SCityPage::CellText(int row, int column)
{
    const SCityRec* city = RowRecord(row);
    if (!city || column < 0 || column >= kColumnCount)
        return {};
    if (column == 1)
        return GetDisplayName(*data_, city->id, NAME_CITY);
    if (column == 2)
        return GetDisplayName(*data_, GetRulerOf(*data_, city->id, OWNER_CITY), NAME_GENERAL);
    return FormatNumber(NumberOf(*city, column));
}

SColumnSource SCityPage::ColumnSource(int column) const
{
    if (column == 1)
        return {false, EColumnEdit::StoredName};
    if (column == 2)
        return {false, EColumnEdit::Computed};
    if (column >= kFirstValueColumn && column < kFirstValueColumn + 6)
        return {true, EColumnEdit::Word, kCityValueWords[static_cast<size_t>(column - kFirstValueColumn)]};
    return {};
}

int32_t SCityPage::SortKey(int row, int column)
{
    const SCityRec* city = RowRecord(row);
    if (!city || column < 0 || column >= kColumnCount)
        return 0;
    if (column == 1)
        return LowSigned16(city->id);
    if (column == 2)
        return GetRulerOf(*data_, city->id, OWNER_CITY);
    return NumberOf(*city, column);
}
