// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "pages/ThingPage.h"
#include "savedata/Accessors.h"

namespace {

using Table = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

struct SThingPageTest : ::testing::Test {
    SPagesFixture f;
    std::unique_ptr<SPageLogic> page = MakePage(PageKind::Things);

    void SetUp() override
    {
        FillSmallSave(f);
        f.names.thingTxt[1] = Utf8ToGbk("青龙刀");
        f.names.thingTxt[17] = Utf8ToGbk("赤兔马");
        f.names.thingTxt[999] = Utf8ToGbk("玉玺");
        SNationRec& wei = f.data.nationTable.FindRecord(1);
        f.AddTreasuryThing(wei, 1, 17);
        f.AddTreasuryThing(wei, 2, 17);
        // Only kinds 1 to 999 are counted, so kinds 1500, -3 and 0 add nothing to any row.
        f.AddTreasuryThing(wei, 3, 1500);  // kinds outside 1 ... 999 are not counted
        f.AddTreasuryThing(wei, 4, -3);
        f.AddTreasuryThing(wei, 5, 0);
        // The page is bound but no nation is chosen yet. Each test chooses one, or none, before
        // building.
        page->Bind(&f.data);
    }
};

TEST_F(SThingPageTest, WithoutANationThereAreNoRows)
{
    // With no nation chosen, both building and refreshing give zero rows.
    page->BuildItemList();
    page->RefreshList();
    EXPECT_EQ(page->RowCount(), 0);
}

TEST_F(SThingPageTest, OneRowPerNamedKindWithTheNationsCount)
{
    SetThingPageNation(*page, 1);
    page->BuildItemList();
    // There is one row per kind that has a name (1, 17 and 999), each with the chosen nation's
    // count for that kind.
    EXPECT_EQ(CellTable(*page), (Table{
                                    {"1", "青龙刀", "0", "", ""},
                                    {"17", "赤兔马", "2", "", ""},
                                    {"999", "玉玺", "0", "", ""},
                                }));
    // Clicking the count column leaves the kind order. A descending sort by count would have put
    // 17 first.
    page->HeaderClick(2);
    EXPECT_EQ(ColumnTexts(*page, 0), (Texts{"1", "17", "999"}));
}

TEST_F(SThingPageTest, CountsAreReadOnly)
{
    SetThingPageNation(*page, 1);
    page->BuildItemList();
    for (int column = 0; column < 5; ++column)
        page->SetCellText(1, column, "5");
    EXPECT_EQ(CellTable(*page)[1], (Texts{"17", "赤兔马", "2", "", ""}));
    EXPECT_EQ(f.data.treasuryCounts[17].count, 2);
}

TEST_F(SThingPageTest, RowsKeepTheCountsTheyWereBuiltWith)
{
    SetThingPageNation(*page, 1);
    page->BuildItemList();
    // Counting nation 2 overwrites the shared treasuryCounts, but the rows keep the counts they
    // copied when they were built.
    CountTreasuryItems(f.data, 2);  // another item page counting another nation
    EXPECT_EQ(ColumnTexts(*page, 2), (Texts{"0", "2", "0"}));

    SSaveData other;
    // The data is swapped away entirely, and the rows still read the same, so they do not point
    // back into it.
    f.data.SwapContents(other);  // what reading another file does: the rows are the page's own
    EXPECT_EQ(ColumnTexts(*page, 2), (Texts{"0", "2", "0"}));

    // Clearing the nation and rebuilding empties the page.
    SetThingPageNation(*page, std::nullopt);  // the host's choice cleared
    page->BuildItemList();
    EXPECT_EQ(page->RowCount(), 0);
}

}  // namespace
