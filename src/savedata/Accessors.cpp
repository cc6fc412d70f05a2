// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/Accessors.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "savedata/CityLayout.h"
#include "savedata/FieldLayout.h"
#include "savedata/GeneralLayout.h"
#include "savedata/NationLayout.h"
#include "savedata/SaveFormat.h"
#include "savedata/TeamLayout.h"
#include "tables/NameTables.h"

namespace {

using saveformat::kCustomNameIdBase;

// These are the slot numbers: an item category of 1 to 3 is written to out[1..3] of
// GetEquipmentKinds, and any other category is no equipment.
constexpr int kEquipmentSlots = 3;  // item categories 1 weapon, 2 mount, 3 tool
// Item kinds run from 1 to 999; CountTreasuryItems uses the kind itself as the index into
// treasuryCounts.
constexpr int kFirstItemKind = 1;
constexpr int kLastItemKind = 999;
using generalword::kCopiedWords;

// Stands in for missing name tables, so that every lookup finds empty entries.
SNameTables& EmptyTables()
{
    // Built once on first use and shared by every caller that finds no tables.
    static SNameTables empty;
    return empty;
}

SNameTables& TablesOf(const SSaveData& data) { return data.context.nameTables ? *data.context.nameTables : EmptyTables(); }

const SNameTables& CategoryTables(const SGeneralTable& generals, const SNameTables* tables)
{
    if (tables)
        return *tables;
    if (generals.context && generals.context->nameTables)
        return *generals.context->nameTables;
    return EmptyTables();
}

// A general table with no context counts as part of a save, not a custom-general file.
bool InGeneralsFile(const SGeneralTable& generals)
{
    return generals.context && generals.context->fileKind == FILE_KIND_GENERALS;
}

// The item category of a kind; -1 for kinds outside the table, which match no category.
int32_t ItemCategory(const SNameTables& tables, int32_t kind)
{
    if (kind < 0 || static_cast<size_t>(kind) >= tables.itemCategories.size())
        return -1;
    return tables.itemCategories[static_cast<size_t>(kind)];
}

// Sixteen characters hold any int32_t, the longest being "-2147483648" at eleven, so to_chars
// cannot run out of room.
std::string Decimal(int32_t number)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    return std::string(digits, result.ptr);
}

// The prefix is converted to GBK once; Unknown(7) gives those bytes followed by "7".
std::string Unknown(int32_t number)
{
    static const std::string prefix = Utf8ToGbk("未知");
    return prefix + Decimal(number);
}

// A default value has a null table, which GetDisplayName reads as a category with no table.
struct STableRange {
    const std::vector<std::string>* table = nullptr;
    int32_t last = 0;  // highest id looked up
};

// last caps the ids that are looked up even when the table holds more entries: for NAME_FORMAT, id
// 20 gives Unknown(20) even if formatTxt has a 21st entry.
STableRange NameTableFor(const SNameTables& tables, int32_t category)
{
    switch (category) {
    case NAME_CITY: return {&tables.cityTxt, 399};
    case NAME_THING: return {&tables.thingTxt, 999};
    case NAME_ARMY_GROUP_SKILL: return {&tables.armyGroupSkillTxt, 49};
    case NAME_ARMY_SKILL: return {&tables.armySkillTxt, 99};
    case NAME_SUPER_ATK: return {&tables.superAtkTxt, 699};
    case NAME_SF_MAGIC: return {&tables.sfMagicTxt, 999};
    case NAME_SOLDIER: return {&tables.soldierTxt, 199};
    case NAME_GEN_SKILL: return {&tables.genSkillTxt, 99};
    case NAME_FORMAT: return {&tables.formatTxt, 19};
    case NAME_TITLE: return {&tables.titleTxt, 299};
    default: return {};
    }
}

// Entry `index` of a table, or null when the table is shorter.
const std::string* Entry(const std::vector<std::string>& table, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return nullptr;
    return &table[static_cast<size_t>(index)];
}

