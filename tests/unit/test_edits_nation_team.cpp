// SPDX-License-Identifier: GPL-3.0-or-later
// Setting a nation's ruler and changing a team's members: what each writes, and that each reverts
// exactly, on the small save of the page tests and on damaged copies of it.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "DemoData.h"
#include "PagesFixture.h"
#include "edits/ChangeTeamMembers.h"
#include "edits/SetRuler.h"
#include "savedata/Accessors.h"

namespace {

using Members = std::vector<int32_t>;
using Words = std::pair<int32_t, int32_t>;  // place (245), status (246)

// The small save with a head, so that it serializes, plus generals 15 (free), 16 (status 1),
// 17 (status 3) and a full team 103 in city 9 (generals 20 ... 24).
struct STeamFixture {
    // The page tests' small save. As the cases use it, team 100 holds 10 and 11, team 101 holds 12
    // and team 102 holds 13 and 14. Members such as 10, 12 and 14 carry place = team id and status
    // 4.
    SPagesFixture f;

    STeamFixture()
    {
        f.data.head = fixtures::SaveHead();
        FillSmallSave(f);
        f.AddGeneral(15, 15, "典韦");
        f.AddGeneral(16, 16, "乐进").SetWord(246, 1);
        f.AddGeneral(17, 17, "李典").SetWord(246, 3);
        for (int32_t g = 20; g <= 24; ++g)
            f.AddGeneral(g, g);
        f.AddTeam(103, 9, 1, {20, 21, 22, 23, 24});
        // Listing team 103 in city 9's first list lets CollectTeamMembers find its members for
        // nation 2, as the last test relies on.
        f.data.cityTable.FindRecord(9).lists[0] = {103};
    }

    std::map<int32_t, Members> Teams() const
    {
        // Each team's members up to memberCount, keyed by id, so that two states compare as one
        // map.
        std::map<int32_t, Members> teams;
        for (int i = 1; i <= f.data.teamTable.count; ++i) {
            const STeamRec& team = f.data.teamTable.records[static_cast<size_t>(i)];
            teams[team.id] = Members(team.members.begin(), team.members.begin() + team.memberCount);
        }
        return teams;
    }
    Words WordsOf(int32_t general) const
    {
        // The place (word 245) and status (word 246) of one general.
        const SGeneralRec& record = f.data.generalTable.FindRecord(general);
        return {record.Word(245), record.Word(246)};
    }
};

struct STeamCase {
    const char* name;
    std::function<void(STeamFixture&)> damage;  // may be empty
    int32_t team;
    Members newMembers;
    // Teams not named here must match the state before the edit.
    std::map<int32_t, Members> teamsAfter;  // the teams that change
    std::map<int32_t, Words> wordsAfter;    // the generals whose words change or must stay
    bool changes;
};

void ListTwice(STeamFixture& t, int32_t team, int32_t general)
{
    STeamRec& record = t.f.data.teamTable.FindRecord(team);
    // Appends without touching the general's words, making a file where a general is listed twice.
    record.members[static_cast<size_t>(record.memberCount++)] = general;
}

void SetWords(STeamFixture& t, int32_t general, Words words)
{
    t.f.data.generalTable.FindRecord(general).SetWord(245, words.first);
    t.f.data.generalTable.FindRecord(general).SetWord(246, words.second);
}

// Example, "remove one": team 100 goes from 10, 11 to just 10. 11 becomes free with place 0 and
// status 0, while 10 keeps 100 and 4. A new member gets place = team id and status 4. A member
// taken from another team leaves it, as 14 leaves 102.
const STeamCase kTeamCases[] = {
    {"remove one", {}, 100, {10}, {{100, {10}}}, {{11, {0, 0}}, {10, {100, 4}}}, true},
    {"add one from another team", {}, 100, {10, 11, 14}, {{100, {10, 11, 14}}, {102, {13}}}, {{14, {100, 4}}}, true},
    {"add a free general", {}, 100, {10, 11, 15}, {{100, {10, 11, 15}}}, {{15, {100, 4}}}, true},
    {"add a general of status 1", {}, 100, {10, 11, 16}, {{100, {10, 11, 16}}}, {{16, {100, 4}}}, true},
    {"out and back in keeps the slots", {}, 100, {11, 10}, {}, {{10, {100, 4}}, {11, {100, 4}}}, false},
    {"one member of five replaced", {}, 103, {20, 21, 22, 24, 15}, {{103, {20, 21, 22, 24, 15}}},
     {{23, {0, 0}}, {15, {103, 4}}}, true},
    {"a sixth member is not taken", {}, 103, {20, 21, 22, 23, 24, 15}, {}, {{15, {0, 0}}}, false},
    {"a team of one takes another general", {}, 101, {15}, {{101, {15}}}, {{12, {0, 0}}, {15, {101, 4}}}, true},
    {"an unknown team", {}, 999, {15}, {}, {{15, {0, 0}}}, false},

    // Damaged but accepted files: no other team changes.
    {"a general listed in two teams leaves one", [](STeamFixture& t) {
         // General 11 is now listed in teams 100 and 102, and his words point to 102, so on
         // leaving 100 he keeps 102's place.
         ListTwice(t, 102, 11);
         SetWords(t, 11, {102, 4});
     },
     100, {10}, {{100, {10}}}, {{11, {102, 4}}}, true},
    {"a place word aliasing another team", [](STeamFixture& t) {
         ListTwice(t, 102, 11);
         // A place word of 65536 + 102 is kept as it is when 11 leaves team 100.
         SetWords(t, 11, {65536 + 102, 4});
     },
     100, {10}, {{100, {10}}}, {{11, {65536 + 102, 4}}}, true},
    {"a place word beyond the team map", [](STeamFixture& t) { SetWords(t, 14, {60005, 4}); }, 102, {13},
     {{102, {13}}}, {{14, {0, 0}}}, true},
    {"a place word naming a team that does not list him", [](STeamFixture& t) { SetWords(t, 15, {101, 4}); }, 100,
     {10, 11, 15}, {{100, {10, 11, 15}}}, {{15, {100, 4}}}, true},
    {"a new member named by an aliased place word", [](STeamFixture& t) { SetWords(t, 14, {65536 + 102, 4}); }, 100,
     {10, 11, 14}, {{100, {10, 11, 14}}, {102, {13}}}, {{14, {100, 4}}}, true},
    {"a team listing a general twice keeps one", [](STeamFixture& t) { ListTwice(t, 100, 10); }, 100, {10, 11},
     {{100, {10, 11}}}, {{10, {100, 4}}}, true},
};

}  // namespace

