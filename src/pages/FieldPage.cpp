// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/FieldPage.h"

#include "savedata/Accessors.h"
#include "savedata/UiText.h"

SFieldPage::SFieldPage()
    : SRecordPage({{UI_TEXT_NOOP("Columns", "编号"), 45},
                   {UI_TEXT_NOOP("Columns", "队伍1"), 95},
                   {UI_TEXT_NOOP("Columns", "队伍2"), 95},
                   {UI_TEXT_NOOP("Columns", "队伍3"), 95},
                   {UI_TEXT_NOOP("Columns", "队伍4"), 95},
                   {UI_TEXT_NOOP("Columns", "队伍5"), 95},
                   {UI_TEXT_NOOP("Columns", "武将数"), 59},
                   {UI_TEXT_NOOP("Columns", "俘虏数"), 59},
                   {UI_TEXT_NOOP("Columns", "君主"), 77}},
                  kPopupNumber)
{
}

void SFieldPage::BuildItemList() { BuildRowsFrom(data_ ? &data_->fieldTable : nullptr); }

std::string SFieldPage::CellText(int row, int column)
{
    const SFieldRec* corps = RowRecord(row);
    if (!corps)
        return {};
    const SIntList& teams = corps->lists[0];
    switch (column) {
    case 0:
        return FormatNumber(LowSigned16(corps->id));
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
        const auto slot = static_cast<size_t>(column - 1);
        return slot < teams.size() ? FormatNumber(teams[slot]) : std::string();
    }
    case 6:
        return FormatNumber(CollectTeamMembers(*data_, corps->id, OWNER_FIELD));
    case 7:
        return FormatNumber(static_cast<int32_t>(corps->lists[1].size()));
    case 8:
        return GetDisplayName(*data_, GetRulerOf(*data_, corps->id, OWNER_FIELD), NAME_GENERAL);
    default:
        return {};
    }
}

SColumnSource SFieldPage::ColumnSource(int column) const
{
    return {column != 8, EColumnEdit::Computed};  // team ids, counts; the ruler by name
}
