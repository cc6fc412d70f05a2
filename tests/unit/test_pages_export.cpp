// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unzip.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "DemoData.h"
#include "PagesFixture.h"
#include "pages/SpreadsheetCell.h"

namespace {

// Builds a page of the given kind, binds it to the fixture's data and refreshes it, so the page
// has rows before the test exports or sorts it.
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
    // Each of the five nation columns ends in a tab, including the last one, and each row ends in
    // CrLf. The name is compared as GBK bytes because the export writes cell text as the page
    // holds it. Nation 2 has no ruler, so its second cell is empty and is just a tab.
    const std::string expected = "1\t" + Utf8ToGbk("曹操") + "\t2\t5\t0\t\r\n" + "2\t\t1\t0\t0\t\r\n";
    EXPECT_EQ(ExportPageText(*page), expected);
}

TEST(ExportPageText, EmptyColumnsStillGetTheirTabs)
{
    SPagesFixture f;
    f.AddField(3, 0);
    auto page = BoundPage(f, PageKind::Fields);
    // Nine columns give nine tabs: "3\t", then five empty team cells, "0\t", "0\t", and an empty
    // ruler cell.
    EXPECT_EQ(ExportPageText(*page), "3\t\t\t\t\t\t0\t0\t\t\r\n");
}

TEST(ExportPageText, PageWithoutRowsGivesNothing)
{
    SPagesFixture f;
    FillSmallSave(f);
    // The item page has no rows until a nation is chosen, so the export is empty, with not even a
    // CrLf.
    EXPECT_EQ(ExportPageText(*BoundPage(f, PageKind::Things)), "");
}

TEST(ExportPageText, RowsInTheirSortedOrder)
{
    SPagesFixture f;
    FillSmallSave(f);
    auto page = BoundPage(f, PageKind::Generals);
    // A first header click sorts largest first, so general 14 leads the text.
    page->HeaderClick(0);
    const std::string text = ExportPageText(*page);
    EXPECT_EQ(text.substr(0, 3), "14\t");
    // There are five generals, so there are five line ends, and 26 columns give 26 tabs per row,
    // 130 in all.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 5 * 26);
}

TEST(ExportPageText, LineFeedInsideACellIsWrittenAsCrLf)
{
    SPagesFixture f(FILE_KIND_GENERALS);
    // In a custom-general file, column 1 shows texts[2] as the name. The export must turn the bare
    // line feed into CrLf and still end the cell with a tab, followed by the empty column 2.
    f.AddGeneral(1, 0).texts[2] = "a\nb";
    auto page = BoundPage(f, PageKind::Generals);
    const std::string text = ExportPageText(*page);
    EXPECT_EQ(text.substr(0, 8), "1\ta\r\nb\t\t");
}

// Which cells of a workbook's first sheet hold a number, by (row, column) from 0.
std::map<std::pair<int, int>, bool> NumberCells(const SCliSandbox& box, const std::string& workbook)
{
    // minizip opens archives by path, so the workbook bytes are first written to a file in the
    // sandbox.
    const std::string path = box.Path("page.xlsx").string();
    WriteFileBytes(path, workbook);
    std::string xml;
    unzFile zip = unzOpen64(path.c_str());
    EXPECT_NE(zip, nullptr);
    // If the sheet is missing or cannot be opened, xml stays empty, and the load check below fails
    // the test.
    if (zip && unzLocateFile(zip, "xl/worksheets/sheet1.xml", 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[65536];
        // Reads in 64 KiB chunks until unzReadCurrentFile returns 0 at the end, or a negative
        // value on error.
        for (int n; (n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            xml.append(buffer, static_cast<size_t>(n));
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    std::map<std::pair<int, int>, bool> cells;
    for (const pugi::xpath_node& node : document.select_nodes("/worksheet/sheetData/row/c")) {
        const std::string reference = node.node().attribute("r").value();  // "AB12"
        // The reference is column letters followed by the row number. The letters are read as base
        // 26 with A as 1: "AB12" gives 1*26+2 = 28 and row 12, stored from 0 as (11, 27).
        const size_t digits = reference.find_first_of("0123456789");
        int column = 0, row = 0;
        for (size_t i = 0; i < digits; ++i)
            column = column * 26 + (reference[i] - 'A' + 1);
        std::from_chars(reference.data() + digits, reference.data() + reference.size(), row);
        const std::string type = node.node().attribute("t").value();
        // A cell with no t attribute, or with t="n", is a number. Any other type, such as a shared
        // or inline string, counts as text.
        cells[{row - 1, column - 1}] = type.empty() || type == "n";
    }
    return cells;
}

// Every column of every page whose cells are numbers is written as numbers, 编号 first among
// them; names stay text.
TEST(ExportPageXlsx, EveryNumberColumnOfEveryPageHoldsNumbers)
{
    const SCliSandbox box;
    for (const char* file : {"demo.sav", "generals.sav"}) {
        SDemoFile demo(file);
        for (const PageKind kind : {PageKind::Nations, PageKind::Cities, PageKind::Generals, PageKind::Teams,
                                    PageKind::Fields, PageKind::Things}) {
            SCOPED_TRACE(std::string(file) + " " + PageName(kind));
            auto page = MakePage(kind);
            page->Bind(&demo.data);
            // The item page needs a chosen nation and BuildItemList before it has rows. It takes
            // the id of the second nation record.
            if (kind == PageKind::Things) {
                SetThingPageNation(*page, demo.data.nationTable.records[1].id);
                page->BuildItemList();
            } else {
                page->RefreshList();
            }
            std::string workbook, error;
            ASSERT_TRUE(ExportPageXlsx(*page, PageCaption(kind), workbook, &error)) << error;
            const auto numbers = NumberCells(box, workbook);
            for (int column = 0; column < page->ColumnCount(); ++column) {
                SCOPED_TRACE(page->Columns()[static_cast<size_t>(column)].title);
                // Sheet row 0 holds the column titles, which must always be text.
                EXPECT_FALSE(numbers.at({0, column}));  // the title
                std::vector<int> filled;
                bool allNumbers = true;
                // A column counts as numeric only when every non-empty cell passes IsNumberCell.
                // Empty cells are skipped and are not checked in the sheet.
                for (int row = 0; row < page->RowCount(); ++row) {
                    const std::string text = page->CellText(row, column);
                    if (text.empty())
                        continue;
                    filled.push_back(row);
                    allNumbers = allNumbers && IsNumberCell(text);
                }
                std::vector<bool> written;
                for (const int row : filled)
                    written.push_back(numbers.at({row + 1, column}));
                EXPECT_EQ(written, std::vector<bool>(filled.size(), allNumbers)) << (allNumbers ? "numbers" : "text");
            }
        }
    }
}

}  // namespace

// A cell a spreadsheet would take for a formula gets an apostrophe; numbers stay numbers; taking
// the apostrophe off gives back every text exactly.
TEST(SpreadsheetCell, FormulasBecomeTextNumbersStayAndTheMarkComesOffAgain)
{
    // Text that starts with =, +, -, @, a tab or a CR gets a leading apostrophe. A leading
    // apostrophe is doubled, so the mark can come off without ambiguity. A lone "-" is guarded,
    // but "-5" and "12" stay numbers. A sign or "=" after the first character changes nothing.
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
