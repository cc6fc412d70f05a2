// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "savedata/Accessors.h"
#include "tables/NameTables.h"

namespace {

// Appends a record with this id to a table and maps the id to it. References to earlier records
// of the same table do not survive the call.
template <class Rec>
Rec& AddRecord(SRecordTable<Rec>& table, int32_t id)
{
    // The new record's position in the vector becomes its index; slot 0 is never handed out by
    // these helpers, so ids that miss the map fall back to a record they leave blank.
    table.records.emplace_back();
    const auto index = static_cast<int32_t>(table.records.size() - 1);
    // Count and capacity both follow the last used index, the same convention AddThingRecord keeps
    // with its pre-increment of count.
    table.capacity = table.count = index;
    // The map is keyed by the low 16 bits of the id, so 0x10001 lands on the same slot as 1, as
    // the name test below expects.
    table.indexMap[static_cast<uint32_t>(id) & 0xFFFFu] = static_cast<uint16_t>(index);
    Rec& rec = table.records.back();
    rec.id = id;
    return rec;
}

// Name lookups reach the tables only through data.context, so each test fills `tables` and the
// accessors see it.
class AccessorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.context.nameTables = &tables;
        // AddThingRecord writes records[index] and indexMap[id] directly rather than appending, so
        // the thing table needs its room reserved before any test adds instances.
        data.thingTable.ResetTable(64);
    }

    // Ids index the map unmasked, so they must stay below the map's length. maxThingId tracks the
    // largest id added; in GivingReplacesTheSlotOrAddsAnInstance the new instance after ids 1 to 5
    // gets id 6.
    int32_t AddThingRecord(int32_t id, int16_t kind)
    {
        SThingTable& things = data.thingTable;
        const int32_t index = ++things.count;
        things.records[static_cast<size_t>(index)] = {2, kind, 0, id};
        things.indexMap[static_cast<size_t>(id)] = static_cast<uint16_t>(index);
        things.maxThingId = std::max<uint32_t>(things.maxThingId, static_cast<uint32_t>(id));
        return id;
    }

    // Word 205 holds the general's name id, which is what save-mode name lookups follow, not the
    // record id.
    SGeneralRec& AddGeneral(int32_t id, int32_t nameId = 0)
    {
        SGeneralRec& general = AddRecord(data.generalTable, id);
        general.SetWord(205, nameId);
        return general;
    }

    // Looked up afresh on each call, so it stays valid after later AddRecord calls, unlike a
    // reference kept from AddGeneral.
    SGeneralRec& General(int32_t id) { return data.generalTable.FindRecord(id); }

    SNameTables tables;
    SSaveData data;
};

// The name tables and GetDisplayName work in GBK, so every expected text is converted from the
// UTF-8 literal.
std::string Gbk(const char* utf8) { return Utf8ToGbk(utf8); }