TEST(TeamMembers, EachCaseWritesItsTeamsAndWordsAndRevertsExactly)
{
    for (const STeamCase& c : kTeamCases) {
        SCOPED_TRACE(c.name);
        STeamFixture t;
        if (c.damage)
            c.damage(t);
        // The expected state is every team as it is now, overridden by the teams the case changes.
        std::map<int32_t, Members> expected = t.Teams();
        for (const auto& [team, members] : c.teamsAfter)
            expected[team] = members;

        SChangeTeamMembers edit(c.team, c.newMembers);
        EXPECT_EQ(edit.Text(), "修改队伍成员");
        ExpectExactRevert(t.f.data, edit);
        EXPECT_EQ(edit.Changed(t.f.data), c.changes);
        EXPECT_EQ(t.Teams(), expected);
        for (const auto& [general, words] : c.wordsAfter)
            EXPECT_EQ(t.WordsOf(general), words) << "general " << general;
        for (const auto& [team, members] : expected)  // slots past the count stay 0
            for (size_t slot = members.size(); slot < STeamRec::kMaxMembers; ++slot)
                EXPECT_EQ(t.f.data.teamTable.FindRecord(team).members[slot], 0) << "team " << team;
    }
}

TEST(TeamMembers, RevertPutsBackEveryTeamAndGeneralTouched)
{
    STeamFixture t;
    const fixtures::Bytes before = fixtures::Serialize(t.f.data);
    SChangeTeamMembers edit(101, {14});  // 12 leaves, 14 comes over from team 102
    edit.Apply(t.f.data);
    EXPECT_EQ(t.Teams()[102], Members{13});
    edit.Revert(t.f.data);
    // Revert restores the serialized bytes, team 102's two members and the words of both 12 and
    // 14.
    EXPECT_EQ(fixtures::Serialize(t.f.data), before);
    EXPECT_EQ(t.Teams()[102], (Members{13, 14}));
    EXPECT_EQ(t.WordsOf(14), (Words{102, 4}));
    EXPECT_EQ(t.WordsOf(12), (Words{101, 4}));
}