// In a custom-general file the name is the record's full-name text run through ToSimplified; in a
// save it comes from the general's name id, read from generalNameTxt below kGeneralNameCapacity or
// from customGeneralNames in the custom range.
std::string GeneralName(const SSaveData& data, int32_t id)
{
    const SGeneralRec& general = data.generalTable.FindRecord(id);
    SNameTables& tables = TablesOf(data);
    if (data.context.fileKind == FILE_KIND_GENERALS) {
        const std::string& fullName = general.texts[generaltext::kFullName];
        if (!fullName.empty()) {
            std::string text = tables.ToSimplified(fullName);
            if (!text.empty())
                return text;
        }
        // The fallback here carries the general's id, while the save path below carries the name
        // id instead.
        return Unknown(id);
    }
    const int32_t nameId = GeneralNameId(general);
    if (nameId >= 0 && nameId < SNameTables::kGeneralNameCapacity) {
        const std::string* name = Entry(tables.generalNameTxt, nameId);
        if (name && !name->empty())
            return *name;
    } else if (nameId >= kCustomNameIdBase && nameId < kCustomNameIdBase + SNameTables::kCustomNameCapacity) {
        const std::string& name = tables.customGeneralNames[static_cast<size_t>(nameId - kCustomNameIdBase)];
        if (!name.empty()) {
            std::string text = tables.ToSimplified(name);
            if (!text.empty())
                return text;
        }
    }
    return Unknown(nameId);
}

// thresholds[level] is the experience that reaches that level, and entry 0 is never read; with
// thresholds {x, 100, 300}, experience 50 gives "0", 150 gives "1" and 400 gives Unknown(400).
std::string LevelName(const SSaveData& data, int32_t experience)
{
    const std::vector<int32_t>& thresholds = TablesOf(data).levelThresholds;
    const size_t end = std::min<size_t>(thresholds.size(), SNameTables::kLevelCapacity);
    for (size_t level = 1; level < end; ++level)
        if (thresholds[level] > experience)
            return Decimal(static_cast<int32_t>(level - 1));
    return Unknown(experience);
}

// The ceiling of every member count, so the sum still fits the int32_t that CollectTeamMembers
// returns.
constexpr int64_t kCountLimit = INT32_MAX;

// Both operands are at most kCountLimit, so the sum cannot overflow.
int64_t AddCounts(int64_t a, int64_t b) { return std::min(a + b, kCountLimit); }

// Walks nation -> city / army corps -> team -> members. A damaged file may list the same city,
// army corps or team any number of times; each city and army corps of a nation is walked once
// and its members are replayed from the list, so the work stays linear in the file.
class SMemberCollector {
public:
    // The limit counts from the list's current size, so kMaxCollectedIds caps only the ids this
    // collector appends; without a list the limit is 0 and nothing is appended.
    SMemberCollector(const SSaveData& data, std::vector<int32_t>* list)
        : data_(data), list_(list), listLimit_(list ? list->size() + kMaxCollectedIds : 0)
    {
    }

    // The count covers every member found, even those the capped list no longer takes in.
    int64_t Collect(int32_t id, int32_t ownerKind)
    {
        switch (ownerKind) {
        case OWNER_NATION: {
            // Cities first, then army corps: the order of the appended ids.
            const SNationRec& nation = data_.nationTable.FindRecord(id);
            const int64_t inCities = Places(data_.cityTable, nation.cities);
            return AddCounts(inCities, Places(data_.fieldTable, nation.fields));
        }
        // A city's lists[0] holds its team ids, and so does an army corps' lists[0] below.
        case OWNER_CITY: return Teams(data_.cityTable.FindRecord(id).lists[0]);
        case OWNER_TEAM: return Team(id);
        case OWNER_FIELD: return Teams(data_.fieldTable.FindRecord(id).lists[0]);
        default: return 0;
        }
    }

private:
    struct SSegment {
        int64_t count = -1;  // -1: not walked yet
        size_t start = 0;    // its members in the list
        size_t length = 0;
    };

    // Checked before each append, so the list stops growing at listLimit_ while the walk and the
    // counting go on.
    bool HasRoom() const { return list_ && list_->size() < listLimit_; }

