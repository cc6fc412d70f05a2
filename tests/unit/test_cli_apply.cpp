// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli export --xlsx and apply: a page out to a spreadsheet and its changed cells back in,
// as one edit printed as diff prints it; whatever cannot come back is listed and nothing is written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "DemoData.h"
#include "WorkbookFixture.h"
#include "pages/PageLogic.h"
#include "savedata/FileBackup.h"

namespace {

namespace fs = std::filesystem;

// Drives the command-line tool in a sandbox that holds copies of the demo saves. Each test writes
// a table, runs apply (often after export, or before diff), then checks the exit status, the
// printed lines and whether the save changed. Cli puts --tables and the demo tables directory in
// front of every argument list. Csv builds tables in the export's own dialect, and SShownPage
// reads a page as the editor shows it, so tests can copy or bump real values. The CliApply fixture
// copies the saves in before each test, and ExpectUntouched compares them afterwards with the
// shipped ones.
SCliResult Cli(const SCliSandbox& box, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--tables", SDemoData::TablesDir()});
    return box.RunRaw(args);
}

// A CSV the way the export writes it: a byte-order mark, commas, CR LF.
std::string Csv(const std::vector<std::vector<std::string>>& rows)
{
    // Cells are joined as given, never quoted or escaped, so a caller that wants a quoted cell
    // puts the quotes inside it. For {{"编号","金钱"},{"7","30000"}} this yields the mark, 编号,金钱, CR
    // LF, 7,30000, CR LF, which is exactly the first entry of the dialects test.
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c)
            csv += (c ? "," : "") + row[c];
        csv += "\r\n";
    }
    return csv;
}

// The cells of a page of a demo file as the editor shows them (UTF-8), by record id and title.
struct SShownPage {
    // The page is bound to the loaded data and its list refreshed here, so rows can be read as
    // soon as the object exists.
    SShownPage(const std::string& file, PageKind kind) : demo(file), page(MakePage(kind))
    {
        page->Bind(&demo.data);
        page->RefreshList();
    }
    // Cells come from the page as GBK and are turned to UTF-8 so they can be compared with, and
    // written into, the UTF-8 tables these tests build.
    std::string Cell(int row, int column) { return GbkToUtf8(page->CellText(row, column)); }
    // Used to find a column's index by its title, compared with the test's UTF-8 literals as they
    // stand.
    std::string Title(int column) const { return page->Columns()[static_cast<size_t>(column)].title; }

    // Declared before page: members are built in declaration order, so demo already holds its data
    // when the constructor binds page to it.
    SDemoFile demo;
    std::unique_ptr<SPageLogic> page;
};

class CliApply : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets fresh copies, and the originals under SDemoData stay as the reference
        // ExpectUntouched compares with.
        for (const char* name : {"demo.sav", "generals.sav"})
            fs::copy_file(SDemoData::File(name), box.Path(name));
    }
    std::string File(const std::string& name) const { return box.Path(name).string(); }
    // Writes the bytes exactly, so tests can hand over GBK text, NUL bytes or a zip, and returns
    // the sandbox path for the command line.
    std::string Table(const std::string& name, const std::string& content) const
    {
        WriteFileBytes(box.Path(name), content);
        return File(name);
    }
    // Both checks are needed: an apply that rewrote the same bytes would pass the first but leave
    // a backup behind.
    void ExpectUntouched(const std::string& name) const
    {
        EXPECT_EQ(ReadFileText(File(name)), ReadFileText(SDemoData::File(name)));
        EXPECT_FALSE(fs::exists(BackupPath(File(name))));
    }

    SCliSandbox box;
};

