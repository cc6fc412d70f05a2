// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TeamPage.h"

#include "savedata/Accessors.h"
#include "savedata/TeamLayout.h"
#include "savedata/UiText.h"
#include "tables/NameTables.h"

namespace {

constexpr int kColumnCount = 9;

// The general in slot k (1 ... 5), or 0 when the slot lies past the member count.
int32_t MemberInSlot(const STeamRec& team, int slot)
{
    // Slots count from 1, so slot 1 reads members[0]; with memberCount 2, slot 3 yields 0 and its
    // cell shows no name.
    return slot <= team.memberCount ? team.members[static_cast<size_t>(slot - 1)] : 0;
}

}  // namespace

STeamPage::STeamPage()
    : SRecordPage({{UI_TEXT_NOOP("Columns", "编号"), 45},
                   {UI_TEXT_NOOP("Columns", "武将1"), 95},
                   {UI_TEXT_NOOP("Columns", "武将2"), 95},
                   {UI_TEXT_NOOP("Columns", "武将3"), 95},
                   {UI_TEXT_NOOP("Columns", "武将4"), 95},
                   {UI_TEXT_NOOP("Columns", "武将5"), 95},
                   {UI_TEXT_NOOP("Columns", "位置"), 85},
                   {UI_TEXT_NOOP("Columns", "状态"), 57},
                   {UI_TEXT_NOOP("Columns", "君主"), 95}},
                  kPopupNumber)
{
}

void STeamPage::BuildItemList() { BuildRowsFrom(data_ ? &data_->teamTable : nullptr); }

std::string STeamPage::CellText(int row, int column)
{
    // Built once on the first call and reused, converted to GBK like the other texts this method
    // returns.
    static const std::string kInCity = Utf8ToGbk("城市");
    static const std::string kInCorps = Utf8ToGbk("军团");

    const STeamRec* team = RowRecord(row);
    if (!team)
        return {};
    switch (column) {
    case 0:
        return FormatNumber(LowSigned16(team->id));
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        // Columns 1 to 5 are themselves the slot numbers.
        return GetDisplayName(*data_, MemberInSlot(*team, column), NAME_GENERAL);  // empty past the count
    case 6:
        // A nonzero place kind means the team stands in a city, shown by the city's name; kind 0
        // means an army corps, shown by its number read as unsigned 16 bits.
        return TeamPlaceKind(*team) != 0 ? GetDisplayName(*data_, TeamPlace(*team), NAME_CITY)
                                     : FormatNumber(LowUnsigned16(TeamPlace(*team)));
    case 7:
        return TeamPlaceKind(*team) != 0 ? kInCity : kInCorps;
    case 8:
        return GetDisplayName(*data_, GetRulerOf(*data_, team->id, OWNER_TEAM), NAME_GENERAL);
    default:
        return {};
    }
}

SColumnSource STeamPage::ColumnSource(int column) const
{
    return {column == 0, EColumnEdit::Computed};  // members, place and ruler by name
}

int32_t STeamPage::SortKey(int row, int column)
{
    const STeamRec* team = RowRecord(row);
    // Rows without a record and columns past the nine shown fall back to the base class's key.
    if (!team || column < 0 || column >= kColumnCount)
        return GetItemInt(row, column);
    switch (column) {
    case 0:
        return LowSigned16(team->id);
    case 6: {
        // Cities sort below every army corps: (signed 16-bit place id) - 1000 * place kind,
        // in the wrap-around arithmetic of 32-bit ints.
        const uint32_t key = static_cast<uint32_t>(LowSigned16(TeamPlace(*team))) -
                             1000u * static_cast<uint32_t>(TeamPlaceKind(*team));
        // With place 12 and kind 1 the key is 12 - 1000 = -988, while a corps numbered 12 with
        // kind 0 keeps 12. The subtraction is done unsigned so that it cannot overflow a signed
        // int, and the cast back gives the negative value.
        return static_cast<int32_t>(key);
    }
    case 7:
        return TeamPlaceKind(*team);
    case 8:
        // Sorts by the ruler's number, not by the name the cell shows.
        return GetRulerOf(*data_, team->id, OWNER_TEAM);
    default:  // 1 ... 5
        // Slots past the member count sort as 0, before any general.
        return LowSigned16(MemberInSlot(*team, column));
    }
}
