// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-mkdemo: the demo world is consistent, named, the same on every run, and a second run
// leaves files that are already right alone.

#include <gtest/gtest.h>

#include <set>

#include "CliRunner.h"
#include "savedata/Accessors.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

namespace {

// The generator runs once in SetUpTestSuite and every test reads its output; box_ is a static raw
// pointer so the sandbox outlives each test and is deleted in TearDownTestSuite.
class MkDemo : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        box_ = new SCliSandbox;
        const SCliResult result = box_->RunProgram("tarnedit-mkdemo", {box_->Path("build").string()});
        ASSERT_EQ(result.status, 0) << result.err;
    }
    static void TearDownTestSuite()
    {
        delete box_;
        box_ = nullptr;
    }
    static std::filesystem::path Demo(const std::string& name) { return box_->Path("build") / "demo" / name; }
    static std::filesystem::path Bin() { return box_->Path("build") / "bin"; }

    // Reads a demo file as the editor opens it.
    void Read(const std::string& name)
    {
        // Set before ReadSave so names resolve through the tables the generator wrote to its bin
        // directory.
        data.context.nameTables = &tables;
        SReadError error;
        ASSERT_TRUE(ReadSave(data, Demo(name).string(), false, &error)) << error.message;
    }

    static SCliSandbox* box_;
    // Initialised from Bin(), which uses box_; suite setup runs before any fixture is built, so
    // box_ is set by then.
    SNameTables tables{Bin().string()};
    SSaveData data;
};

SCliSandbox* MkDemo::box_ = nullptr;

TEST_F(MkDemo, TeamsPlacesAndMembersPointAtEachOther)
{
    Read("demo.sav");
    int members = 0;
    for (int i = 1; i <= data.teamTable.count; ++i) {
        const STeamRec& team = data.teamTable.records[static_cast<size_t>(i)];
        // A team with word 1 nonzero stands in the city whose id is word 0, otherwise on the field
        // with that id; either way it must appear exactly once in that place's first list.
        const SIntList& teams = team.Word(1) ? data.cityTable.FindRecord(team.Word(0)).lists[0]
                                             : data.fieldTable.FindRecord(team.Word(0)).lists[0];
        EXPECT_EQ(std::count(teams.begin(), teams.end(), team.id), 1) << "team " << team.id;
        for (int m = 0; m < team.memberCount; ++m) {
            const SGeneralRec& general = data.generalTable.FindRecord(team.members[static_cast<size_t>(m)]);
            // Each member points back at its team through word 245, with word 246 equal to 4.
            EXPECT_EQ(general.Word(245), team.id);
            EXPECT_EQ(general.Word(246), 4);
            ++members;
        }
    }
    // More members than teams, so on average a team holds more than one general.
    EXPECT_GT(members, data.teamTable.count);
    for (int i = 1; i <= data.generalTable.count; ++i) {
        const SGeneralRec& general = data.generalTable.records[static_cast<size_t>(i)];
        // The reverse check: every general whose word 246 is 4 must sit in a slot, numbered from
        // 1, of the team in word 245.
        if (general.Word(246) == 4) {
            EXPECT_GE(FindMemberSlot(data.teamTable.FindRecord(general.Word(245)), general.id), 1);
        }
    }
}

TEST_F(MkDemo, NationsOwnWhatTheyListAndRuleThroughTheirTeams)
{
    Read("demo.sav");
    int rulers = 0;
    for (int i = 1; i <= data.nationTable.count; ++i) {
        const SNationRec& nation = data.nationTable.records[static_cast<size_t>(i)];
        // Each city and field a nation lists holds the nation's id in word 0, and each treasury
        // item is owned by that nation with owner kind 1.
        for (int32_t city : nation.cities)
            EXPECT_EQ(data.cityTable.FindRecord(city).Word(0), nation.id);
        for (int32_t corps : nation.fields)
            EXPECT_EQ(data.fieldTable.FindRecord(corps).Word(0), nation.id);
        for (int32_t thing : nation.things) {
            EXPECT_EQ(data.thingTable.FindRecord(thing).ownerId, nation.id);
            EXPECT_EQ(data.thingTable.FindRecord(thing).ownerKind, 1);
        }
        // A nation's ruler, when there is one, must give back its own id when looked up as a
        // general; at least 30 nations need a ruler.
        const int32_t ruler = GetRulerOf(data, nation.id, OWNER_NATION);
        if (ruler) {
            EXPECT_EQ(GetRulerOf(data, ruler, OWNER_GENERAL), ruler) << "the ruler serves his own nation";
            ++rulers;
        }
    }
    EXPECT_GE(rulers, 30);
}

