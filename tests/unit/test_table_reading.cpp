// Reading the tables spreadsheets save: CSV in its dialects and .xlsx workbooks as other programs
// write them (shared and inline strings, numbers stored as text, rows and cells without
// references), and the faults that make a table unreadable.

#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <map>

#include "CliRunner.h"
#include "pages/TableSheet.h"

namespace {

using SCells = std::vector<std::pair<int, std::string>>;

bool Read(const std::string& bytes, STableSheet& sheet, std::string& error)
{
    return ReadTableSheet(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sheet, error);
}

TEST(TableReading, CsvDialectsGiveTheSameCellsAndRowNumbers)
{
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
        EXPECT_EQ(sheet.rows[0].cells, (SCells{{0, "1"}, {1, "a,\"b\"\nc"}}));
        EXPECT_EQ(sheet.rows[1].cells, (SCells{{0, "2"}, {1, "x"}}));
        // As the spreadsheet numbers them: a line break inside quotes starts no row.
        EXPECT_EQ(sheet.rows[1].number - sheet.rows[0].number, c.what.starts_with("empty") ? 2 : 1);
        EXPECT_EQ(sheet.rows[0].number, sheet.titleRow + 1);
    }
}

TEST(TableReading, UnreadableTablesSayWhy)
{
    const struct {
        std::string what, bytes, said;
    } cases[] = {
        {"GBK", "\xB1\xE0\xBA\xC5,1\r\n", "UTF-8"},
        {"a quote never closed", "编号,姓名\r\n1,\"ab\r\n2,c\r\n", "第 2 行"},
        {"nothing", "\xEF\xBB\xBF\r\n,,\r\n", "空"},
        {"a zip that is no workbook", std::string("PK\x03\x04", 4) + std::string(40, '\0'), "工作簿"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        STableSheet sheet;
        std::string error;
        EXPECT_FALSE(Read(c.bytes, sheet, error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

// A workbook put together part by part, as programs other than ours write them.
std::string Workbook(const std::map<std::string, std::string>& parts)
{
    const SCliSandbox box;
    const std::string path = box.Path("book.xlsx").string();
    zipFile zip = zipOpen64(path.c_str(), 0);
    for (const auto& [name, content] : parts) {
        zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return ReadFileText(path);
}

const std::string kRelationships =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/second.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/first.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>)"
    R"(</Relationships>)";

TEST(TableReading, WorkbooksAsOtherProgramsWriteThem)
{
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
    EXPECT_EQ(sheet.titles, (std::vector<std::string>{"编号", "武力", "姓名"}));
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[0].number, 3);
    EXPECT_EQ(sheet.rows[0].cells, (SCells{{0, "7"}, {2, "1500.5"}}));
    EXPECT_EQ(sheet.rows[1].number, 4);
    EXPECT_EQ(sheet.rows[1].cells, (SCells{{0, "10"}, {1, "90"}, {2, " 张\r三 "}}));
}

TEST(TableReading, DamagedWorkbooksAreRefused)
{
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string book = Workbook({{"xl/workbook.xml", workbook},
                                           {"xl/_rels/workbook.xml.rels", kRelationships},
                                           {"xl/strings.xml", strings},
                                           {"xl/worksheets/first.xml", c.sheet}});
        STableSheet sheet;
        std::string error;
        EXPECT_FALSE(Read(book, sheet, error));
        EXPECT_NE(error.find("工作簿"), std::string::npos) << error;
    }
}

}  // namespace