    // The member count is clamped to 0..kMaxMembers, so a damaged count neither reads past members
    // nor makes the total negative; the clamped count is returned whether or not the list had
    // room.
    int64_t Team(int32_t id)
    {
        const STeamRec& team = data_.teamTable.FindRecord(id);
        const int32_t count = std::clamp(team.memberCount, 0, STeamRec::kMaxMembers);
        for (int32_t slot = 0; slot < count && HasRoom(); ++slot)
            list_->push_back(team.members[static_cast<size_t>(slot)]);
        return count;
    }

    int64_t Teams(const SIntList& teams)
    {
        int64_t total = 0;
        for (const int32_t teamId : teams)
            total = AddCounts(total, Team(teamId));
        return total;
    }

    template <class Table>
    int64_t Places(const Table& table, const SIntList& ids)
    {
        if (ids.empty())
            return 0;
        // Indexed by record index, so repeated ids share one segment, and so do all unknown ids,
        // since IndexOf maps each of them to record 0.
        std::vector<SSegment> walked(table.records.size());
        int64_t total = 0;
        for (const int32_t id : ids) {
            const size_t index = table.IndexOf(id);
            SSegment& segment = walked[index];
            if (segment.count < 0) {
                // Where this place's members landed, so that a later repeat copies them instead of
                // walking its teams again: a nation listing city 5 twice, whose teams hold 3
                // members, appends those 3 twice and counts 6.
                segment.start = list_ ? list_->size() : 0;
                segment.count = Teams(table.records[index].lists[0]);
                segment.length = list_ ? list_->size() - segment.start : 0;
            } else {
                Replay(segment);
            }
            total = AddCounts(total, segment.count);
        }
        return total;
    }

    void Replay(const SSegment& segment)
    {
        // Members are read by index rather than through iterators, because push_back may
        // reallocate; start + i stays below the size the list had when the segment was recorded.
        for (size_t i = 0; i < segment.length && HasRoom(); ++i) {
            const int32_t member = (*list_)[segment.start + i];
            list_->push_back(member);
        }
    }

    const SSaveData& data_;
    std::vector<int32_t>* list_;
    size_t listLimit_;
};

}  // namespace

// Levels take the whole id as an experience value; every other category uses only the low 16 bits,
// so 0x00010005 reads as 5.
std::string GetDisplayName(const SSaveData& data, int32_t id, int32_t category)
{
    if (category == NAME_LEVEL)
        return id <= 0 ? std::string() : LevelName(data, id);

    const auto reduced = static_cast<int32_t>(static_cast<uint32_t>(id) & 0xFFFFu);
    // The masked value is never negative, so this is the case where the low 16 bits are all zero.
    if (reduced <= 0)
        return std::string();
    if (category == NAME_GENERAL)
        return GeneralName(data, reduced);

    const STableRange range = NameTableFor(TablesOf(data), category);
    // Ids above the category's last entry print as Unknown even when the table is longer.
    if (range.table && reduced <= range.last) {
        const std::string* name = Entry(*range.table, reduced);
        if (name && !name->empty())
            return *name;
    }
    return Unknown(reduced);
}

int32_t GetRulerOf(const SSaveData& data, int32_t id, int32_t ownerKind)
{
    // A custom-general file holds no nations, so nothing in it has a ruler.
    if (data.context.fileKind == FILE_KIND_GENERALS)
        return 0;
    // Each step moves towards the nation (general -> team -> city or army corps -> nation), so the
    // chain is at most four steps long whatever the file holds.
    switch (ownerKind) {
    case OWNER_NATION: return NationRuler(data.nationTable.FindRecord(id));
    case OWNER_CITY: return GetRulerOf(data, CityNation(data.cityTable.FindRecord(id)), OWNER_NATION);
    case OWNER_GENERAL: {
        const SGeneralRec& general = data.generalTable.FindRecord(id);
        // Only a team member reaches a ruler through his team; a general with any other status
        // gives 0.
        if (GeneralStatus(general) != generalstatus::kTeamMember)
            return 0;
        return GetRulerOf(data, GeneralPlace(general), OWNER_TEAM);
    }
    case OWNER_TEAM: {
        const STeamRec& team = data.teamTable.FindRecord(id);
        // Place kind 1 leads to the city, 0 to the army corps; 64 bits keep 3 x w1 from overflowing.
        const int64_t placeKind = 5 - 3 * static_cast<int64_t>(TeamPlaceKind(team));
        // Any other place kind yields no owner: kind 2 gives -1, for example, and the result is 0.
        if (placeKind != OWNER_CITY && placeKind != OWNER_FIELD)
            return 0;
        return GetRulerOf(data, TeamPlace(team), static_cast<int32_t>(placeKind));
    }
    case OWNER_FIELD: return GetRulerOf(data, FieldNation(data.fieldTable.FindRecord(id)), OWNER_NATION);
    default: return 0;
    }
}