TEST_F(CliApply, AnExportedPageAppliedUnchangedChangesNothing)
{
    const struct {
        std::string file, page;
        std::vector<std::string> extra;
    } pages[] = {{"demo.sav", "nations", {}},     {"demo.sav", "cities", {}}, {"demo.sav", "generals", {}},
                 {"demo.sav", "teams", {}},       {"demo.sav", "corps", {}},  {"demo.sav", "items", {"--nation", "3"}},
                 {"generals.sav", "generals", {}}};
    // Every page goes through both export formats; the items page gets --nation 3 on export and on
    // apply alike, so both commands see the same rows.
    for (const auto& page : pages) {
        for (const std::string format : {"csv", "xlsx"}) {
            SCOPED_TRACE(page.file + " " + page.page + " " + format);
            const std::string table = File(page.page + "." + format);
            std::vector<std::string> exportArgs{"export", File(page.file), page.page, "--" + format, "-o", table};
            exportArgs.insert(exportArgs.end(), page.extra.begin(), page.extra.end());
            ASSERT_EQ(Cli(box, exportArgs).status, 0);
            std::vector<std::string> applyArgs{"apply", File(page.file), table};
            applyArgs.insert(applyArgs.end(), page.extra.begin(), page.extra.end());
            const SCliResult result = Cli(box, applyArgs);
            EXPECT_EQ(result.status, 0) << result.err;
            // Nothing on either stream: an unchanged table prints no change lines and no warnings.
            EXPECT_EQ(result.out + result.err, "");
            ExpectUntouched(page.file);
        }
    }
}

// One cell changed in every editable column of a page: the file gets exactly those fields, and
// apply prints what diff of the two files prints.
TEST_F(CliApply, OneChangeInEachEditableColumnWritesExactlyThoseFields)
{
    const struct {
        std::string file;
        PageKind kind;
        std::string kindName;
        std::vector<std::string> editable;
    } pages[] = {
        {"demo.sav", PageKind::Cities, "city", {"人口", "民心", "金钱", "防御", "开发", "预备兵"}},
        {"demo.sav", PageKind::Generals, "general",
         {"武力", "智力", "体力", "最大体力", "技力", "最大技力", "义理", "相性", "士气", "忠诚", "功勋", "初始体力",
          "初始技力", "isEvent", "头像", "造型"}},
        {"generals.sav", PageKind::Generals, "general", {"武力", "功勋", "姓名"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file + " " + page.kindName);
        SShownPage shown(page.file, page.kind);
        // The table holds the id column 编号 plus one column per editable title. columns maps each
        // title to its index in the shown page, and the size assert catches a title missing from
        // the page or found twice.
        std::vector<std::vector<std::string>> rows{{"编号"}};
        std::vector<int> columns;
        for (const std::string& title : page.editable) {
            rows[0].push_back(title);
            for (int c = 0; c < shown.page->ColumnCount(); ++c)
                if (shown.Title(c) == title)
                    columns.push_back(c);
        }
        ASSERT_EQ(columns.size(), page.editable.size());
        // Row k changes column k of the k-th record, in reverse record order (any order matches).
        std::multimap<std::string, std::string> expected;  // id -> field
        for (size_t k = 0; k < columns.size(); ++k) {
            // Rows run backwards: with the six city columns, k = 0 edits shown row 5 and k = 5
            // edits row 0, so each record appears once and changes a different field.
            const int row = static_cast<int>(columns.size() - 1 - k);
            std::vector<std::string> cells{shown.Cell(row, 0)};
            for (size_t c = 0; c < columns.size(); ++c) {
                std::string cell = shown.Cell(row, columns[c]);
                // A name gets a prefix so it stays non-empty and differs, isEvent flips between 0
                // and 1, and any other value rises by one (80 becomes 81). Every other cell is
                // copied as shown, so it counts as no change.
                if (c == k)
                    cell = page.editable[c] == "姓名"    ? "诸葛" + cell
                           : page.editable[c] == "isEvent" ? std::string(cell == "0" ? "1" : "0")
                                                           : std::to_string(std::atoll(cell.c_str()) + 1);
                cells.push_back(cell);
            }
            rows.push_back(cells);
            expected.emplace(shown.Cell(row, 0), page.editable[k]);
        }
        const std::string out = File("out.sav");
        // -o writes the result elsewhere, so the original stays the pristine side for diff and
        // ExpectUntouched.
        const SCliResult result = Cli(box, {"apply", File(page.file), Table("changes.csv", Csv(rows)), "-o", out});
        ASSERT_EQ(result.status, 0) << result.err;
        const SCliResult diff = Cli(box, {"diff", File(page.file), out});
        EXPECT_EQ(result.out, diff.out);
        std::multimap<std::string, std::string> written;
        std::istringstream lines(diff.out);
        // Each diff line starts with kind, id and field split by whitespace; rest takes the old
        // and new values, which are not checked here.
        for (std::string kind, id, field, rest; lines >> kind >> id >> field && std::getline(lines, rest);) {
            EXPECT_EQ(kind, page.kindName);
            written.emplace(id, field);
        }
        // Comparing multimaps proves one write per changed cell and none besides, whatever order
        // diff prints them in.
        EXPECT_EQ(written, expected);
        ExpectUntouched(page.file);
        // Removed so the next page's apply writes out.sav afresh.
        fs::remove(out);
    }
}

TEST_F(CliApply, WritesInPlaceAfterKeepingABackup)
{
    // Record 7's 金钱 becomes 30000. Without -o the save itself is replaced, after its old bytes are
    // kept in the backup checked below.
    const SCliResult result = Cli(box, {"apply", File("demo.sav"), Table("t.csv", Csv({{"编号", "金钱"}, {"7", "30000"}}))});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("city\t7\t金钱\t")) << result.out;
    EXPECT_EQ(ReadFileText(BackupPath(File("demo.sav"))), ReadFileText(SDemoData::File("demo.sav")));
    // diff of the shipped demo against the rewritten copy must print exactly what apply printed.
    const SCliResult diff = Cli(box, {"diff", SDemoData::File("demo.sav"), File("demo.sav")});
    EXPECT_EQ(diff.out, result.out);

    // --dry-run prints the same and writes nothing.
    fs::copy_file(SDemoData::File("demo.sav"), box.Path("fresh.sav"));
    // t.csv is still in the sandbox from the first run; fresh.sav stands in the place of the
    // already changed demo.sav.
    const SCliResult dry = Cli(box, {"apply", "--dry-run", File("fresh.sav"), File("t.csv")});
    EXPECT_EQ(dry.out, result.out);
    EXPECT_EQ(ReadFileText(File("fresh.sav")), ReadFileText(SDemoData::File("demo.sav")));
}

