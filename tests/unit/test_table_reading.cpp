// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the tables spreadsheets save: CSV in its dialects and .xlsx workbooks as other programs
// write them (shared and inline strings, numbers stored as text, rows and cells without
// references), and the faults that make a table unreadable.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "CliRunner.h"
#include "WorkbookFixture.h"
#include "pages/TableSheet.h"
#include "savedata/SaveReader.h"

namespace {

using SCells = std::vector<std::pair<int, std::string>>;

// Flattens a row into (column, text) pairs, so a whole row can be compared in one check.
SCells Cells(const STableRow& row)
{
    SCells cells;
    for (const STableCell& cell : row.cells)
        cells.emplace_back(cell.column, cell.text);
    return cells;
}

bool Read(const std::string& bytes, STableSheet& sheet, std::string& error)
{
    // The same call takes CSV text and zipped workbooks, as the cases below pass both.
    return ReadTableSheet(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sheet, error);
}

TEST(TableReading, CsvDialectsGiveTheSameCellsAndRowNumbers)
{
    // The four texts differ in byte-order mark, separator (comma, semicolon or TAB), line end (CR
    // LF, LF, CR, none at the very end) and blank rows. Each quoted second cell holds a comma,
    // doubled quotes and a line feed.
    const struct {
        std::string what, csv;
    } cases[] = {
        {"the export's own", "\xEF\xBB\xBF编号,姓名\r\n1,\"a,\"\"b\"\"\nc\"\r\n2,x\r\n"},
        {"semicolons and LF", "编号;姓名\n1;\"a,\"\"b\"\"\nc\"\n2;x\n"},
        {"TABs, CR, no last line end", "编号\t姓名\r1\t\"a,\"\"b\"\"\nc\"\r2\tx"},
        {"empty rows before and between", "\r\n编号,姓名\r\n1,\"a,\"\"b\"\"\nc\"\r\n,\r\n2,x\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        STableSheet sheet;
        std::string error;
        ASSERT_TRUE(Read(c.csv, sheet, error)) << error;
        EXPECT_EQ(sheet.titles, (std::vector<std::string>{"编号", "姓名"}));
        ASSERT_EQ(sheet.rows.size(), 2u);
        EXPECT_EQ(Cells(sheet.rows[0]), (SCells{{0, "1"}, {1, "a,\"b\"\nc"}}));
        EXPECT_EQ(Cells(sheet.rows[1]), (SCells{{0, "2"}, {1, "x"}}));
        // As the spreadsheet numbers them: a line break inside quotes starts no row.
        EXPECT_EQ(sheet.rows[1].number - sheet.rows[0].number, c.what.starts_with("empty") ? 2 : 1);
        // The first data row directly follows the title row, wherever the title row lands.
        EXPECT_EQ(sheet.rows[0].number, sheet.titleRow + 1);
    }
}

TEST(TableReading, UnreadableTablesSayWhy)
{
    // Each case must fail with a message holding the given text, in Chinese, and the length cases
    // name the row and column of the cell over 4096 bytes. The inputs are bytes that are not
    // UTF-8, a quote left open from row 2, a text of only a byte-order mark and empty cells, a zip
    // with no workbook parts, and over-long cells, plain, quoted or in a workbook.
    const struct {
        std::string what, bytes, said;
    } cases[] = {
        {"GBK", "\xB1\xE0\xBA\xC5,1\r\n", "UTF-8"},
        {"a quote never closed", "编号,姓名\r\n1,\"ab\r\n2,c\r\n", "第 2 行"},
        {"nothing", "\xEF\xBB\xBF\r\n,,\r\n", "空"},
        {"a zip that is no workbook", std::string("PK\x03\x04", 4) + std::string(40, '\0'), "工作簿"},
        // No cell of a page comes near a few KB: a longer one is refused at once, never gathered.
        {"a cell of ten thousand digits", "编号,武力\r\n1," + std::string(10000, '9') + "\r\n", "第 2 行第 2 列的单元格超过 4096 字节"},
        {"a quoted cell that never ends", "编号,姓名\r\n1,\"" + std::string(10000, 'x'), "第 2 行第 2 列的单元格超过 4096 字节"},
        {"a workbook's shared string", OneSheetWorkbook("s", "<row><c t=\"inlineStr\"><is><t>" + std::string(5000, 'x') + "</t></is></c></row>"),
         "第 1 行第 1 列的单元格超过 4096 字节"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        STableSheet sheet;
        std::string error;
        EXPECT_FALSE(Read(c.bytes, sheet, error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

// The relationships are written the way other tools may write them: rId7 has an absolute target,
// rId2 a target relative to xl/, and the shared strings use a name of their own, strings.xml.
const std::string kRelationships =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/second.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/first.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>)"
    R"(</Relationships>)";

TEST(TableReading, WorkbooksAsOtherProgramsWriteThem)
{
    // Every element name carries the x: prefix. The sheet listed first, 武将, is the one read,
    // although its sheetId is 5 and its relationship comes second.
    const std::string book = Workbook({
        {"xl/workbook.xml",
         R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<x:sheets><x:sheet name="武将" sheetId="5" rel:id="rId2"/><x:sheet name="other" sheetId="1" rel:id="rId7"/></x:sheets></x:workbook>)"},
        {"xl/_rels/workbook.xml.rels", kRelationships},
        {"xl/strings.xml",
         R"(<sst><si><t>编号</t></si><si><r><t>武</t></r><r><rPr/><t>力</t></r><rPh><t>ぶ</t></rPh></si>)"
         R"(<si><t xml:space="preserve"> 张_x000D_三 </t></si></sst>)"},
        {"xl/worksheets/first.xml",
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>)"
         R"(<x:row><x:c t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>1</x:v></x:c><x:c t="inlineStr"><x:is><x:t>姓名</x:t></x:is></x:c></x:row>)"
         R"(<x:row r="4"><x:c r="A4"><x:v>1.0E+1</x:v></x:c><x:c r="B4" t="str"><x:v>90</x:v></x:c><x:c r="C4" t="s"><x:v>2</x:v></x:c></x:row>)"
         R"(<x:row r="3"><x:c r="B3"/><x:c r="A3" t="inlineStr"><x:is><x:t>7</x:t></x:is></x:c><x:c r="C3"><x:v>1500.5</x:v></x:c></x:row>)"
         R"(</x:sheetData></x:worksheet>)"},
        {"xl/worksheets/second.xml", R"(<worksheet><sheetData><row r="1"><c><v>99</v></c></row></sheetData></worksheet>)"},
    });
    STableSheet sheet;
    std::string error;
    ASSERT_TRUE(Read(book, sheet, error)) << error;
    EXPECT_EQ(sheet.name, "武将");
    // Rich-text runs join into one title, and the phonetic rPh text is dropped. The title row's
    // cells carry no references and take columns 0, 1 and 2 in order.
    EXPECT_EQ(sheet.titles, (std::vector<std::string>{"编号", "武力", "姓名"}));
    ASSERT_EQ(sheet.rows.size(), 2u);
    // Rows come out by number, 3 before 4, though the file lists row 4 first. Within row 3 the
    // empty B3 is dropped and A3 sorts ahead of C3.
    EXPECT_EQ(sheet.rows[0].number, 3);
    EXPECT_EQ(Cells(sheet.rows[0]), (SCells{{0, "7"}, {2, "1500.5"}}));
    EXPECT_EQ(sheet.rows[1].number, 4);
    // 1.0E+1 is written as 10, and a number stored as text stays 90. In the shared string, _x000D_
    // becomes CR and the preserved leading and trailing spaces are kept.
    EXPECT_EQ(Cells(sheet.rows[1]), (SCells{{0, "10"}, {1, "90"}, {2, " 张\r三 "}}));
}

TEST(TableReading, DamagedWorkbooksAreRefused)
{
    // The workbook ties sheet s to rId2, which kRelationships points at first.xml, so only the
    // sheet part changes from case to case.
    const std::string workbook = R"(<workbook><sheets><sheet name="s" r:id="rId2"/></sheets></workbook>)";
    const std::string strings = R"(<sst><si><t>编号</t></si></sst>)";
    const struct {
        std::string what, sheet;
    } cases[] = {
        {"a shared string that is not there", R"(<worksheet><sheetData><row><c t="s"><v>1</v></c></row></sheetData></worksheet>)"},
        {"a cell reference past the last column", R"(<worksheet><sheetData><row><c r="XFE1"><v>1</v></c></row></sheetData></worksheet>)"},
        {"a row past the last", R"(<worksheet><sheetData><row r="1048577"><c><v>1</v></c></row></sheetData></worksheet>)"},
        {"broken XML", R"(<worksheet><sheetData><row>)"},
    };
    // Index 1 asks for a second shared string where strings.xml has one. XFE is one column past
    // XFD, the last; 1048577 is one row past the last; and the last case breaks off inside a row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string book = Workbook({{"xl/workbook.xml", workbook},
                                           {"xl/_rels/workbook.xml.rels", kRelationships},
                                           {"xl/strings.xml", strings},
                                           {"xl/worksheets/first.xml", c.sheet}});
        STableSheet sheet;
        std::string error;
        EXPECT_FALSE(Read(book, sheet, error));
        // Each of these is refused with a message about the workbook.
        EXPECT_NE(error.find("工作簿"), std::string::npos) << error;
    }
}

// CSV is read as it comes, in pieces of any size: a piece may end inside a byte-order mark, a
// character, a quoted field, a doubled quote or a CR LF, and the rows (or the fault, where it is
// found) are those of the whole text.
TEST(TableReading, CsvInPiecesReadsAsWhole)
{
    // Each text holds something a split can cut through: a byte-order mark, multi-byte characters,
    // CR LF inside and outside quotes, a blank row, tripled quotes, text after a closing quote, a
    // quote left open at the end, and the byte 0xFF, which no UTF-8 text contains.
    const std::string texts[] = {
        "\xEF\xBB\xBF编号,姓名\r\n1,\"a,\"\"b\"\"\r\nc\"\r\n\r\n2,张三\r\n",
        "编号;姓名\r3;\"\"\"x\"\"\"\r4;\"\"\n",
        "编号\t姓名\n5\t\"quoted\"then\n6\t\"open",
        "编号,姓名\r\n7,\xE5\xBC\xA0\xFF\r\n",
    };
    class SCollect : public STableRowSink {
    public:
        bool Row(STableRow&& row) override
        {
            // Each row becomes its number, a colon, then column=text| for each cell, so row lists
            // compare as plain strings.
            rows.push_back(std::to_string(row.number) + ":");
            for (const STableCell& cell : row.cells)
                rows.back() += std::to_string(cell.column) + "=" + cell.text + "|";
            return true;
        }
        std::vector<std::string> rows;
    };
    // Feeds the text in pieces of the given size and stops at the first Feed that fails. It calls
    // Finish only if every piece went in, and returns whatever rows reached the sink.
    auto readInPieces = [](const std::string& text, size_t piece, std::string& error) {
        SCollect collect;
        SCsvReader reader(collect);
        error.clear();
        bool read = true;
        for (size_t at = 0; read && at < text.size(); at += piece)
            read = reader.Feed(std::string_view(text).substr(at, piece), error);
        if (read)
            reader.Finish(error);
        return collect.rows;
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string wholeError;
        const std::vector<std::string> whole = readInPieces(text, text.size(), wholeError);
        // Read whole, every text must give rows or an error, so no case can pass by reading
        // nothing.
        EXPECT_FALSE(whole.empty() && wholeError.empty());
        // Every piece size is tried, from 1 byte to one short of the whole text.
        for (size_t piece = 1; piece < text.size(); ++piece) {
            std::string error;
            const std::vector<std::string> rows = readInPieces(text, piece, error);
            // A fault ends the reading; the rows before it are of no use then.
            if (wholeError.empty()) {
                EXPECT_EQ(rows, whole) << "pieces of " << piece;
            }
            // The message must be the same however the text was cut.
            EXPECT_EQ(error, wholeError) << "pieces of " << piece;
        }
    }
}

// A number shown as a date (LibreOffice turns a typed 2024-01-01 into one), a truth value and an
// error keep what they are; a formula's cached number is a number.
TEST(TableReading, WorkbookCellsSayWhatTheyHold)
{
    // Custom formats 164 to 168 are a date with escaped hyphens, a number with a quoted suffix, a
    // date behind a locale tag with quoted literals, elapsed hours, and an accounting-style format
    // with a colour section.
    const std::string formats =
        R"(<numFmt numFmtId="164" formatCode="YYYY\-MM\-DD"/><numFmt numFmtId="165" formatCode="0&quot;天&quot;"/>)"
        R"(<numFmt numFmtId="166" formatCode="[$-804]yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/><numFmt numFmtId="167" formatCode="[h]:mm"/>)"
        R"x(<numFmt numFmtId="168" formatCode="#,##0_);[Red]\(#,##0\)"/>)x";
    // Style s picks the xf at that position: s=1 is built-in format 14, s=2 to s=6 are formats 164
    // to 168, and s=7 is built-in 2. s=99 has no xf and reads as a plain number.
    const std::string styles = R"(<xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/>)"
                               R"(<xf numFmtId="166"/><xf numFmtId="167"/><xf numFmtId="168"/><xf numFmtId="2"/>)";
    const struct {
        std::string cell;
        ECellKind kind;
        std::string text;
    } cases[] = {
        {R"(<c s="0"><v>45292</v></c>)", ECellKind::Number, "45292"},
        {R"(<c s="1"><v>45292</v></c>)", ECellKind::Date, "2024-01-01"},
        {R"(<c s="2"><v>45292.5</v></c>)", ECellKind::Date, "2024-01-01 12:00:00"},
        {R"(<c s="3"><v>7</v></c>)", ECellKind::Number, "7"},
        {R"(<c s="4"><v>1</v></c>)", ECellKind::Date, "1899-12-31"},
        {R"(<c s="5"><v>1.5</v></c>)", ECellKind::Date, "1899-12-31 12:00:00"},
        {R"(<c s="6"><v>1234</v></c>)", ECellKind::Number, "1234"},
        {R"(<c s="7"><v>0.5</v></c>)", ECellKind::Number, "0.5"},
        {R"(<c s="99"><v>3</v></c>)", ECellKind::Number, "3"},
        {R"(<c t="b"><v>1</v></c>)", ECellKind::Boolean, "TRUE"},
        {R"(<c t="e"><f>1/0</f><v>#DIV/0!</v></c>)", ECellKind::Error, "#DIV/0!"},
        {R"(<c t="d"><v>2024-01-01T00:00:00</v></c>)", ECellKind::Date, "2024-01-01T00:00:00"},
        {R"(<c><f>A1+1</f><v>91</v></c>)", ECellKind::Number, "91"},
        {R"(<c t="str"><f>A1&amp;""</f><v>90</v></c>)", ECellKind::Text, "90"},
    };
    for (const bool system1904 : {false, true}) {
        // The title row comes first, so case i is sheet row i.
        std::string rows = R"(<row><c t="inlineStr"><is><t>编号</t></is></c></row>)";
        for (const auto& c : cases)
            rows += "<row>" + c.cell + "</row>";
        const std::string book = OneSheetWorkbook("s", rows, styles, formats, system1904 ? R"(date1904="1")" : "");
        STableSheet sheet;
        std::string error;
        ASSERT_TRUE(Read(book, sheet, error)) << error;
        ASSERT_EQ(sheet.rows.size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].cell);
            ASSERT_EQ(sheet.rows[i].cells.size(), 1u);
            EXPECT_EQ(sheet.rows[i].cells[0].kind, cases[i].kind);
            // In the 1904 system serial dates shift, so here only the ISO text from t="d" is
            // checked, plus one shifted serial below.
            if (!system1904 || cases[i].kind != ECellKind::Date || cases[i].text.find('T') != std::string::npos) {
                EXPECT_EQ(sheet.rows[i].cells[0].text, cases[i].text);
            }
        }
        if (system1904) {  // day 45292 of the 1904 system
            EXPECT_EQ(sheet.rows[1].cells[0].text, "2028-01-02");
        }
    }
}

