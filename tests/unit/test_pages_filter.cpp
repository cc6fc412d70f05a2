// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "pages/RowFilter.h"

namespace {

using Texts = std::vector<std::string>;

// The ids (column 0) of the rows a page shows.
Texts ShownIds(SPageLogic& page)
{
    Texts ids;
    for (int shown = 0; shown < page.ShownCount(); ++shown)
        ids.push_back(GbkToUtf8(page.CellText(page.PageRow(shown), 0)));
    return ids;
}

// Generals 10 曹操, 11 夏侯惇, 12 张辽 (智力 99), 13 without a name (武力 321) and 14 renamed
// "Xu褚" (体力 1234).
struct SFilterTest : ::testing::Test {
    SPagesFixture f;
    std::unique_ptr<SPageLogic> page = MakePage(PageKind::Generals);

    void SetUp() override
    {
        FillSmallSave(f);
        f.data.generalTable.FindRecord(13).SetWord(0, 321);
        f.data.generalTable.FindRecord(12).SetWord(1, 99);
        f.data.generalTable.FindRecord(14).SetWord(2, 1234);
        f.names.generalNameTxt[14] = Utf8ToGbk("Xu褚");
        page->Bind(&f.data);
        page->RefreshList();
    }
};

TEST_F(SFilterTest, ShowsTheRowsEveryWordFinds)
{
    const struct {
        const char* filter;
        Texts ids;
    } cases[] = {
        {"", {"10", "11", "12", "13", "14"}},  // empty: every row in page order
        {"   ", {"10", "11", "12", "13", "14"}},
        {"夏侯", {"11"}},  // a fragment of a name
        {"辽", {"12"}},
        {"32", {"13"}},                           // a fragment of a number
        {"123", {"14"}},
        {"xu", {"14"}},                           // ASCII letters without regard to case
        {"XU 1234", {"14"}},                      // two words, each in some cell
        {"xu 321", {}},                           // both words must match the same row
        {"99　辽", {"12"}},                        // an ideographic space separates words too
        {"董卓", {}},                             // no match
        {"懿", {}},                               // 懿's bytes span 曹操's two characters: no match
    };
    for (const auto& c : cases) {
        page->SetFilter(c.filter);
        EXPECT_EQ(ShownIds(*page), c.ids) << c.filter;
    }
}

TEST_F(SFilterTest, KeepsTheSortOrderAndFollowsEdits)
{
    page->SetFilter("1");
    page->HeaderClick(4);  // 武力, largest first: 13 (321), then the ties in the sort's own order
    EXPECT_EQ(ShownIds(*page), (Texts{"13", "11", "12", "10", "14"}));
    page->SetFilter("2");
    EXPECT_EQ(ShownIds(*page), (Texts{"13", "12", "14"}));

    f.data.generalTable.FindRecord(10).SetWord(0, 2);
    page->RowsChanged();
    EXPECT_EQ(ShownIds(*page), (Texts{"13", "12", "10", "14"}));
}

TEST(RowFilterTest, LowersOnlyAsciiLettersOutsideDoubleByteCharacters)
{
    // "Ab" then a GBK character whose trail byte is 'A' (0x41): the trail byte stays.
    EXPECT_EQ(LowerAsciiGbk("Ab\x81\x41Z"), "ab\x81\x41z");
    EXPECT_TRUE(RowMatches(std::string("ab\0cd", 5), {"cd", "a"}));
}

}  // namespace