// The same change as spreadsheets save it in their several ways.
TEST_F(CliApply, ReadsTheCsvDialectsSpreadsheetsWrite)
{
    const std::string dialects[] = {
        "\xEF\xBB\xBF编号,金钱\r\n7,30000\r\n",  // the export's own
        "编号;金钱\n7;30000\n",                  // no mark, semicolons, LF
        "编号\t金钱\r\n\"7\"\t\"30000\"",        // TAB, quoted, no final line end
        "\r\n编号,金钱\r\n,\r\n7,30000\r\n\r\n", // empty rows around
        "金钱,编号\r30000,7\r",                  // columns in another order, CR alone
        " 编号 , 金钱\r\n7, 30000 \r\n",          // spaces around titles and values
    };
    std::string expected;
    for (const std::string& dialect : dialects) {
        const SCliResult result = Cli(box, {"apply", "--dry-run", File("demo.sav"), Table("t.csv", dialect)});
        EXPECT_EQ(result.status, 0) << dialect << result.err;
        // The first dialect's output becomes the reference, and every later dialect must print the
        // same.
        if (expected.empty())
            expected = result.out;
        EXPECT_EQ(result.out, expected) << dialect;
    }
    // One line: the single change to record 7, whichever dialect carried it.
    EXPECT_EQ(LineCount(expected), 1);
}

