// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli export: the bytes of the editor's export for every page, header clicks, --nation.

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "SaveFixtures.h"
#include "pages/PageLogic.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

namespace {

using fixtures::Bytes;

// What the page logic exports for the file, read with the same (empty) tables the tool gets.
std::string ExpectedExport(const SCliSandbox& box, const std::string& file, PageKind kind,
                           const std::vector<int>& clicks, int nation = -1)
{
    // The tables come from the sandbox's tables directory, the one the tool is run with, so names
    // resolve the same way on both sides.
    SNameTables tables(box.TablesDir().string());
    SSaveData data;
    data.context.nameTables = &tables;
    const std::string bytes = ReadFileText(box.Path(file));
    // The bytes are parsed in-process, and the parse must succeed for the comparison below to mean
    // anything.
    EXPECT_TRUE(ReadSaveBytes(data, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false));
    const std::unique_ptr<SPageLogic> page = MakePage(kind);
    page->Bind(&data);
    // The items page lists one nation's treasury, so with a nation it is set and the item list
    // built; every other page is filled by RefreshList.
    if (nation >= 0) {
        SetThingPageNation(*page, nation);
        page->BuildItemList();
    } else {
        page->RefreshList();
    }
    // Clicks are replayed in the given order, one HeaderClick per column, as the tool applies
    // repeated --click options.
    for (int column : clicks)
        page->HeaderClick(column);
    std::string text = ExportPageText(*page);
    return text;
}

// Every test gets a fresh sandbox holding a scenario save and a custom-general file with 5
// generals.
class CliExport : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFileBytes(box.Path("small.sav"), fixtures::SmallSaveBytes());
        WriteFileBytes(box.Path("generals.sav"), fixtures::SmallGeneralsBytes(5));
    }
    SCliSandbox box;
};

TEST_F(CliExport, EveryPageGivesThePageLogicsBytes)
{
    struct SCase {
        std::string page;
        PageKind kind;
        std::string file;
    };
    // Command-line page names differ from the kinds in places: "corps" is the Fields page and
    // "items" the Things page. The custom-general file is checked on generals and nations too;
    // items without a nation give the empty export on both sides.
    const std::vector<SCase> cases = {
        {"nations", PageKind::Nations, "small.sav"}, {"cities", PageKind::Cities, "small.sav"},
        {"generals", PageKind::Generals, "small.sav"}, {"teams", PageKind::Teams, "small.sav"},
        {"corps", PageKind::Fields, "small.sav"},     {"items", PageKind::Things, "small.sav"},
        {"generals", PageKind::Generals, "generals.sav"}, {"nations", PageKind::Nations, "generals.sav"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.page + " of " + c.file);
        const SCliResult result = box.Run({"export", box.Path(c.file).string(), c.page});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, ExpectedExport(box, c.file, c.kind, {}));
    }
}

