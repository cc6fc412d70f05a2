// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "pages/TeamPage.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

struct STeamPageTest : ::testing::Test {
    SPagesFixture f;
    STeamPage page;

    void SetUp() override
    {
        FillSmallSave(f);
        // A team whose id and place id read differently as signed and unsigned 16-bit values,
        // in an army corps that does not exist.
        f.AddTeam(40000, -1, 0, {});
        page.Bind(&f.data);
        page.RefreshList();
    }
};

TEST_F(STeamPageTest, CellsShowMembersPlaceStateAndRuler)
{
    EXPECT_EQ(CellTable(page), (Table{
                                   {"100", "曹操", "夏侯惇", "", "", "", "洛阳", "城市", "曹操"},
                                   {"101", "张辽", "", "", "", "", "3", "军团", "曹操"},
                                   {"102", "未知5000", "许褚", "", "", "", "许昌", "城市", "曹操"},
                                   {"-25536", "", "", "", "", "", "65535", "军团", ""},
                               }));
}

TEST_F(STeamPageTest, SlotsPastTheMemberCountStayEmpty)
{
    f.data.teamTable.FindRecord(101).members[1] = 14;  // stale id beyond memberCount 1
    EXPECT_EQ(page.CellText(1, 2), "");
    page.HeaderClick(2);  // 武将2 keys: 11, 0, 14, 0
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"102", "100", "101", "-25536"}));
}

TEST_F(STeamPageTest, PlaceSortsArmyCorpsBeforeCities)
{
    page.HeaderClick(6);  // keys: -995, 3, -993, -1
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"101", "-25536", "102", "100"}));
}

TEST_F(STeamPageTest, MemberColumnsSortByGeneralIdNotByName)
{
    page.HeaderClick(1);  // first members 10, 12, 13, none
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"102", "101", "100", "-25536"}));
    page.HeaderClick(7);  // 状态: cities (kind 1) first
    EXPECT_EQ(ColumnTexts(page, 7), (Texts{"城市", "城市", "军团", "军团"}));
}

TEST_F(STeamPageTest, AnyNonzeroPlaceKindMeansACity)
{
    f.AddTeam(103, 9, 2, {});  // kind 2 names city 9 but leads to no ruler
    f.names.cityTxt[9] = Utf8ToGbk("长安");
    page.RefreshList();
    EXPECT_EQ((Texts{GbkToUtf8(page.CellText(4, 6)), GbkToUtf8(page.CellText(4, 7)), page.CellText(4, 8)}),
              (Texts{"长安", "城市", ""}));
    page.HeaderClick(6);  // keys: -995, 3, -993, -1, 9 - 2000
    EXPECT_EQ(ColumnTexts(page, 0).back(), "103");
    page.HeaderClick(7);  // 状态 by the kind itself: 2 before the 1s
    EXPECT_EQ(ColumnTexts(page, 0).front(), "103");
}

TEST(TeamPage, SortsMoreTeamsThanTheOldFixedKeyArrayHeld)
{
    SPagesFixture f;
    for (int32_t id = 1; id <= 2500; ++id)
        f.AddTeam(id, id % 7, 0, {});
    STeamPage page;
    page.Bind(&f.data);
    page.RefreshList();
    page.HeaderClick(0);
    ASSERT_EQ(page.RowCount(), 2500);
    EXPECT_EQ(page.CellText(0, 0), "2500");
    EXPECT_EQ(page.CellText(2499, 0), "1");
}

}  // namespace