TEST_F(CliApply, RefusedCellsAreListedAndNothingIsWritten)
{
    SShownPage generals("demo.sav", PageKind::Generals);
    // Column 4 of the first record is copied where 武力 must stay unchanged, so only the cell under
    // test can be refused.
    const std::string strength = generals.Cell(0, 4);
    const struct {
        std::string what, file, table, listed;
    } cases[] = {
        {"a computed column", "demo.sav", Csv({{"编号", "姓名", "君主"}, {"1", generals.Cell(0, 1), "曹操"}}),
         "行 2 / 列 君主 / "},
        {"a name in a save", "demo.sav", Csv({{"编号", "姓名"}, {"1", "张三"}}), "行 2 / 列 姓名 / "},
        {"a count", "demo.sav", Csv({{"编号", "城市数"}, {"1", "99"}}), "行 2 / 列 城市数 / "},
        {"an unknown id", "demo.sav", Csv({{"编号", "武力"}, {"9999", "1"}}), "行 2 / 列 编号 / 文件中没有编号为 9999 的记录"},
        {"an id twice", "demo.sav", Csv({{"编号", "武力"}, {"1", "1"}, {"1", "2"}}), "行 3 / 列 编号 / "},
        {"no id", "demo.sav", Csv({{"编号", "武力"}, {"", "1"}}), "行 2 / 列 编号 / "},
        {"an unknown title", "demo.sav", Csv({{"编号", "武力", "备注"}, {"1", strength, "x"}}), "行 1 / 列 备注 / "},
        {"below the range", "demo.sav", Csv({{"编号", "头像"}, {"1", "-1"}}), "行 2 / 列 头像 / -1 超出范围（0 到 2147483647）"},
        {"above the range the page shows", "demo.sav", Csv({{"编号", "头像"}, {"1", "4294967295"}}),
         "行 2 / 列 头像 / 4294967295 超出范围（0 到 2147483647）"},
        {"above int32", "demo.sav", Csv({{"编号", "金钱"}, {"1", "2147483648"}}), "行 2 / 列 金钱 / "},
        {"a float's whole numbers", "demo.sav", Csv({{"编号", "功勋"}, {"1", "20000000"}}), "行 2 / 列 功勋 / 20000000 超出范围"},
        {"not a number", "demo.sav", Csv({{"编号", "武力"}, {"1", "abc"}}), "行 2 / 列 武力 / “abc”不是整数"},
        {"a fraction", "demo.sav", Csv({{"编号", "武力"}, {"1", "1.5"}}), "行 2 / 列 武力 / “1.5”不是整数"},
        {"a deleted value", "demo.sav", Csv({{"编号", "武力"}, {"1", ""}}), "行 2 / 列 武力 / "},
        {"a quoted line break in a name", "generals.sav", Csv({{"编号", "姓名"}, {"1", "\"张\n三\""}}),
         "行 2 / 列 姓名 / 姓名中有换行符"},
        {"a TAB in a name", "generals.sav", Csv({{"编号", "姓名"}, {"1", "张\t三"}}), "行 2 / 列 姓名 / 姓名中有制表符"},
        {"a name GBK cannot hold", "generals.sav", Csv({{"编号", "姓名"}, {"1", "张😀"}}), "“😀”（U+1F600）无法保存"},
        {"a name over 49 bytes", "generals.sav",
         Csv({{"编号", "姓名"}, {"1", "一二三四五六七八九十一二三四五六七八九十一二三四五"}}), "保存后占 50 字节"},
        {"an empty name", "generals.sav", Csv({{"编号", "姓名"}, {"1", ""}}), "行 2 / 列 姓名 / 名字不能为空"},
        {"a title given twice", "demo.sav", Csv({{"编号", "武力", "武力"}, {"1", strength, strength}}),
         "行 1 / 列 武力 / 重复的列标题"},
        // A value is quoted with its controls shown, cut to 40 characters.
        {"a NUL in a cell", "demo.sav", Csv({{"编号", "武力"}, {"1", std::string("9\0x", 3)}}), "“9␀x”不是整数"},
        {"a long value", "demo.sav", Csv({{"编号", "武力"}, {"1", std::string(4000, '7') + "x"}}),
         "“" + std::string(40, '7') + "…”不是整数\n"},
        {"a name of spaces", "generals.sav", Csv({{"编号", "姓名"}, {"1", "\"   \""}}), "行 2 / 列 姓名 / "},
        {"a name of full-width spaces", "generals.sav", Csv({{"编号", "姓名"}, {"1", "\u3000\u3000"}}),
         "行 2 / 列 姓名 / 姓名只有空格"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites t.csv. listed is searched as part of stderr, so a message may carry
        // more text around it.
        const SCliResult result = Cli(box, {"apply", File(c.file), Table("t.csv", c.table)});
        // Status 64 and nothing on stdout: a refused table prints no change lines.
        EXPECT_EQ(result.status, 64);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.listed), std::string::npos) << result.err;
        ExpectUntouched(c.file);
    }

    // Every refused cell is listed, a good change beside them is not made.
    const SCliResult several =
        Cli(box, {"apply", File("demo.sav"), Table("t.csv", Csv({{"编号", "武力", "君主"}, {"1", "abc", "曹操"}, {"2", "77", ""}, {"9999", "1", ""}}))});
    // Three refusals: abc under 武力 and 曹操 under 君主 on row 2, and the unknown id 9999 on row 4. Row
    // 3's 77 is valid but is not written, and the blank 君主 cells add none, as the count shows.
    EXPECT_EQ(several.status, 64);
    EXPECT_NE(several.err.find("3 处修改不能导入"), std::string::npos) << several.err;
    // Four lines: the count line plus one per refusal.
    EXPECT_EQ(LineCount(several.err), 4) << several.err;
    ExpectUntouched("demo.sav");
}