TEST_F(AccessorsTest, TableNamesReduceIdsToSixteenBitsAndFallBackToUnknown)
{
    tables.cityTxt[7] = Gbk("洛阳");
    tables.thingTxt[999] = Gbk("宝剑");
    tables.armyGroupSkillTxt[50] = Gbk("超出范围");
    tables.titleTxt[3] = Gbk("太守");
    // Id 0 and ids whose low 16 bits are 0 give an empty name; empty or out-of-range entries give
    // 未知 followed by the reduced id, so -1 reads 65535; unrecognised categories 13 and 99 take the
    // same fallback.
    const struct {
        int32_t category;
        int32_t id;
        std::string expected;
    } cases[] = {
        {NAME_CITY, 0, ""},
        {NAME_CITY, -65536, ""},  // low 16 bits are 0
        {NAME_CITY, 7, Gbk("洛阳")},
        {NAME_CITY, 0x10007, Gbk("洛阳")},
        {NAME_CITY, 8, Gbk("未知8")},  // entry empty
        {NAME_CITY, 400, Gbk("未知400")},
        {NAME_CITY, -1, Gbk("未知65535")},
        {NAME_THING, 999, Gbk("宝剑")},
        {NAME_THING, 1000, Gbk("未知1000")},
        {NAME_ARMY_GROUP_SKILL, 50, Gbk("未知50")},  // beyond the looked-up range 1..49
        {NAME_TITLE, 3, Gbk("太守")},
        {13, 3, Gbk("未知3")},
        {99, 7, Gbk("未知7")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDisplayName(data, c.id, c.category), c.expected) << c.category << " / " << c.id;
}

// Traced by the cases: with 100 at index 1 and 300 at index 2, the value 150 is first exceeded by
// index 2, giving level 1; 300 is exceeded by no threshold, so it is unknown. Values up to 0 are
// empty.
TEST_F(AccessorsTest, LevelIsTheLastThresholdNotAboveTheExperience)
{
    tables.levelThresholds[1] = 100;
    tables.levelThresholds[2] = 300;
    const struct {
        int32_t value;
        std::string expected;
    } cases[] = {
        {0, ""},  {-5, ""}, {1, "0"}, {50, "0"}, {99, "0"}, {100, "1"}, {299, "1"},
        {300, Gbk("未知300")}, {70000, Gbk("未知70000")},  // no 16-bit reduction for levels
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDisplayName(data, c.value, NAME_LEVEL), c.expected) << c.value;

    // 999 is first exceeded at index 99, so the level is 98; the zero entries from 3 to 98 never
    // exceed it and are passed over.
    tables.levelThresholds[99] = 1000;
    EXPECT_EQ(GetDisplayName(data, 999, NAME_LEVEL), "98");  // zero thresholds in between never exceed it
}

// Name ids from 200000 up index customGeneralNames by their offset (200003 is entry 3). Unknown
// names show the name id, not the general id, and keep its sign, as -7 does.
TEST_F(AccessorsTest, GeneralNamesInASaveComeFromTheNameIdOrFallBackToIt)
{
    tables.generalNameTxt[5] = Gbk("关羽");
    tables.customGeneralNames[3] = Gbk("自建");
    AddGeneral(1, 5);
    AddGeneral(2, 200003);
    AddGeneral(3, 5000);
    AddGeneral(4, 200004);  // custom name left empty
    AddGeneral(5, 200500);
    AddGeneral(6, -7);
    const struct {
        int32_t id;
        std::string expected;
    } cases[] = {
        {1, Gbk("关羽")},           {0x10001, Gbk("关羽")},     {2, Gbk("自建")},
        {3, Gbk("未知5000")},       {4, Gbk("未知200004")},     {5, Gbk("未知200500")},
        {6, Gbk("未知-7")},         {0, ""},
        {1500, Gbk("未知0")},  // no record: record 0, name id 0, empty entry
        {5000, Gbk("未知0")},  // beyond the 2000-entry map: record 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDisplayName(data, c.id, NAME_GENERAL), c.expected) << c.id;
    // Ids past the map's end resolve to record 0, whose name id 0 explains the 未知0 cases.
    EXPECT_EQ(&data.generalTable.FindRecord(5000), &data.generalTable.records[0]);
}

// In a custom-general file the third text is the full name and generalNameTxt is not consulted;
// with no full name the fallback shows the general's id rather than its name id.
TEST_F(AccessorsTest, GeneralNamesInACustomGeneralFileAreTheirFullNames)
{
    data.context.fileKind = FILE_KIND_GENERALS;
    tables.generalNameTxt[5] = Gbk("关羽");
    AddGeneral(1, 5).texts = {Gbk("云长"), Gbk("关"), Gbk("关云长")};
    AddGeneral(2, 5);
    EXPECT_EQ(GetDisplayName(data, 1, NAME_GENERAL), Gbk("关云长"));
    EXPECT_EQ(GetDisplayName(data, 2, NAME_GENERAL), Gbk("未知2"));  // no full name: the id
}

// Only custom names and a general's own texts go through the Big5-to-GBK conversion; entries of
// generalNameTxt are returned untouched.
TEST_F(AccessorsTest, TraditionalNamesFromTheFileAreConvertedForDisplay)
{
    tables.traditional = true;
    const std::string big5 = "\xC3\xF6\xA6\xD0";  // 關羽 in Big5
    tables.generalNameTxt[5] = big5;                // the game's own table is shown as it stands
    tables.customGeneralNames[3] = big5;
    AddGeneral(1, 5);
    AddGeneral(2, 200003).texts[2] = big5;
    EXPECT_EQ(GetDisplayName(data, 1, NAME_GENERAL), big5);
    EXPECT_EQ(GetDisplayName(data, 2, NAME_GENERAL), Gbk("关羽"));
    data.context.fileKind = FILE_KIND_GENERALS;
    EXPECT_EQ(GetDisplayName(data, 2, NAME_GENERAL), Gbk("关羽"));
}

// With no tables every lookup takes the unknown fallback, yet CountTreasuryItems still sizes its
// counts to 1000 entries.
TEST_F(AccessorsTest, MissingNameTablesGiveUnknownNames)
{
    data.context.nameTables = nullptr;
    AddGeneral(1, 200003);
    EXPECT_EQ(GetDisplayName(data, 1, NAME_GENERAL), Gbk("未知200003"));
    EXPECT_EQ(GetDisplayName(data, 7, NAME_CITY), Gbk("未知7"));
    EXPECT_EQ(GetDisplayName(data, 50, NAME_LEVEL), Gbk("未知50"));
    CountTreasuryItems(data, 1);
    EXPECT_EQ(data.treasuryCounts.size(), 1000u);
}

// The chain under test: a general's word 245 names its team when word 246 is 4; a team's word 0 is
// its place and word 1 its place kind (1 city, 0 army corps); a city's or corps' word 0 is its
// nation; a nation's word 4 is its ruler.
class RulerTest : public AccessorsTest {
protected:
    void SetUp() override
    {
        AccessorsTest::SetUp();
        AddRecord(data.nationTable, 3).SetWord(4, 42);
        AddRecord(data.nationTable, 4).SetWord(4, 5000);
        AddRecord(data.cityTable, 20).SetWord(0, 3);
        AddRecord(data.fieldTable, 30).SetWord(0, 4);
        AddTeam(100, 20, 1);  // in the city
        AddTeam(101, 30, 0);  // in the army corps
        // Teams 102 and 103 carry place kinds other than 0 or 1, so their chain breaks at the
        // team.
        AddTeam(102, 20, 2);  // unknown place kind
        AddTeam(103, 20, INT32_MIN);
        InTeam(AddGeneral(1), 100);
        InTeam(AddGeneral(2), 101);
        // Team word set but status left 0, so the team link must not be followed.
        AddGeneral(3).SetWord(245, 100);  // status 0: not in a team
        InTeam(AddGeneral(4), 102);
        InTeam(AddGeneral(5), 103);
    }
    void AddTeam(int32_t id, int32_t place, int32_t placeKind)
    {
        STeamRec& team = AddRecord(data.teamTable, id);
        team.SetWord(0, place);
        team.SetWord(1, placeKind);
    }
    static void InTeam(SGeneralRec& general, int32_t teamId)
    {
        general.SetWord(245, teamId);
        general.SetWord(246, 4);
    }
};

// Any broken link yields 0: a missing nation (9), owner kinds 0 and 6, a bad place kind, or a
// general not in a team.
TEST_F(RulerTest, RulersFollowTheChainToTheNation)
{
    const struct {
        int32_t id;
        int32_t ownerKind;
        int32_t ruler;
    } cases[] = {
        {3, OWNER_NATION, 42}, {20, OWNER_CITY, 42},   {30, OWNER_FIELD, 5000}, {100, OWNER_TEAM, 42},
        {101, OWNER_TEAM, 5000}, {102, OWNER_TEAM, 0}, {103, OWNER_TEAM, 0},    {1, OWNER_GENERAL, 42},
        {2, OWNER_GENERAL, 5000}, {3, OWNER_GENERAL, 0}, {4, OWNER_GENERAL, 0}, {5, OWNER_GENERAL, 0},
        {9, OWNER_NATION, 0},  {3, 0, 0},               {3, 6, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetRulerOf(data, c.id, c.ownerKind), c.ruler) << c.id << " / " << c.ownerKind;

    // A ruler id beyond the general map names record 0.
    EXPECT_EQ(GetDisplayName(data, GetRulerOf(data, 2, OWNER_GENERAL), NAME_GENERAL), Gbk("未知0"));
    // General 5000 is past the map, so the chain starts from blank record 0 and ends at 0.
    EXPECT_EQ(GetRulerOf(data, 5000, OWNER_GENERAL), 0);
}

// In a custom-general file GetRulerOf returns 0 even where the save-mode chain would reach ruler
// 42.
TEST_F(RulerTest, CustomGeneralModeHasNoRulers)
{
    data.context.fileKind = FILE_KIND_GENERALS;
    EXPECT_EQ(GetRulerOf(data, 3, OWNER_NATION), 0);
    EXPECT_EQ(GetRulerOf(data, 1, OWNER_GENERAL), 0);
}

// Nation 3 reaches teams 100 and 101 through city 20, nothing through city 21 (team 999 is
// absent), and team 102 through corps 30: 2 + 1 + 0 + 5 = 8 members.
class MembersTest : public AccessorsTest {
protected:
    void SetUp() override
    {
        AccessorsTest::SetUp();
        AddTeam(100, {1, 2});
        AddTeam(101, {3});
        AddTeam(102, {4, 5, 6, 7, 8});
        AddRecord(data.cityTable, 20).lists[0] = {100, 101};
        AddRecord(data.cityTable, 21).lists[0] = {999};  // unknown team
        AddRecord(data.fieldTable, 30).lists[0] = {102};
        SNationRec& nation = AddRecord(data.nationTable, 3);
        nation.cities = {20, 21};
        nation.fields = {30};
        AddRecord(data.nationTable, 4);
    }
    void AddTeam(int32_t id, std::vector<int32_t> members)
    {
        STeamRec& team = AddRecord(data.teamTable, id);
        team.memberCount = static_cast<int32_t>(members.size());
        std::copy(members.begin(), members.end(), team.members.begin());
    }
};

// Order: every city's teams first, then every corps' teams, each in list order, giving 1 to 8 for
// nation 3.
TEST_F(MembersTest, MembersAreCollectedCitiesFirstThenArmyCorps)
{
    EXPECT_EQ(CollectTeamMembers(data, 3, OWNER_NATION), 8);
    EXPECT_EQ(CollectTeamMembers(data, 4, OWNER_NATION), 0);  // no cities, no army corps
    EXPECT_EQ(CollectTeamMembers(data, 20, OWNER_CITY), 3);
    EXPECT_EQ(CollectTeamMembers(data, 30, OWNER_FIELD), 5);
    EXPECT_EQ(CollectTeamMembers(data, 101, OWNER_TEAM), 1);
    EXPECT_EQ(CollectTeamMembers(data, 1, OWNER_GENERAL), 0);

    std::vector<int32_t> list = {77};  // ids already in the list stay in front
    EXPECT_EQ(CollectTeamMembers(data, 3, OWNER_NATION, &list), 8);
    EXPECT_EQ(list, (std::vector<int32_t>{77, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Every listing counts again: 1000 listings of team 102 times 5 members is 5000.
TEST_F(MembersTest, RepeatedListingsCountEveryTimeWithoutOverflowing)
{
    data.cityTable.FindRecord(20).lists[0].assign(1000, 102);
    std::vector<int32_t> list;
    EXPECT_EQ(CollectTeamMembers(data, 20, OWNER_CITY, &list), 5000);
    ASSERT_EQ(list.size(), 5000u);
    EXPECT_EQ(list[4995], 4);
    EXPECT_EQ(list[4999], 8);

    // The same city listed 100000 times, each listing its team 100000 times: 5e10 members.
    data.cityTable.FindRecord(20).lists[0].assign(100000, 102);
    data.nationTable.FindRecord(3).cities.assign(100000, 20);
    // 100000 × 100000 × 5 is 5e10, past int32, so the count is clamped to INT32_MAX and the list
    // stops at kMaxCollectedIds.
    EXPECT_EQ(CollectTeamMembers(data, 3, OWNER_NATION), INT32_MAX);
    list.clear();
    EXPECT_EQ(CollectTeamMembers(data, 3, OWNER_NATION, &list), INT32_MAX);
    ASSERT_EQ(list.size(), kMaxCollectedIds);
    EXPECT_EQ(list[0], 4);
    // Members 4 to 8 repeat in that order, so entry i is 4 + i % 5.
    EXPECT_EQ(list[kMaxCollectedIds - 1], 4 + static_cast<int32_t>((kMaxCollectedIds - 1) % 5));
}

// Counts are indexed by kind: kind 3 occurs twice and is named, so its entry records kind 3; kind
// 5 is counted with its kind left 0; kinds 0 and -2 and the missing instance 60 add nothing to
// these entries.
TEST_F(AccessorsTest, TreasuryCountsInstancesByKind)
{
    tables.thingTxt[3] = Gbk("宝剑");
    for (int16_t kind : {3, 3, 5, 0, -2})
        AddThingRecord(data.thingTable.count + 1, kind);
    AddRecord(data.nationTable, 1).things = {1, 2, 3, 4, 5, 60};  // 60: no such instance

    CountTreasuryItems(data, 1);
    ASSERT_EQ(data.treasuryCounts.size(), 1000u);
    EXPECT_EQ(data.treasuryCounts[3].kind, 3);
    EXPECT_EQ(data.treasuryCounts[3].count, 2);
    EXPECT_EQ(data.treasuryCounts[5].kind, 0);  // unnamed kinds are counted but not named
    EXPECT_EQ(data.treasuryCounts[5].count, 1);
    EXPECT_EQ(data.treasuryCounts[0].count, 0);

    // Nation 2 has no record, and the earlier counts are still cleared.
    CountTreasuryItems(data, 2);  // another nation overwrites the counts
    EXPECT_EQ(data.treasuryCounts[3].count, 0);
}

TEST_F(AccessorsTest, LeaveTeamClosesTheGapInTheTeam)
{
    STeamRec& team = AddRecord(data.teamTable, 100);
    team.memberCount = 4;
    team.members = {10, 11, 12, 13, 0};
    for (int32_t id : {10, 11, 12, 13})
        AddGeneral(id);
    for (int32_t id : {10, 11, 12, 13}) {
        General(id).SetWord(245, 100);
        General(id).SetWord(246, 4);
    }

    // Slots count from 1: member 11 sits at array position 1, slot 2.
    EXPECT_EQ(FindMemberSlot(team, 11), 2);
    // Status 4 removes the general: later members shift down one place, the freed last place
    // becomes 0, and words 245 and 246 are cleared.
    LeaveTeam(data, 11);
    EXPECT_EQ(team.memberCount, 3);
    EXPECT_EQ(team.members, (std::array<int32_t, 5>{10, 12, 13, 0, 0}));
    EXPECT_EQ(General(11).Word(245), 0);
    EXPECT_EQ(General(11).Word(246), 0);
    EXPECT_EQ(FindMemberSlot(team, 11), -1);

    LeaveTeam(data, 13);  // last slot
    EXPECT_EQ(team.members, (std::array<int32_t, 5>{10, 12, 0, 0, 0}));

    General(10).SetWord(246, 1);  // status 1: only the status is cleared
    LeaveTeam(data, 10);
    EXPECT_EQ(General(10).Word(246), 0);
    EXPECT_EQ(General(10).Word(245), 100);
    EXPECT_EQ(team.memberCount, 2);

    General(12).SetWord(246, 2);  // any other status: nothing changes
    LeaveTeam(data, 12);
    EXPECT_EQ(General(12).Word(246), 2);
    EXPECT_EQ(team.memberCount, 2);
}

// itemCategories maps kind to category; categories 1 to 3 are the three equipment slots Kinds
// reports, 4 and 5 are not equipment.
class EquipmentTest : public AccessorsTest {
protected:
    static constexpr int16_t kSword = 10, kSpear = 11, kHorse = 20, kTool = 30, kRecipe = 40, kPotion = 50;
    void SetUp() override
    {
        AccessorsTest::SetUp();
        const std::pair<int16_t, int32_t> categories[] = {{kSword, 1}, {kSpear, 1}, {kHorse, 2},
                                                          {kTool, 3},  {kRecipe, 4}, {kPotion, 5}};
        for (auto [kind, category] : categories)
            tables.itemCategories[static_cast<size_t>(kind)] = category;
        Carry(AddGeneral(1), {AddThingRecord(1, kSword), AddThingRecord(2, kTool)});
        Carry(AddGeneral(2), {AddThingRecord(3, kRecipe), AddThingRecord(4, kPotion), AddThingRecord(5, kRecipe)});
        AddGeneral(3);
    }
    static void Carry(SGeneralRec& general, std::vector<int32_t> things)
    {
        general.thingCount = static_cast<int32_t>(things.size());
        std::copy(things.begin(), things.end(), general.things.begin());
    }
    std::array<int32_t, 4> Kinds(int32_t id)
    {
        std::array<int32_t, 4> out{-1, -1, -1, -1};
        GetEquipmentKinds(data.generalTable, id, out.data(), &tables);
        return out;
    }
    void Give(int32_t id, int32_t kind) { GiveEquipmentKind(data.generalTable, id, kind, &tables); }
};

TEST_F(EquipmentTest, KindsByEquipmentSlot)
{
    // Entry 0 counts the filled slots, entries 1 to 3 hold the kind per category 1 to 3 or 0;
    // general 2's recipe and potions fill none. In a custom-general file the output is left
    // untouched.
    EXPECT_EQ(Kinds(1), (std::array<int32_t, 4>{2, kSword, 0, kTool}));
    EXPECT_EQ(Kinds(2), (std::array<int32_t, 4>{0, 0, 0, 0}));
    data.context.fileKind = FILE_KIND_GENERALS;
    EXPECT_EQ(Kinds(1), (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

// A category already carried is replaced in place: thing 1 changes kind and no instance is added.
TEST_F(EquipmentTest, GivingReplacesTheSlotOrAddsAnInstance)
{
    Give(1, kSpear);  // replaces the sword
    EXPECT_EQ(data.thingTable.records[1].kind, kSpear);
    EXPECT_EQ(General(1).thingCount, 2);
    EXPECT_EQ(data.thingTable.count, 5);

    // A free category adds an instance owned by the general (owner kind 2) and appends it to the
    // general's things.
    Give(1, kHorse);  // free slot: a new instance
    ASSERT_EQ(General(1).thingCount, 3);
    const SThingRec& horse = data.thingTable.FindRecord(General(1).things[2]);
    EXPECT_EQ(horse.kind, kHorse);
    EXPECT_EQ(horse.ownerKind, 2);
    EXPECT_EQ(horse.ownerId, 1);
    EXPECT_EQ(horse.id, 6);
    EXPECT_EQ(Kinds(1), (std::array<int32_t, 4>{3, kSpear, kHorse, kTool}));
}

// Each case must leave the thing count at 5: general 2 already carries three things, kinds 0, 1000
// and negative kinds are refused, custom-general files never get items, and a missing general must
// not write into record 0.
TEST_F(EquipmentTest, GivingChangesNothingWhenItCannot)
{
    const struct {
        int32_t generalId;
        int32_t kind;
        int32_t fileKind;
    } cases[] = {
        {2, kSword, FILE_KIND_SAVE},        // three carried, none of that category
        {3, 0, FILE_KIND_SAVE},             {3, 1000, FILE_KIND_SAVE}, {3, -kSword, FILE_KIND_SAVE},
        {3, kSword, FILE_KIND_GENERALS},    // custom-general mode
        {1500, kSword, FILE_KIND_SAVE},     // no such general: record 0 must stay blank
    };
    for (const auto& c : cases) {
        data.context.fileKind = c.fileKind;
        Give(c.generalId, c.kind);
        EXPECT_EQ(data.thingTable.count, 5) << c.generalId << " / " << c.kind;
    }
    EXPECT_EQ(General(2).thingCount, 3);
    EXPECT_EQ(General(3).thingCount, 0);
    EXPECT_EQ(data.generalTable.records[0].thingCount, 0);
}

// Every word holds base + index, so any copied word reveals its source and position.
SGeneralRec PatternGeneral(int32_t base)
{
    SGeneralRec general;
    for (int word = 0; word < 249; ++word)
        general.SetWord(word, base + word);
    return general;
}

// Words 0 to 244 and the texts are copied; words 245 to 248, the id and the items are kept, so the
// source's thing count of 2 does not reach the target.
TEST_F(AccessorsTest, CopyGeneralCopiesWordsAndTextsButNotPlaceOrItems)
{
    SGeneralRec source = PatternGeneral(1000);
    source.texts = {"a", "b", "c"};
    source.thingCount = 2;
    SGeneralRec target = PatternGeneral(5000);
    target.id = 9;
    CopyGeneral(target, source);
    EXPECT_EQ(target.Word(0), 1000);
    EXPECT_EQ(target.Word(244), 1244);
    for (int word = 245; word < 249; ++word)
        EXPECT_EQ(target.Word(word), 5000 + word);
    EXPECT_EQ(target.texts, source.texts);
    EXPECT_EQ(target.id, 9);
    EXPECT_EQ(target.thingCount, 0);
}

// A nonzero mask word takes the source word whole; words 126 to 171 instead take the source's bits
// where the mask is set and keep the target's elsewhere.
TEST_F(EquipmentTest, PasteTakesMarkedWordsAndBitsAndGivesItemKinds)
{
    const SGeneralRec source = PatternGeneral(1000);
    SGeneralRec& target = General(3);
    for (int word = 0; word < 249; ++word)
        target.SetWord(word, 7);
    target.texts[2] = "keep";
    SGeneralRec mask;
    for (int word : {0, 125, 172, 244, 245, 246, 247, 248})
        mask.SetWord(word, 1);
    for (int word = 126; word <= 171; ++word)
        mask.SetWord(word, 0x0F0F0F0F);
    mask.things = {kSword, 0, kTool};
    SGeneralRec abilitySource = source;
    abilitySource.SetWord(130, static_cast<int32_t>(0xFFFF0000u));
    target.SetWord(130, 0x00FF00FF);

    PasteGeneral(mask, abilitySource, data.generalTable, 3, &tables);
    SGeneralRec& pasted = General(3);
    for (int word : {0, 125, 172, 244})
        EXPECT_EQ(pasted.Word(word), 1000 + word) << word;
    for (int word : {1, 124, 173, 243, 245, 246, 247, 248})
        EXPECT_EQ(pasted.Word(word), 7) << word;
    // Traced: source 0xFFFF0000 & 0x0F0F0F0F gives 0x0F0F0000, target 0x00FF00FF & 0xF0F0F0F0
    // gives 0x00F000F0, together 0x0FFF00F0.
    EXPECT_EQ(static_cast<uint32_t>(pasted.Word(130)), 0x0FFF00F0u);
    EXPECT_EQ(static_cast<uint32_t>(pasted.Word(126)), ((1126u & 0x0F0F0F0Fu) | (7u & 0xF0F0F0F0u)));
    EXPECT_EQ(pasted.texts[2], "keep");
    // Marked words 245 to 248 still read 7: the place words are never pasted. The mask's things
    // act as kinds to give, here the sword and tool.
    EXPECT_EQ(Kinds(3), (std::array<int32_t, 4>{2, kSword, 0, kTool}));

    // A missing general resolves to record 0, which must come out unchanged.
    PasteGeneral(mask, abilitySource, data.generalTable, 1500, &tables);  // no such general
    EXPECT_EQ(data.generalTable.records[0].Word(0), 0);
    EXPECT_EQ(data.generalTable.records[0].thingCount, 0);
}

}  // namespace
