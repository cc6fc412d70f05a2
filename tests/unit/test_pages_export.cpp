#include <gtest/gtest.h>

#include <algorithm>

#include "PagesFixture.h"
#include "pages/SpreadsheetCell.h"

namespace {

std::unique_ptr<SPageLogic> BoundPage(SPagesFixture& f, PageKind kind)
{
    auto page = MakePage(kind);
    page->Bind(&f.data);
    page->RefreshList();
    return page;
}

TEST(ExportPageText, EveryCellFollowedByATabAndCrLfAfterEachRow)
{
    SPagesFixture f;
    FillSmallSave(f);
    auto page = BoundPage(f, PageKind::Nations);
    const std::string expected = "1\t" + Utf8ToGbk("曹操") + "\t2\t5\t0\t\r\n" + "2\t\t1\t0\t0\t\r\n";
    EXPECT_EQ(ExportPageText(*page), expected);
}

TEST(ExportPageText, EmptyColumnsStillGetTheirTabs)
{
    SPagesFixture f;
    f.AddField(3, 0);
    auto page = BoundPage(f, PageKind::Fields);
    EXPECT_EQ(ExportPageText(*page), "3\t\t\t\t\t\t0\t0\t\t\r\n");
}

TEST(ExportPageText, PageWithoutRowsGivesNothing)
{
    SPagesFixture f;
    FillSmallSave(f);
    EXPECT_EQ(ExportPageText(*BoundPage(f, PageKind::Things)), "");
}

TEST(ExportPageText, RowsInTheirSortedOrder)
{
    SPagesFixture f;
    FillSmallSave(f);
    auto page = BoundPage(f, PageKind::Generals);
    page->HeaderClick(0);
    const std::string text = ExportPageText(*page);
    EXPECT_EQ(text.substr(0, 3), "14\t");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 5 * 26);
}

TEST(ExportPageText, LineFeedInsideACellIsWrittenAsCrLf)
{
    SPagesFixture f(FILE_KIND_GENERALS);
    f.AddGeneral(1, 0).texts[2] = "a\nb";
    auto page = BoundPage(f, PageKind::Generals);
    const std::string text = ExportPageText(*page);
    EXPECT_EQ(text.substr(0, 8), "1\ta\r\nb\t\t");
}

}  // namespace

// A cell a spreadsheet would take for a formula gets an apostrophe; numbers stay numbers; taking
// the apostrophe off gives back every text exactly.
TEST(SpreadsheetCell, FormulasBecomeTextNumbersStayAndTheMarkComesOffAgain)
{
    const struct {
        std::string text, written;
    } cases[] = {
        {"=1+2", "'=1+2"},   {"+86", "'+86"},   {"-2+3", "'-2+3"}, {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},     {"\r=1", "'\r=1"}, {"'q", "''q"},     {"-", "'-"},
        {"-5", "-5"},        {"12", "12"},      {"0", "0"},        {"张三", "张三"},
        {"a=b", "a=b"},      {"", ""},          {"未知-3", "未知-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GuardSpreadsheetCell(c.text), c.written);
        EXPECT_EQ(UnguardSpreadsheetCell(GuardSpreadsheetCell(c.text)), c.text);
    }
}