TEST_F(CliApply, TablesThatCannotBeReadOrPlacedAreErrors)
{
    const struct {
        std::string what, table;
        int status;
    } cases[] = {
        {"not UTF-8", Utf8ToGbk("编号,武力\r\n1,1\r\n"), 2},
        {"an open quote", "编号,武力\r\n1,\"1\r\n", 2},
        {"a damaged workbook", "PK\x03\x04 not really a zip", 2},
        {"empty", "", 2},
        {"no 编号 column", Csv({{"武力"}, {"1"}}), 64},
        {"a cell of ten million digits", Csv({{"编号", "武力"}, {"1", std::string(10'000'000, '9')}}), 2},
        {"titles that several pages have", Csv({{"编号", "君主"}, {"1", "x"}}), 64},  // the last: see below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Unreadable tables exit 2 and tables that are read but cannot be placed exit 64. Either
        // way the message is one line under 400 bytes, so the ten-million-digit cell is not echoed
        // whole.
        const SCliResult result = Cli(box, {"apply", File("demo.sav"), Table("t.csv", c.table)});
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(LineCount(result.err), 1) << result.err;
        EXPECT_LT(result.err.size(), 400u);
        ExpectUntouched("demo.sav");
    }
    // CSV bytes under a .xlsx name are read as a workbook because of the name, and fail with
    // status 2 and the file named.
    const SCliResult named = Cli(box, {"apply", File("demo.sav"), Table("t.xlsx", Csv({{"编号", "武力"}, {"1", "1"}}))});
    EXPECT_EQ(named.status, 2);
    EXPECT_NE(named.err.find("t.xlsx: 不是 .xlsx 工作簿"), std::string::npos) << named.err;
    // --page settles which page the titles mean.
    const SCliResult placed = Cli(box, {"apply", File("demo.sav"), File("t.csv"), "--page", "cities"});
    EXPECT_EQ(placed.status, 64);
    EXPECT_NE(placed.err.find("行 2 / 列 君主"), std::string::npos) << placed.err;
}