TEST(TeamMembers, TheDialogIsOfferedFreeGeneralsAndTheTeamsLeadingWords)
{
    STeamFixture t;
    EXPECT_EQ(TeamCandidates(t.f.data), (Members{15, 16}));  // status 0 and 1; not 3, not members

    STeamRec& team = t.f.data.teamTable.FindRecord(103);
    // Every word of the team block is set to 1000 + its index, to show which words TeamEditCopy
    // carries.
    for (int word = 0; word < static_cast<int>(STeamRec::kBlockSize / 4); ++word)
        team.SetWord(word, 1000 + word);
    const STeamRec copy = TeamEditCopy(team);
    // The copy keeps the id, the members and words 0 to 13, so word 13 reads 1013.
    EXPECT_EQ(copy.id, 103);
    EXPECT_EQ(Members(copy.members.begin(), copy.members.begin() + copy.memberCount), (Members{20, 21, 22, 23, 24}));
    EXPECT_EQ(copy.Word(13), 1013);
    EXPECT_EQ(copy.Word(14), 0) << "the words after the leading fourteen stay blank";
}

TEST(SetRuler, TheChosenGeneralRulesAndNothingChosenWritesNothing)
{
    STeamFixture t;
    SSaveData& data = t.f.data;
    const Members offered = {10, 11, 12, 13, 14};  // nation 1's members, ruler 10

    // A choice outside the offered list builds no edit: -1, or 5 with five offered. An empty list
    // builds none either.
    EXPECT_EQ(SSetRuler::FromChoice(1, offered, -1), nullptr);
    EXPECT_EQ(SSetRuler::FromChoice(1, offered, 5), nullptr);
    EXPECT_EQ(SSetRuler::FromChoice(1, {}, 0), nullptr);

    // Choice 2 picks offered[2], general 12, who becomes nation 1's word 4; nation 2's word 4
    // stays 0.
    auto edit = SSetRuler::FromChoice(1, offered, 2);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "更换君主");
    ExpectExactRevert(data, *edit);
    EXPECT_TRUE(edit->Changed(data));
    EXPECT_EQ(data.nationTable.FindRecord(1).Word(4), 12);
    EXPECT_EQ(data.nationTable.FindRecord(2).Word(4), 0);

    // The current ruler chosen again, or an unknown nation: no byte changes.
    for (auto same : {SSetRuler(1, 12), SSetRuler(50, 11)}) {
        // SSetRuler(1, 12) names the ruler the edit just set, and nation 50 is not in the file;
        // both leave the bytes as they were.
        const fixtures::Bytes before = fixtures::Serialize(data);
        same.Apply(data);
        EXPECT_FALSE(same.Changed(data));
        EXPECT_EQ(fixtures::Serialize(data), before);
    }
    // Record 0, the blank nation, still holds 0 in word 4.
    EXPECT_EQ(data.nationTable.records[0].Word(4), 0);
}

TEST(SetRuler, ANationWithMoreThan1999MembersOffersThemAll)
{
    // A damaged file may list one team many times: 500 entries of a five-member team.
    STeamFixture t;
    // Example: 500 entries of team 103 with its five members give 2500 members for nation 2, the
    // last being 24.
    t.f.data.cityTable.FindRecord(9).lists[0] = std::vector<int32_t>(500, 103);
    Members offered;
    EXPECT_EQ(CollectTeamMembers(t.f.data, 2, OWNER_NATION, &offered), 2500);
    ASSERT_EQ(offered.size(), 2500u);
    EXPECT_EQ(offered.back(), 24);

    // Index 2499, the last of them, still builds an edit, and general 24 becomes the ruler.
    auto edit = SSetRuler::FromChoice(2, offered, 2499);
    ASSERT_NE(edit, nullptr);
    ExpectExactRevert(t.f.data, *edit);
    EXPECT_EQ(t.f.data.nationTable.FindRecord(2).Word(4), 24);
}