TEST_F(CliExport, RowsEndWithATabAndCrLf)
{
    const SCliResult result = box.Run({"export", box.Path("small.sav").string(), "nations"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The nations page of small.sav has three rows, the first starting with nation id 1, and every
    // row ends with a tab before CR LF.
    EXPECT_EQ(LineCount(result.out), 3);
    EXPECT_EQ(result.out.substr(0, 2), "1\t");
    EXPECT_EQ(result.out.substr(result.out.size() - 3), "\t\r\n");
}

TEST_F(CliExport, ClicksApplyInOrder)
{
    // Repeated clicks on one column, clicks on two columns, and column 25, the highest the
    // generals page accepts (26 is a usage error below), must each match the page logic byte for
    // byte.
    const std::vector<std::vector<int>> sequences = {{4}, {4, 4}, {4, 4, 4}, {0, 5}, {1, 1, 2}, {25}};
    for (const std::vector<int>& clicks : sequences) {
        std::vector<std::string> args{"export", box.Path("small.sav").string(), "generals"};
        for (int column : clicks) {
            args.push_back("--click");
            args.push_back(std::to_string(column));
        }
        SCOPED_TRACE(testing::PrintToString(clicks));
        const SCliResult result = box.Run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, ExpectedExport(box, "small.sav", PageKind::Generals, clicks));
    }
    // A click on a page that does not sort changes nothing.
    const SCliResult nations = box.Run({"export", box.Path("small.sav").string(), "nations", "--click", "2"});
    // Column 2 is accepted here and the rows stay as they were, while column 5 on the same page is
    // a usage error below.
    EXPECT_EQ(nations.out, ExpectedExport(box, "small.sav", PageKind::Nations, {}));
}

TEST_F(CliExport, TheDescendingClickReordersTheTeams)
{
    const SCliResult plain = box.Run({"export", box.Path("small.sav").string(), "teams"});
    const SCliResult sorted = box.Run({"export", box.Path("small.sav").string(), "teams", "--click", "0"});
    // Ids 31, 32, 70000 (shown as 4464): largest first.
    EXPECT_EQ(plain.out.substr(0, 3), "31\t");
    // Team 70000 shows as 4464, which is 70000 − 65536, the same wrap that puts nation 65537 onto
    // nation 1 further down; sorting column 0 largest first puts 4464 above 31 and 32.
    EXPECT_EQ(sorted.out.substr(0, 5), "4464\t");
}

TEST_F(CliExport, FilterKeepsTheMatchingRowsInTheSortedOrder)
{
    const std::string file = box.Path("small.sav").string();
    const SCliResult sorted = box.Run({"export", file, "teams", "--click", "0"});
    const SCliResult filtered = box.Run({"export", file, "teams", "--click", "0", "--filter", "4464"});
    const SCliResult none = box.Run({"export", file, "teams", "--filter", "no such text"});
    const SCliResult empty = box.Run({"export", file, "teams", "--filter", ""});
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    // Every row of the sorted page that shows 4464 (team 70000), in that order; an empty filter
    // keeps them all.
    std::string expected;
    // Splits the sorted output into rows, each with its CR LF, and keeps those containing 4464;
    // the + 2 relies on every row ending in CR LF, as checked above.
    for (size_t begin = 0; begin < sorted.out.size();) {
        const size_t end = sorted.out.find("\r\n", begin) + 2;
        const std::string row = sorted.out.substr(begin, end - begin);
        if (row.find("4464") != std::string::npos)
            expected += row;
        begin = end;
    }
    // The filter must both keep some rows and drop others, or this test could not tell filtering
    // from copying.
    EXPECT_FALSE(expected.empty());
    EXPECT_LT(expected.size(), sorted.out.size());
    EXPECT_EQ(filtered.out, expected);
    EXPECT_EQ(none.status, 0);
    // A filter that matches nothing still succeeds with exit 0 and no rows.
    EXPECT_EQ(none.out, "");
    // An empty filter gives the same bytes as the plain export with no filter and no click.
    EXPECT_EQ(empty.out, box.Run({"export", file, "teams"}).out);
}

TEST_F(CliExport, TheItemsPageNeedsANation)
{
    const SCliResult without = box.Run({"export", box.Path("small.sav").string(), "items"});
    // Without --nation the items page has no rows, and the tool still succeeds with empty output.
    EXPECT_EQ(without.status, 0);
    EXPECT_EQ(without.out, "");
    const SCliResult with = box.Run({"export", box.Path("small.sav").string(), "items", "--nation", "1"});
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(with.out, ExpectedExport(box, "small.sav", PageKind::Things, {}, 1));
}

// A nation the file does not hold has no treasury to list: a usage error naming the nations there
// are, not rows of zeros.
TEST_F(CliExport, ANationTheFileLacksIsAUsageErrorWithTheNationsItHas)
{
    SSaveData data;
    fixtures::BuildSmallSave(data);
    // Giving record 3 the id 3 makes the nations 1, 2, 3 consecutive, so the error shows them as
    // the range "1 to 3" instead of a list like "1, 2, 7".
    data.nationTable.records[3].id = 3;  // nations 1, 2, 3
    WriteFileBytes(box.Path("three.sav"), fixtures::Serialize(data));
    const struct {
        std::string file, nation, message;
    } cases[] = {
        {"small.sav", "999", "no such nation in " + box.Path("small.sav").string() + " (nations 1, 2, 7)"},
        {"small.sav", "-1", "(nations 1, 2, 7)"},
        {"small.sav", "0", "(nations 1, 2, 7)"},
        {"small.sav", "65537", "(nations 1, 2, 7)"},  // the same id-map entry as nation 1
        {"three.sav", "7", "(nations 1 to 3)"},
        {"generals.sav", "1", "is a custom-general file and has no nations"},
    };
    // Each bad nation (too large, negative, zero, wrapping onto nation 1, missing from a
    // consecutive set, or any nation of a custom-general file) must exit 64 with the file's
    // nations in the message, usage text on stderr and nothing on stdout.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " --nation " + c.nation);
        const SCliResult result = box.Run({"export", box.Path(c.file).string(), "items", "--nation", c.nation});
        EXPECT_EQ(result.status, 64);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("usage:"), std::string::npos);
    }
}