TEST_F(CliApply, TheExportsFormulaGuardIsTakenOff)
{
    // General 3's name now begins with a minus. The table below carries it behind a leading
    // apostrophe, the form the test name ties to the export's formula guard.
    ASSERT_EQ(Cli(box, {"set", File("generals.sav"), "generals", "3", "姓名=-张三"}).status, 0);
    const std::string before = ReadFileText(File("generals.sav"));
    const SCliResult result = Cli(box, {"apply", File("generals.sav"), Table("t.csv", Csv({{"编号", "姓名"}, {"3", "'-张三"}}))});
    EXPECT_EQ(result.status, 0) << result.err;
    // Empty output and unchanged bytes show the apostrophe was taken off and not read as part of
    // the name.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFileText(File("generals.sav")), before);
}

// With LibreOffice installed: an exported CSV converted to a workbook and back by it applies as
// unchanged, both ways.
TEST_F(CliApply, LibreOfficeRoundTripsApplyUnchanged)
{
    // Skipped, not failed, when soffice is not on the PATH.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; the round trip through it is not tried";
    const std::string csv = File("generals.csv");
    ASSERT_EQ(Cli(box, {"export", File("demo.sav"), "generals", "--csv", "-o", csv}).status, 0);
    const std::string dir = box.Path("lo").string();
    fs::create_directories(dir + "/back");
    // HOME points inside the sandbox so LibreOffice keeps its user profile there rather than in
    // the real home.
    const std::string toXlsx = "HOME='" + dir + "' soffice --headless --infilter=CSV:44,34,76,1 "
                               "--convert-to xlsx --outdir '" + dir + "' '" + csv + "' >/dev/null 2>&1";
    const std::string toCsv = "HOME='" + dir + "' soffice --headless --convert-to "
                              "'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir '" + dir + "/back' '" + dir +
                              "/generals.xlsx' >/dev/null 2>&1";
    ASSERT_EQ(std::system(toXlsx.c_str()), 0);
    ASSERT_EQ(std::system(toCsv.c_str()), 0);
    // Both the workbook and the CSV converted back from it must apply as no change.
    for (const std::string& table : {dir + "/generals.xlsx", dir + "/back/generals.csv"}) {
        const SCliResult result = Cli(box, {"apply", File("demo.sav"), table});
        EXPECT_EQ(result.status, 0) << table << result.err;
        EXPECT_EQ(result.out, "");
    }
    ExpectUntouched("demo.sav");
}