TEST_F(MkDemo, GeneralsCarryAtMostOneItemPerEquipmentSlot)
{
    Read("demo.sav");
    int carried = 0;
    for (int i = 1; i <= data.generalTable.count; ++i) {
        const SGeneralRec& general = data.generalTable.records[static_cast<size_t>(i)];
        std::set<int> slots;
        for (int k = 0; k < general.thingCount; ++k) {
            const SThingRec& thing = data.thingTable.FindRecord(general.things[static_cast<size_t>(k)]);
            EXPECT_EQ(thing.ownerId, general.id);
            // The item's kind indexes the category table; only categories 1 to 3 may be carried,
            // and a second item of one category fails the set insert.
            const int category = tables.itemCategories[static_cast<size_t>(thing.kind)];
            EXPECT_TRUE(category >= 1 && category <= 3);
            EXPECT_TRUE(slots.insert(category).second);
            ++carried;
        }
        // Words 0 and 1 of every general lie in 30 to 100.
        EXPECT_GE(general.Word(0), 30);
        EXPECT_LE(general.Word(0), 100);
        EXPECT_GE(general.Word(1), 30);
        EXPECT_LE(general.Word(1), 100);
    }
    EXPECT_GT(carried, 300);
}

TEST_F(MkDemo, EveryGeneralHasAName)
{
    Read("demo.sav");
    const std::string unknown = Utf8ToGbk("未知");
    int custom = 0;
    for (int i = 1; i <= data.generalTable.count; ++i) {
        const SGeneralRec& general = data.generalTable.records[static_cast<size_t>(i)];
        const std::string name = GetDisplayName(data, general.id, NAME_GENERAL);
        EXPECT_FALSE(name.empty());
        // rfind at position 0 tests for a prefix, so no display name may begin with the
        // unknown-name text.
        EXPECT_NE(name.rfind(unknown, 0), 0u) << general.id;
        // Exactly 10 generals must have word 205 at 200000 or above.
        custom += general.Word(205) >= 200000 ? 1 : 0;
    }
    EXPECT_EQ(custom, 10);

    Read("generals.sav");
    ASSERT_EQ(data.generalTable.count, 40);
    for (int i = 1; i <= 40; ++i)
        for (const std::string& text : data.generalTable.records[static_cast<size_t>(i)].texts) {
            EXPECT_FALSE(text.empty());
            // Each text of the 40 custom generals is non-empty and at most 49 bytes long.
            EXPECT_LE(text.size(), 49u);
        }
}

TEST_F(MkDemo, ASecondRunWritesTheSameBytesAndLeavesThemAlone)
{
    // Taken before the reruns, to show that a second run in the same directory leaves stress.sav
    // untouched.
    const auto stamp = std::filesystem::last_write_time(Demo("stress.sav"));
    const std::string demo = ReadFileText(Demo("demo.sav"));
    const std::string names = ReadFileText(Bin() / "GeneralName.txt");

    // A run in a fresh sandbox must give byte-identical demo.sav and GeneralName.txt, so the
    // output is the same on every run.
    SCliSandbox other;
    ASSERT_EQ(other.RunProgram("tarnedit-mkdemo", {other.Path("build").string()}).status, 0);
    EXPECT_EQ(ReadFileText(other.Path("build") / "demo" / "demo.sav"), demo);
    EXPECT_EQ(ReadFileText(other.Path("build") / "bin" / "GeneralName.txt"), names);

    ASSERT_EQ(box_->RunProgram("tarnedit-mkdemo", {box_->Path("build").string()}).status, 0);
    EXPECT_EQ(std::filesystem::last_write_time(Demo("stress.sav")), stamp);
}

}  // namespace