TEST_F(CliExport, WritesOutWhenAsked)
{
    const std::string out = box.Path("cities.txt").string();
    // With -o the export goes to the file and stdout stays empty; the click still orders what is
    // written.
    const SCliResult result = box.Run({"export", box.Path("small.sav").string(), "cities", "-o", out, "--click", "3"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFileText(out), ExpectedExport(box, "small.sav", PageKind::Cities, {3}));
}

// --tables names the directory the names come from; --traditional shows Big5 names simplified.
TEST_F(CliExport, TablesAndTraditionalOptionsReachTheNames)
{
    const std::string luoyang = Utf8ToGbk("洛阳");
    const std::filesystem::path tables = box.Path("named-tables");
    std::filesystem::create_directories(tables);
    // A one-line city table maps city 21 to a GBK name, the line ended by CR LF.
    WriteFileBytes(tables / "city.txt", "21 " + luoyang + "\r\n");
    const std::string save = box.Path("small.sav").string();
    // Only the run pointed at this directory by --tables shows the name; the run without it does
    // not.
    EXPECT_NE(box.RunRaw({"--tables", tables.string(), "export", save, "cities"}).out.find(luoyang), std::string::npos);
    EXPECT_EQ(box.Run({"export", save, "cities"}).out.find(luoyang), std::string::npos);

    const std::string big5 = "\xbc\x42\xb3\xc6";  // 劉備 in the Traditional edition
    const std::string simplified = Utf8ToGbk("刘备");
    SSaveData data;
    fixtures::BuildSmallGenerals(data, 3);
    data.generalTable.FindRecord(1).texts[2] = big5;
    WriteFileBytes(box.Path("big5.sav"), fixtures::Serialize(data));
    const std::string file = box.Path("big5.sav").string();
    // With --traditional before the subcommand, the Big5 name comes out in its simplified GBK
    // form; without it the raw bytes pass through unchanged.
    const SCliResult shown = box.Run({"--traditional", "export", file, "generals"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find(simplified), std::string::npos);
    const SCliResult raw = box.Run({"export", file, "generals"});
    EXPECT_NE(raw.out.find(big5), std::string::npos);
    EXPECT_EQ(raw.out.find(simplified), std::string::npos);
}

TEST_F(CliExport, BadArgumentsAreUsageErrors)
{
    const std::string file = box.Path("small.sav").string();
    const std::vector<std::vector<std::string>> cases = {
        {"export", file, "generals", "--click", "26"}, {"export", file, "nations", "--click", "5"},
        {"export", file, "teams", "--click", "-1"},     {"export", file, "cities", "--click", "two"},
        {"export", file, "cities", "--click"},          {"export", file, "armies"},
        {"export", file, "generals", "--nation", "1"},  {"export", file, "items", "--nation", "x"},
        {"export", file, "cities", "-o"},               {"export", file, "cities", "extra"},
        {"export", file, "cities", "--sort", "1"},      {"export", file, "cities", "--filter"},
    };
    // Each case breaks one rule: a column out of range for its page, a negative or non-numeric
    // column, a missing option value, an unknown page or option, --nation on a page other than
    // items, a non-numeric nation, or an extra argument. Each must exit 64 with usage text and no
    // stdout.
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const SCliResult result = box.Run(args);
        EXPECT_EQ(result.status, 64);
        EXPECT_NE(result.err.find("usage:"), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CliExport, AnUnreadableFileExits2AndWritesNoOut)
{
    const std::string out = box.Path("out.txt").string();
    // A missing input exits 2 with a single error line, and the -o file is never created.
    const SCliResult result = box.Run({"export", box.Path("missing.sav").string(), "cities", "-o", out});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(LineCount(result.err), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace

namespace {

// Rows of fields by RFC 4180 (quoted fields may hold commas, quotes doubled and line breaks).
std::vector<std::vector<std::string>> ReadCsv(const std::string& csv)
{
    // Starts with one row holding one empty field; commas add fields, CR LF starts a row, and the
    // empty row left after the final CR LF is dropped at the end. For a,"b""c" then CR LF the
    // result is one row: a and b"c.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // Taken again on every character because adding a row or a field can move the one referred
        // to before.
        std::string& field = rows.back().back();
        if (quoted) {
            // Inside quotes a doubled quote yields one quote and a single quote closes the
            // quoting; commas and line breaks are kept as text.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
                field += csv[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            // Skips the LF of the CR LF pair; a lone CR or LF is kept as field text.
            ++i;
            rows.emplace_back(1);
        } else {
            field += c;
        }
    }
    // Input not ending in CR LF would lose its last row here; the CSV checked below always ends
    // with CR LF.
    rows.pop_back();  // after the last CR LF
    return rows;
}

// The cells of the text export, as UTF-8.
std::vector<std::vector<std::string>> TextCells(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    // Rows are the lines ended by CR LF; any text after the last CR LF is ignored.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::vector<std::string>& row = rows.emplace_back();
        const std::string line = text.substr(start, end - start);
        // A cell is the text before each tab, so the trailing tab of a row closes its last cell;
        // each cell goes from GBK to UTF-8 to match the CSV.
        for (size_t from = 0, tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            row.push_back(GbkToUtf8(line.substr(from, tab - from)));
    }
    return rows;
}

}  // namespace

// Names a spreadsheet would take for formulas reach it as text; numbers, negative ones too, as
// numbers.
TEST_F(CliExport, CsvNeverHandsASpreadsheetAFormula)
{
    SSaveData data;
    fixtures::BuildSmallGenerals(data, 4);
    data.generalTable.FindRecord(1).texts[2] = "=1+2";
    data.generalTable.FindRecord(2).texts[2] = "=HYPERLINK(\"http://x\",\"y\")";
    data.generalTable.FindRecord(3).texts[2] = "@SUM(A1)";
    data.generalTable.FindRecord(4).texts[2] = "-2+3";
    data.generalTable.FindRecord(4).SetWord(0, -5);  // 武力, column 4
    WriteFileBytes(box.Path("formulas.sav"), fixtures::Serialize(data));

    const SCliResult result = box.Run({"export", box.Path("formulas.sav").string(), "generals", "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    // substr(3) skips the three-byte BOM; the five rows are the title row plus four generals.
    const auto rows = ReadCsv(result.out.substr(3));
    ASSERT_EQ(rows.size(), size_t(5));
    // Names starting with =, @ or - gain a leading apostrophe, so a spreadsheet takes them as
    // text.
    EXPECT_EQ(rows[1][1], "'=1+2");
    EXPECT_EQ(rows[2][1], "'=HYPERLINK(\"http://x\",\"y\")");
    EXPECT_EQ(rows[3][1], "'@SUM(A1)");
    EXPECT_EQ(rows[4][1], "'-2+3");
    // A real number stays as it is, minus sign included, and so does the id in column 0.
    EXPECT_EQ(rows[4][4], "-5");
    EXPECT_EQ(rows[4][0], "4");
}

TEST_F(CliExport, CsvHasABomTitlesAndTheShownCellsQuotedWhereNeeded)
{
    SSaveData data;
    fixtures::BuildSmallGenerals(data, 4);
    data.generalTable.FindRecord(2).texts[2] = Utf8ToGbk("张,三");
    data.generalTable.FindRecord(3).texts[2] = Utf8ToGbk("李\"四\"");
    WriteFileBytes(box.Path("names.sav"), fixtures::Serialize(data));

    // Checked once in file order and once after a click on column 1, the name column.
    for (const std::vector<int>& clicks : {std::vector<int>{}, std::vector<int>{1}}) {
        std::vector<std::string> args{"export", box.Path("names.sav").string(), "generals", "--csv"};
        for (int column : clicks) {
            args.push_back("--click");
            args.push_back(std::to_string(column));
        }
        const SCliResult result = box.Run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string& csv = result.out;
        // These three bytes are the UTF-8 byte order mark.
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
        // A comma forces quotes around the field; quotes inside a field are doubled and the field
        // quoted.
        EXPECT_NE(csv.find(",\"张,三\","), std::string::npos) << csv;
        EXPECT_NE(csv.find(",\"李\"\"四\"\"\","), std::string::npos) << csv;
        // A title row plus four generals, and the file ends in CR LF.
        EXPECT_EQ(LineCount(csv), 5);
        EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");

        // Apart from quoting, the CSV holds the same cells as the text export in UTF-8, with the
        // page's column titles added as the first row.
        std::vector<std::vector<std::string>> expected = TextCells(ExpectedExport(box, "names.sav", PageKind::Generals, clicks));
        std::vector<std::string> titles;
        const std::unique_ptr<SPageLogic> page = MakePage(PageKind::Generals);
        for (const SColumn& column : page->Columns())
            titles.push_back(column.title);
        expected.insert(expected.begin(), titles);
        EXPECT_EQ(ReadCsv(csv.substr(3)), expected);
    }
}
