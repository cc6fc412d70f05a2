// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "pages/FieldPage.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

TEST(FieldPage, CellsShowTeamsCountsAndRuler)
{
    SPagesFixture f;
    FillSmallSave(f);
    // Team 103 has generals 11 and 14, and team 104 has no members. Both belong to corps 3.
    f.AddTeam(103, 3, 0, {11, 14});
    f.AddTeam(104, 3, 0, {});
    {
        SFieldRec& corps = f.data.fieldTable.FindRecord(3);
        // The page has five team columns, so only the first five ids show. The count column still
        // shows all 6 entries of lists[0], and the next column shows 2 for lists[1].
        corps.lists[0] = {101, 103, 104, 101, 104, 103};  // a sixth team is not shown
        corps.lists[1] = {7, 8};
    }
    // Corps 4 belongs to nation 2, which has no ruler, so its ruler cell is empty.
    f.AddField(4, 2);  // a corps of the ruler-less nation, without teams
    f.AddField(5, 0);  // of no nation
    // Corps 5 has no nation, so it shows its one team and an empty ruler.
    f.data.fieldTable.FindRecord(5).lists[0] = {104};

    SFieldPage page;
    page.Bind(&f.data);
    page.RefreshList();
    EXPECT_EQ(CellTable(page), (Table{
                                   {"3", "101", "103", "104", "101", "104", "6", "2", "曹操"},
                                   {"4", "", "", "", "", "", "0", "0", ""},
                                   {"5", "104", "", "", "", "", "0", "0", ""},
                               }));
    // The corps page does not sort, so clicking a header leaves the record order.
    page.HeaderClick(0);
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"3", "4", "5"}));
}

}  // namespace