// At most the first 50 refusals are listed, then how many more there are.
TEST_F(CliApply, ManyRefusalsAreCounted)
{
    std::vector<std::vector<std::string>> rows{{"编号", "武力"}};
    for (int id = 1; id <= 60; ++id)
        rows.push_back({std::to_string(id), "x"});
    const SCliResult result = Cli(box, {"apply", File("demo.sav"), Table("t.csv", Csv(rows))});
    EXPECT_EQ(result.status, 64);
    EXPECT_NE(result.err.find("60 处修改不能导入"), std::string::npos) << result.err;
    // 1 + 50 + 1: the count line, the first 50 refusals, and one line for the 10 more.
    EXPECT_EQ(LineCount(result.err), 1 + 50 + 1) << result.err;
    // Row 51 holds id 50, the last one listed, since row 1 holds the titles.
    EXPECT_NE(result.err.find("行 51 / 列 武力"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("另有 10 处"), std::string::npos) << result.err;
    ExpectUntouched("demo.sav");
}

// A workbook's date, truth value or error is no number, whatever it is stored as; a formula's
// cached number is the number the player sees.
TEST_F(CliApply, WorkbookDatesTruthValuesAndErrorsAreRefused)
{
    SShownPage generals("demo.sav", PageKind::Generals);
    const std::string titles = R"(<row><c t="inlineStr"><is><t>编号</t></is></c><c t="inlineStr"><is><t>武力</t></is></c></row>)";
    const struct {
        std::string what, cell, listed;
    } cases[] = {
        {"a date", R"(<c s="1"><v>45292</v></c>)", "行 2 / 列 武力 / 日期（2024-01-01）不是数字"},
        {"a truth value", R"(<c t="b"><v>1</v></c>)", "行 2 / 列 武力 / 逻辑值（TRUE）不是数字"},
        {"an error", R"(<c t="e"><v>#N/A</v></c>)", "行 2 / 列 武力 / 错误值（#N/A）不是数字"},
        {"a date as the id", R"(<c s="1"><v>1</v></c>)", "行 2 / 列 编号 / 日期"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the last case puts the odd cell under 编号; the others put id 1 first and the odd
        // cell under 武力.
        const bool idCell = c.what.ends_with("id");
        const std::string row = "<row>" + (idCell ? c.cell : R"(<c><v>1</v></c>)") +
                                (idCell ? R"(<c><v>1</v></c>)" : c.cell) + "</row>";
        // The style list makes s="1" refer to the second format, the one the date cases rely on;
        // cells without s use the first.
        const std::string book = OneSheetWorkbook("武将", titles + row, R"(<xf numFmtId="0"/><xf numFmtId="14"/>)");
        const SCliResult result = Cli(box, {"apply", File("demo.sav"), Table("t.xlsx", book)});
        EXPECT_EQ(result.status, 64);
        EXPECT_NE(result.err.find(c.listed), std::string::npos) << result.err;
        ExpectUntouched("demo.sav");
    }
    const int strength = std::atoi(generals.Cell(0, 4).c_str());
    // The cell has both a formula and a cached value of strength + 1. The dry run must report the
    // change from strength to that cached number.
    const std::string formula = "<row><c><v>1</v></c><c><f>B9+1</f><v>" + std::to_string(strength + 1) + "</v></c></row>";
    const SCliResult result =
        Cli(box, {"apply", "--dry-run", File("demo.sav"), Table("t.xlsx", OneSheetWorkbook("武将", titles + formula))});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "general\t1\t武力\t" + std::to_string(strength) + "\t" + std::to_string(strength + 1) + "\n");
}

// A custom-general file's names exported with the Traditional switch one way and applied with it
// the other would be garbled: the table is refused and the message says which way it was made.
TEST_F(CliApply, ATableOfTheOtherEditionIsRefused)
{
    const struct {
        std::vector<std::string> exportSwitch, applySwitch;
        std::string said;
    } cases[] = {
        {{"--traditional"}, {}, "表格中的名字是“繁体版”开启时导出的，现在“繁体版”关闭，导入会把名字改乱。请加上 --traditional 再导入。"},
        {{}, {"--traditional"}, "表格中的名字是“繁体版”关闭时导出的，现在“繁体版”开启，导入会把名字改乱。请去掉 --traditional 再导入。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        std::vector<std::string> exportArgs = c.exportSwitch;
        for (const char* arg : {"export", "", "generals", "--csv", "-o", ""})
            exportArgs.push_back(arg);
        // With the switch first, the save path sits five from the end and the output path is last;
        // the placeholders are filled once the switch count is known.
        exportArgs[exportArgs.size() - 5] = File("generals.sav");
        exportArgs.back() = File("g.csv");
        ASSERT_EQ(Cli(box, exportArgs).status, 0);
        std::vector<std::string> applyArgs = c.applySwitch;
        for (const std::string& arg : {std::string("apply"), File("generals.sav"), File("g.csv")})
            applyArgs.push_back(arg);
        const SCliResult result = Cli(box, applyArgs);
        EXPECT_EQ(result.status, 64);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        // Besides the edition message, the refused names are counted, 40 for this file.
        EXPECT_NE(result.err.find("40 处修改不能导入"), std::string::npos) << result.err;
        ExpectUntouched("generals.sav");
    }
}

}  // namespace
