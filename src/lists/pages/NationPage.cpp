#include "lists/pages/NationPage.h"

#include "savedata/Accessors.h"

SNationPage::SNationPage()
    : SRecordPage({{"编号", 45}, {"君主", 87}, {"城市数", 67}, {"武将数", 67}, {"国库物品", 75}}, kPopupNumber)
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
    case 1: {
        const int32_t ruler = GetRulerOf(*data_, nation->id, OWNER_NATION);
        return ruler == 0 ? std::string() : GetDisplayName(*data_, ruler, NAME_GENERAL);
    }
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
