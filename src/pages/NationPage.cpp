// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/NationPage.h"

#include "savedata/Accessors.h"
#include "savedata/NationLayout.h"
#include "savedata/UiText.h"
#include "tables/NameTables.h"

SNationPage::SNationPage()
    : SRecordPage({{UI_TEXT_NOOP("Columns", "编号"), 45},
                   {UI_TEXT_NOOP("Columns", "君主"), 87},
                   {UI_TEXT_NOOP("Columns", "城市数"), 67},
                   {UI_TEXT_NOOP("Columns", "武将数"), 67},
                   {UI_TEXT_NOOP("Columns", "国库物品"), 75}},
                  kPopupNumber)
{
}

void SNationPage::BuildItemList()
{
    BuildRowsFrom(data_ ? &data_->nationTable : nullptr);
}

std::string SNationPage::CellText(int row, int column)
{
    const SNationRec* nation = RowRecord(row);
    if (!nation)
        return {};
    switch (column) {
    case 0:
        return FormatNumber(LowSigned16(nation->id));
    case 1:
        // The row's own record, not the one its id finds: a damaged file may repeat an id, and
        // the row must not show another nation's ruler beside its own counts.
        return GetDisplayName(*data_, NationRuler(*nation), NAME_GENERAL);
    case 2:
        return FormatNumber(static_cast<int32_t>(nation->cities.size()));
    case 3:
        return FormatNumber(CollectTeamMembers(*data_, nation->id, OWNER_NATION));
    case 4:
        return FormatNumber(static_cast<int32_t>(nation->things.size()));
    default:
        return {};
    }
}

SColumnSource SNationPage::ColumnSource(int column) const
{
    return {column != 1, EColumnEdit::Computed};  // the ruler by name; ids and counts
}

std::string NationDisplayName(const SSaveData& data, const SNationRec& nation)
{
    const int32_t ruler = NationRuler(nation);
    if (ruler == 0)
        return Utf8ToGbk("国家") + FormatNumber(LowSigned16(nation.id));
    return GetDisplayName(data, ruler, NAME_GENERAL);
}
