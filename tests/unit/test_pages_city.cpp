// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "pages/CityPage.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

// Fills the small save, then gives city 5 (洛阳) distinct values in words 134 to 140 and lists 1 to
// 4 of lengths 3, 1, 2 and 4, and puts 99999 in city 7's word 134; the page is bound and refreshed
// only after these writes, so its rows show them.
struct SCityPageTest : ::testing::Test {
    SPagesFixture f;
    SCityPage page;

    void SetUp() override
    {
        FillSmallSave(f);
        SCityRec& luoyang = f.data.cityTable.FindRecord(5);
        for (int word = 134; word <= 140; ++word)
            luoyang.SetWord(word, word * 10);  // C[139] = 1390 is shown nowhere
        // Replaces the loop's 1360, so the 金钱 column holds a negative value that the sort test
        // needs as the smallest.
        luoyang.SetWord(136, -7);
        luoyang.lists[1] = {1, 2, 3};
        luoyang.lists[2] = {4};
        luoyang.lists[3] = {5, 6};
        luoyang.lists[4] = {7, 8, 9, 10};
        f.data.cityTable.FindRecord(7).SetWord(134, 99999);
        page.Bind(&f.data);
        page.RefreshList();
    }
};

// One row per city in id order 5, 7, 9; the last four cells of 洛阳 are the list lengths 3, 1, 2 and
// 4, and city 9, with no name and no ruler, shows 未知9 and an empty ruler cell.
TEST_F(SCityPageTest, CellsShowNameRulerValuesAndListLengths)
{
    EXPECT_EQ(CellTable(page), (Table{
                                   {"5", "洛阳", "曹操", "1340", "1350", "-7", "1370", "1380", "1400", "2", "1", "3",
                                    "1", "2", "4"},
                                   {"7", "许昌", "曹操", "99999", "0", "0", "0", "0", "0", "2", "1", "0", "0", "0",
                                    "0"},
                                   {"9", "未知9", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                               }));
}

// A first click on a column sorts largest first and a second click on the same column reverses it;
// column 0 shows the id, so the row order can be read from it.
TEST_F(SCityPageTest, NameAndRulerColumnsSortByIdNotByText)
{
    page.HeaderClick(1);  // 城市: by city id, largest first
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"9", "7", "5"}));
    page.HeaderClick(1);
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"5", "7", "9"}));

    page.HeaderClick(2);  // 君主: by ruler id (10, 10, 0)
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"5", "7", "9"}));
    page.HeaderClick(2);  // smallest first; the equal pair changes places as the selection sort has it
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"9", "7", "5"}));
}

// Column 3 puts city 7's 99999 above 洛阳's 1340, and column 5 puts -7 last, so signed values
// compare as numbers rather than as text.
TEST_F(SCityPageTest, NumberColumnsSortByTheValueShown)
{
    page.HeaderClick(3);  // 人口
    EXPECT_EQ(ColumnTexts(page, 3), (Texts{"99999", "1340", "0"}));
    page.HeaderClick(5);  // 金钱, another column: largest first again
    EXPECT_EQ(ColumnTexts(page, 5), (Texts{"0", "0", "-7"}));
}

}  // namespace
