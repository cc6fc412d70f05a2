// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Cities 5, 7 and 9 with populations 20, 30 and 10.
struct SHeaderClickTest : ::testing::Test {
    SPagesFixture f;
    std::unique_ptr<SPageLogic> page = MakePage(PageKind::Cities);

    void SetUp() override
    {
        FillSmallSave(f);
        // Column 3 reads word 134, so clicks on column 3 order the cities by these values.
        f.data.cityTable.FindRecord(5).SetWord(134, 20);
        f.data.cityTable.FindRecord(7).SetWord(134, 30);
        f.data.cityTable.FindRecord(9).SetWord(134, 10);
        page->Bind(&f.data);
        page->RefreshList();
    }
    Texts Ids() { return ColumnTexts(*page, 0); }
};

TEST_F(SHeaderClickTest, FirstClickLargestFirstThenAlternating)
{
    page->HeaderClick(3);
    // The first click is descending: 7 (30), 5 (20), 9 (10). The next click flips to ascending,
    // and the third flips back.
    EXPECT_EQ(Ids(), (Texts{"7", "5", "9"}));
    EXPECT_TRUE(page->Descending());
    page->HeaderClick(3);
    EXPECT_EQ(Ids(), (Texts{"9", "5", "7"}));
    EXPECT_FALSE(page->Descending());
    page->HeaderClick(3);
    EXPECT_EQ(Ids(), (Texts{"7", "5", "9"}));
    EXPECT_EQ(page->LastSortedColumn(), 3);
}

TEST_F(SHeaderClickTest, AnotherColumnStartsAgainWithTheLargest)
{
    page->HeaderClick(3);
    page->HeaderClick(3);  // ascending now
    // Clicking a different column starts descending again whatever the previous direction was. Ids
    // 9, 7, 5 are largest first by id.
    page->HeaderClick(0);
    EXPECT_EQ(Ids(), (Texts{"9", "7", "5"}));
    EXPECT_EQ(page->LastSortedColumn(), 0);
    EXPECT_TRUE(page->Descending());
}

TEST_F(SHeaderClickTest, RebuildRestoresRecordOrderAndKeepsTheSortState)
{
    page->HeaderClick(3);
    // Rebuilding puts rows back in record order but keeps the last column and direction. A second
    // click on column 3 therefore flips to ascending.
    page->RefreshList();  // what opening a file does
    EXPECT_EQ(Ids(), (Texts{"5", "7", "9"}));
    page->HeaderClick(3);  // the same column again: smallest first
    EXPECT_EQ(Ids(), (Texts{"9", "5", "7"}));
}

TEST(HeaderClick, PagesThatDoNotSortKeepTheirOrder)
{
    SPagesFixture f;
    FillSmallSave(f);
    for (PageKind kind : {PageKind::Nations, PageKind::Fields}) {
        auto page = MakePage(kind);
        page->Bind(&f.data);
        page->RefreshList();
        const Texts before = ColumnTexts(*page, 0);
        page->HeaderClick(0);
        page->HeaderClick(3);
        EXPECT_EQ(ColumnTexts(*page, 0), before);
        // Pages that do not sort never record a sorted column, so LastSortedColumn stays -1.
        EXPECT_EQ(page->LastSortedColumn(), -1);
    }
}

TEST(HeaderClick, ColumnsBeyondTheTableSortByAZeroKey)
{
    SPagesFixture f;
    FillSmallSave(f);
    for (PageKind kind : {PageKind::Cities, PageKind::Teams, PageKind::Generals}) {
        auto page = MakePage(kind);
        page->Bind(&f.data);
        page->RefreshList();
        const Texts before = ColumnTexts(*page, 0);
        // A column past the table gives every row a key of 0. The test requires that equal keys
        // keep the current order.
        page->HeaderClick(page->ColumnCount() + 3);  // all keys equal: the order stays
        EXPECT_EQ(ColumnTexts(*page, 0), before);
    }
}

}  // namespace