// Files the table reader opens itself: a file named .xlsx that is none, a workbook part beyond the
// limit (a zip bomb), and reading stopped from another thread.
TEST(TableReading, TableFilesThatAreRefusedOrStopped)
{
    const SCliSandbox box;
    // SCount only counts rows and never stops the read.
    class SCount : public STableRowSink {
    public:
        bool Row(STableRow&&) override { return ++rows, true; }
        int rows = 0;
    };
    const std::string csv = "编号,武力\r\n1,90\r\n";
    // The name decides: CSV bytes named .XLSX, in upper case, are taken as a workbook and refused,
    // and so is an empty file. A 65 MB part is over the 64 MB limit.
    const struct {
        std::string what, name, bytes, said;
    } cases[] = {
        {"CSV named .xlsx", "t.XLSX", csv, "不是 .xlsx 工作簿"},
        {"nothing named .xlsx", "e.xlsx", "", "不是 .xlsx 工作簿"},
        {"a part of 65 MB", "bomb.xlsx",
         Workbook({{"xl/workbook.xml", "<workbook/>"}, {"xl/_rels/workbook.xml.rels", std::string(65u << 20, ' ')}}),
         "工作簿中的 xl/_rels/workbook.xml.rels 太大（上限 64 MB）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(box.Path(c.name), c.bytes);
        SCount count;
        SReadError error;
        // No progress is passed here, so nothing can stop the read early.
        EXPECT_FALSE(ReadTableFile(box.Path(c.name).string(), count, nullptr, error));
        // The Chinese message gives the reason and the other message includes the path, and no row
        // reaches the sink before the refusal.
        EXPECT_NE(error.messageZh.find(c.said), std::string::npos) << error.messageZh;
        EXPECT_NE(error.message.find(box.Path(c.name).string()), std::string::npos) << error.message;
        EXPECT_EQ(count.rows, 0);
    }

    WriteFileBytes(box.Path("t.csv"), csv);
    SCount count;
    SReadError error;
    ASSERT_TRUE(ReadTableFile(box.Path("t.csv").string(), count, nullptr, error)) << error.messageZh;
    // The title row counts too, so one title and one data row give 2.
    EXPECT_EQ(count.rows, 2);
    SWorkProgress progress;
    // Cancel set before the call stops the read: it returns false with messageZh left empty, so a
    // stop is not reported as an error.
    progress.cancel = true;
    EXPECT_FALSE(ReadTableFile(box.Path("t.csv").string(), count, &progress, error));
    EXPECT_TRUE(error.messageZh.empty());
}

}  // namespace