int32_t CollectTeamMembers(const SSaveData& data, int32_t id, int32_t ownerKind, std::vector<int32_t>* list)
{
    // The count saturates at INT32_MAX in AddCounts, so narrowing it to int32_t is exact.
    SMemberCollector collector(data, list);
    return static_cast<int32_t>(collector.Collect(id, ownerKind));
}

void CountTreasuryItems(const SSaveData& data, int32_t nationId)
{
    const SNameTables& tables = TablesOf(data);
    // First pass: every kind from 1 to 999 gets itself as its entry's kind when thingTxt names it,
    // otherwise 0, and a count of 0.
    data.treasuryCounts.resize(SSaveData::kTreasuryEntries);
    for (int32_t kind = kFirstItemKind; kind <= kLastItemKind; ++kind) {
        const std::string* name = Entry(tables.thingTxt, kind);
        data.treasuryCounts[static_cast<size_t>(kind)] = {name && !name->empty() ? kind : 0, 0};
    }
    // Second pass: each thing of the nation adds one to its kind's count, stopping at INT32_MAX; a
    // kind without a name keeps 0 as its entry's kind, but its count still rises.
    for (const int32_t thingId : data.nationTable.FindRecord(nationId).things) {
        const int32_t kind = data.thingTable.FindRecord(thingId).kind;
        if (kind < kFirstItemKind || kind > kLastItemKind)
            continue;
        int32_t& count = data.treasuryCounts[static_cast<size_t>(kind)].count;
        if (count < INT32_MAX)
            ++count;
    }
}

void LeaveTeam(SSaveData& data, int32_t generalId)
{
    SGeneralRec& general = data.generalTable.FindRecord(generalId);
    const int32_t status = GeneralStatus(general);
    // A general with status kOne is only set free; no team is touched.
    if (status == generalstatus::kOne) {
        general.SetWord(generalword::kStatus, generalstatus::kFree);
        return;
    }
    if (status != generalstatus::kTeamMember)
        return;
    STeamRec& team = data.teamTable.FindRecord(GeneralPlace(general));
    const int32_t slot = FindMemberSlot(team, generalId);
    if (slot >= 1) {
        // The members after the slot move one place forward: with members {7, 8, 9, 0} and a count
        // of 3, removing 8 from slot 2 leaves {7, 9, 0, 0} and a count of 2.
        std::copy(team.members.begin() + slot, team.members.end(), team.members.begin() + (slot - 1));
        team.members.back() = 0;
        --team.memberCount;
    }
    // The general is freed even when his team does not list him.
    SetGeneralPlace(general, 0, generalstatus::kFree);
}

int32_t FindMemberSlot(const STeamRec& team, int32_t generalId)
{
    // Only the first clamped-count entries are searched, so a damaged count never reads past
    // members.
    const int32_t count = std::clamp(team.memberCount, 0, STeamRec::kMaxMembers);
    for (int32_t slot = 1; slot <= count; ++slot)
        if (team.members[static_cast<size_t>(slot - 1)] == generalId)
            return slot;
    return -1;
}

