// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "pages/NationPage.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

TEST(NationPage, OneRowPerNationWithRulerAndCounts)
{
    SPagesFixture f;
    FillSmallSave(f);
    f.AddTreasuryThing(f.data.nationTable.FindRecord(1), 1, 17);
    f.AddTreasuryThing(f.data.nationTable.FindRecord(1), 2, 17);
    SNationPage page;
    page.Bind(&f.data);
    page.RefreshList();

    EXPECT_EQ(CellTable(page), (Table{
                                   {"1", "曹操", "2", "5", "2"},
                                   {"2", "", "1", "0", "0"},  // no ruler: empty name
                               }));
    EXPECT_EQ(page.CellText(2, 0), "");  // past the last row
    EXPECT_EQ(page.CellText(0, 5), "");  // past the last column
}

TEST(NationPage, HeaderClickKeepsRecordOrder)
{
    SPagesFixture f;
    FillSmallSave(f);
    SNationPage page;
    page.Bind(&f.data);
    page.RefreshList();
    page.HeaderClick(2);
    page.HeaderClick(0);
    EXPECT_EQ(ColumnTexts(page, 0), (std::vector<std::string>{"1", "2"}));
}

TEST(NationPage, CountBeyondTheRecordsPresentIsCut)
{
    SPagesFixture f;
    FillSmallSave(f);
    f.data.nationTable.count = 50;  // a damaged count: only two records exist
    SNationPage page;
    page.Bind(&f.data);
    page.RefreshList();
    EXPECT_EQ(page.RowCount(), 2);
}

TEST(NationPage, RepeatedIdShowsEachRecordsOwnRuler)
{
    SPagesFixture f;
    FillSmallSave(f);
    // A damaged file: a third record repeats id 1; the id now finds that record.
    SNationRec& copy = f.AddNation(1, 14);
    copy.cities = {9};
    SNationPage page;
    page.Bind(&f.data);
    page.RefreshList();
    EXPECT_EQ(ColumnTexts(page, 1), (std::vector<std::string>{"曹操", "", "许褚"}));
    EXPECT_EQ(ColumnTexts(page, 2), (std::vector<std::string>{"2", "1", "1"}));
}

}  // namespace