void GetEquipmentKinds(const SGeneralTable& generals, int32_t generalId, int32_t out[4], const SNameTables* tables)
{
    // Returns before the fill, so in a custom-general file the caller's array keeps whatever it
    // held.
    if (InGeneralsFile(generals))
        return;
    std::fill(out, out + 4, 0);
    if (!generals.thingTable)
        return;
    const SNameTables& categories = CategoryTables(generals, tables);
    const SGeneralRec& general = generals.FindRecord(generalId);
    const int32_t carried = std::clamp(general.thingCount, 0, SGeneralRec::kMaxThings);
    for (int32_t i = 0; i < carried; ++i) {
        const int32_t kind = generals.thingTable->FindRecord(general.things[static_cast<size_t>(i)]).kind;
        const int32_t slot = ItemCategory(categories, kind);
        // A later item of the same category overwrites the slot while out[0] still counts both, so
        // with two weapons out[1] holds the second kind and out[0] is 2.
        if (slot >= 1 && slot <= kEquipmentSlots) {
            out[slot] = kind;
            ++out[0];
        }
    }
}

void GiveEquipmentKind(SGeneralTable& generals, int32_t generalId, int32_t kind, const SNameTables* tables)
{
    if (InGeneralsFile(generals) || kind < kFirstItemKind || kind > kLastItemKind)
        return;
    // Record 0 stands for every unknown id; it must never carry anything.
    const size_t generalIndex = generals.IndexOf(generalId);
    if (generalIndex == 0 || !generals.thingTable)
        return;
    SGeneralRec& general = generals.records[generalIndex];
    SThingTable& things = *generals.thingTable;
    const SNameTables& categories = CategoryTables(generals, tables);
    const int32_t category = ItemCategory(categories, kind);

    // The first carried item whose category equals the new kind's category, whatever that category
    // is, takes the new kind; no second item is added.
    const int32_t carried = std::clamp(general.thingCount, 0, SGeneralRec::kMaxThings);
    for (int32_t i = 0; i < carried; ++i) {
        const size_t thingIndex = things.IndexOf(general.things[static_cast<size_t>(i)]);
        SThingRec& thing = things.records[thingIndex];
        if (ItemCategory(categories, thing.kind) != category)
            continue;
        // An item id that maps to record 0 is not changed, but the function still returns without
        // adding anything.
        if (thingIndex != 0)
            thing.kind = static_cast<int16_t>(kind);
        return;
    }
    // No item is added when the thing list is full or its count is negative.
    if (general.thingCount < 0 || general.thingCount >= SGeneralRec::kMaxThings)
        return;
    const int32_t thingId = things.AddThing(generalId, kind);
    // A non-positive id from AddThing adds nothing to the general's list.
    if (thingId > 0)
        general.things[static_cast<size_t>(general.thingCount++)] = thingId;
}

void CopyGeneral(SGeneralRec& target, const SGeneralRec& source)
{
    std::copy_n(source.data, 4 * kCopiedWords, target.data);
    // The texts are copied whole, in addition to the data words above.
    target.texts = source.texts;
}

void MergeGeneralBlock(SGeneralRec& target, const SGeneralRec& source, const SGeneralRec& mask)
{
    // Ability-set words are merged bit by bit: with mask 0x0F, source 0xAB and target 0x50, the
    // result is 0x0B | 0x50 = 0x5B; any other word is copied whole from source when its mask word
    // is nonzero.
    for (int word = 0; word < kCopiedWords; ++word) {
        const auto bits = static_cast<uint32_t>(mask.Word(word));
        if (word >= generalword::kFirstBitSet && word <= generalword::kLastBitSet) {
            const auto merged = (static_cast<uint32_t>(source.Word(word)) & bits) |
                                (static_cast<uint32_t>(target.Word(word)) & ~bits);
            target.SetWord(word, static_cast<int32_t>(merged));
        } else if (bits != 0) {
            target.SetWord(word, source.Word(word));
        }
    }
}

void PasteGeneral(const SGeneralRec& mask, const SGeneralRec& source, SGeneralTable& generals, int32_t targetId,
                  const SNameTables* tables)
{
    const size_t targetIndex = generals.IndexOf(targetId);
    // Unknown ids map to record 0, so the target is left untouched before anything is merged.
    if (targetIndex == 0)
        return;
    MergeGeneralBlock(generals.records[targetIndex], source, mask);
    // Here the mask's things are item kinds, not thing ids; each nonzero kind is given after the
    // merge, through the same slot rules as GiveEquipmentKind.
    for (const int32_t kind : mask.things)
        if (kind != 0)
            GiveEquipmentKind(generals, targetId, kind, tables);
}
