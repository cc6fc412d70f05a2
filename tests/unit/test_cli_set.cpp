// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli set: one edit from the command line, its changes printed as diff prints them;
// errors write nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "DemoData.h"
#include "savedata/FileBackup.h"
#include "savedata/SaveReader.h"

namespace {

namespace fs = std::filesystem;

// Runs with the demo tables.
SCliResult Cli(const SCliSandbox& box, std::vector<std::string> args)
{
    // The tables option goes first, so every run reads field names from the demo tables, even when
    // the caller's own arguments start with a global option such as --traditional.
    args.insert(args.begin(), {"--tables", SDemoData::TablesDir()});
    return box.RunRaw(args);
}

// A file read with the demo tables.
struct SReadBack {
    // Reads the file at path with the name tables attached through the context. A failed read is
    // only a non-fatal failure carrying the reader's message, so the test goes on with whatever
    // the reader left in data.
    explicit SReadBack(const fs::path& path)
    {
        data.context.nameTables = &tables;
        SReadError error;
        EXPECT_TRUE(ReadSave(data, path.string(), false, &error)) << error.message;
    }
    // Declared before data and pointed to from data.context, so an SReadBack must stay where it
    // was built. An implicit copy would keep pointing at the old object's tables.
    SNameTables tables{SDemoData::TablesDir()};
    SSaveData data;
};

// Word 20 holds the bits of a float, which the 功勋 cases expect. memcpy reinterprets the int32 bits
// as a float without breaking aliasing rules; setting 功勋=1234.5 reads back here as 1234.5f.
float MeritOf(const SGeneralRec& general)
{
    const int32_t bits = general.Word(20);
    float merit = 0;
    std::memcpy(&merit, &bits, sizeof merit);
    return merit;
}

// The pieces of `text` between the separators; a CR before a separator goes with it.
std::vector<std::string> Split(const std::string& text, char separator)
{
    // Each separator found closes one piece, and the text after the last separator is always
    // pushed, so empty text gives one empty piece. A trailing "\n" stays on the last piece:
    // "a\tb\n" gives "a" and "b\n".
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        // The end > start guard keeps an empty piece from reading the character before it. For
        // "a\r\tb" the piece ends at 2, text[1] is '\r', and the length is 1, so the piece is "a";
        // rows split on '\n' lose their CR the same way.
        const size_t length = end - start - (end > start && text[end - 1] == '\r' ? 1 : 0);
        pieces.push_back(text.substr(start, length));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Each test gets fresh copies of demo.sav and generals.sav in its own sandbox. In-place edits then
// change only the copies, and the demo originals stay the reference for "nothing was written".
class CliSet : public testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(SDemoData::File("demo.sav"), box.Path("demo.sav"));
        fs::copy_file(SDemoData::File("generals.sav"), box.Path("generals.sav"));
    }
    // A sandbox file name as the path string that the command line takes.
    std::string File(const std::string& name) const { return box.Path(name).string(); }

    SCliSandbox box;
};

struct SSetCase {
    std::string what;
    std::string file;
    std::vector<std::string> args;  // after FILE; -o out.sav is added
    // Receives the input file read back (unchanged, as the loop checks) and out.sav read back.
    std::function<void(const SSaveData& before, const SSaveData& after)> check;
};

TEST_F(CliSet, EachCaseWritesItsValuesAndPrintsWhatDiffPrints)
{
    const std::vector<SSetCase> cases = {
        {"one field", "demo.sav", {"cities", "7", "金钱=30000"},
         [](const SSaveData&, const SSaveData& after) { EXPECT_EQ(after.cityTable.FindRecord(7).Word(136), 30000); }},
        {"several fields on a range", "demo.sav", {"generals", "1-50", "武力=100", "智力=99"},
         [](const SSaveData& before, const SSaveData& after) {
             // Id 51 is the first general past the range, so the loop shows the range stops at 50
             // and leaves the next record as it was.
             for (int32_t id = 1; id <= 51; ++id) {
                 const bool set = id <= 50;
                 EXPECT_EQ(after.generalTable.FindRecord(id).Word(0), set ? 100 : before.generalTable.FindRecord(id).Word(0));
                 EXPECT_EQ(after.generalTable.FindRecord(id).Word(1), set ? 99 : before.generalTable.FindRecord(id).Word(1));
             }
         }},
        {"ids and ranges, repeated ids once", "demo.sav", {"teams", "3,1-2,2", "位置=12345"},
         [](const SSaveData&, const SSaveData& after) {
             // "3,1-2,2" names ids 1 to 3 with 2 given twice. The loop below also requires set's
             // output to equal diff's, so a repeated id may not print a second line.
             for (int32_t id : {1, 2, 3})
                 EXPECT_EQ(after.teamTable.FindRecord(id).Word(0), 12345);
         }},
        {"--where", "demo.sav", {"cities", "all", "金钱=30000", "--where", "国家=3"},
         [](const SSaveData& before, const SSaveData& after) {
             int matched = 0;
             // Records are indexed directly by id from 1 to count. matched counts the cities whose
             // word 0 is 3, and the EXPECT_GT keeps the filter from passing with no city chosen.
             for (int32_t i = 1; i <= after.cityTable.count; ++i) {
                 const SCityRec& city = after.cityTable.records[static_cast<size_t>(i)];
                 const bool inNation3 = city.Word(0) == 3;
                 matched += inNation3;
                 EXPECT_EQ(city.Word(136), inNation3 ? 30000 : before.cityTable.records[static_cast<size_t>(i)].Word(136));
             }
             EXPECT_GT(matched, 0);
         }},
        {"two --where must both hold", "demo.sav",
         {"--where", "种族=0", "generals", "all", "--where", "性别=0", "忠诚=77"},
         [](const SSaveData& before, const SSaveData& after) {
             // One --where comes before KIND and one after it, and both must hold. Only generals
             // with words 12 and 13 both 0 get 77 in word 18; every other general keeps its old
             // value.
             for (int32_t i = 1; i <= after.generalTable.count; ++i) {
                 const SGeneralRec& g = after.generalTable.records[static_cast<size_t>(i)];
                 const bool chosen = g.Word(13) == 0 && g.Word(12) == 0;
                 EXPECT_EQ(g.Word(18), chosen ? 77 : before.generalTable.records[static_cast<size_t>(i)].Word(18));
             }
         }},
        {"wN, a word without a name, unsigned", "demo.sav", {"generals", "9", "w10=4294967295", "w130=5"},
         [](const SSaveData&, const SSaveData& after) {
             // 4294967295 is taken as an unsigned 32-bit value and stored as that bit pattern, so
             // it reads back as int32 -1. w130 reaches a word that no named field in these cases
             // uses.
             EXPECT_EQ(after.generalTable.FindRecord(9).Word(10), -1);
             EXPECT_EQ(after.generalTable.FindRecord(9).Word(130), 5);
         }},
        {"each named field within what it holds: 头像 from 0, 武力 signed", "demo.sav",
         {"generals", "9", "头像=2147483647", "武力=-5"},
         [](const SSaveData&, const SSaveData& after) {
             // 头像 takes the top of its range 0 to 2147483647, while 武力 takes a negative value.
             EXPECT_EQ(after.generalTable.FindRecord(9).Word(202), 2147483647);
             EXPECT_EQ(after.generalTable.FindRecord(9).Word(0), -5);
         }},
        {"功勋 as float", "demo.sav", {"generals", "2,4", "功勋=1234.5"},
         [](const SSaveData&, const SSaveData& after) {
             // Exact equality holds because 1234.5 is exactly representable as a float.
             EXPECT_EQ(MeritOf(after.generalTable.FindRecord(2)), 1234.5f);
             EXPECT_EQ(MeritOf(after.generalTable.FindRecord(4)), 1234.5f);
         }},
        {"a nation's ruler", "demo.sav", {"nations", "1", "君主=5"},
         [](const SSaveData&, const SSaveData& after) { EXPECT_EQ(after.nationTable.FindRecord(1).Word(4), 5); }},
        {"names in a custom-general file", "generals.sav", {"generals", "3", "姓名=诸葛亮", "字=孔明", "旗号="},
         [](const SSaveData&, const SSaveData& after) {
             // As these assignments show, texts[2] holds 姓名, texts[0] 字 and texts[1] 旗号, all
             // stored in GBK; 旗号= with nothing after it empties that text.
             const SGeneralRec& g = after.generalTable.FindRecord(3);
             EXPECT_EQ(g.texts[2], Utf8ToGbk("诸葛亮"));
             EXPECT_EQ(g.texts[0], Utf8ToGbk("孔明"));
             EXPECT_EQ(g.texts[1], "");
         }},
        {"spaces beside other characters are kept", "generals.sav", {"generals", "3", "姓名= 张 三", "字=孔明\u3000"},
         [](const SSaveData&, const SSaveData& after) {
             // Neither leading nor inner ASCII spaces nor a trailing full-width space (U+3000) are
             // trimmed.
             const SGeneralRec& g = after.generalTable.FindRecord(3);
             EXPECT_EQ(g.texts[2], Utf8ToGbk(" 张 三"));
             EXPECT_EQ(g.texts[0], Utf8ToGbk("孔明\u3000"));
         }},
    };
    // Each case writes out.sav with set and needs status 0, an empty stderr and some output. diff
    // of the input against out.sav must then exit 1 and print exactly what set printed, before the
    // case's own check runs.
    for (const SSetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = File("out.sav");
        std::vector<std::string> args{"set", File(c.file), "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const SCliResult result = Cli(box, args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out, "");
        const SCliResult diff = Cli(box, {"diff", File(c.file), out});
        EXPECT_EQ(diff.status, 1) << diff.err;
        EXPECT_EQ(result.out, diff.out);
        // The input's sandbox copy still matching its demo original shows that -o leaves the input
        // untouched.
        EXPECT_EQ(ReadFileText(File(c.file)), ReadFileText(c.file == "demo.sav" ? SDemoData::File("demo.sav")
                                                                              : SDemoData::File("generals.sav")));
        SReadBack before(File(c.file));
        SReadBack after(out);
        c.check(before.data, after.data);
        // Removed so that each case writes its own out.sav.
        fs::remove(out);
    }
}

TEST_F(CliSet, OneLineNamesTheFieldWithItsOldAndNewValues)
{
    SReadBack before(File("demo.sav"));
    const SCliResult result = Cli(box, {"set", "--dry-run", File("demo.sav"), "cities", "7", "金钱=30000"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The line is kind (singular), id, field, old value and new value, tab-separated and ending in
    // "\n". The old value is read from the file, and --dry-run prints it without writing.
    EXPECT_EQ(result.out, "city\t7\t金钱\t" + std::to_string(before.data.cityTable.FindRecord(7).Word(136)) + "\t30000\n");
}

// What set takes reads back as that same number: in its own line (diff's), and in the page's
// export, as the grid shows it.
TEST_F(CliSet, WhatSetTakesShowsAsThatNumberInDiffAndOnThePage)
{
    // Each case sets record 1. The same digits must appear as the fifth tab field of set's line
    // and in the CSV column titled with the field.
    const struct {
        std::string kind, field, value;
    } cases[] = {
        {"generals", "头像", "2147483647"},
        {"generals", "头像", "0"},
        {"generals", "武力", "-2147483648"},
        {"cities", "金钱", "2147483647"},
        // A float word too, digit by digit, never "1.67772e+07".
        {"generals", "功勋", "16777216"},
        {"generals", "功勋", "-16777216"},
        {"generals", "功勋", "1234568"},
        {"generals", "功勋", "10000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + "=" + c.value);
        const std::string out = File("out.sav");
        const SCliResult set = Cli(box, {"set", File("demo.sav"), "-o", out, c.kind, "1", c.field + "=" + c.value});
        ASSERT_EQ(set.status, 0) << set.err;
        const std::vector<std::string> line = Split(set.out, '\t');
        // Exactly five pieces also means exactly one printed line, since a second line would add
        // more tab-separated pieces. The last piece keeps set's final newline, hence value + "\n"
        // below.
        ASSERT_EQ(line.size(), 5u) << set.out;
        EXPECT_EQ(line[2], c.field);
        EXPECT_EQ(line[4], c.value + "\n");

        const SCliResult csv = Cli(box, {"export", out, c.kind, "--csv"});
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::string> rows = Split(csv.out, '\n');
        ASSERT_GE(rows.size(), 2u);
        const std::vector<std::string> titles = Split(rows[0], ','), first = Split(rows[1], ',');
        // A title that is missing gives column == titles.size(), which the ASSERT_LT below rejects
        // when the row has no more cells than the header.
        const auto column = static_cast<size_t>(std::find(titles.begin(), titles.end(), c.field) - titles.begin());
        ASSERT_LT(column, first.size());
        // Row 1 must be record 1, the one edited.
        EXPECT_EQ(first[0], "1");
        EXPECT_EQ(first[column], c.value);
        fs::remove(out);
    }
}

TEST_F(CliSet, DryRunPrintsWhatDiffOfTheWrittenFilePrintsAndWritesNothing)
{
    // The same change is run once as --dry-run and once in place, with words 18 and 20 and the
    // unnamed w11 changed on every general.
    const std::vector<std::string> change = {"generals", "all", "忠诚=100", "功勋=0.1", "w11=7"};
    std::vector<std::string> dry{"set", "--dry-run", File("demo.sav")};
    dry.insert(dry.end(), change.begin(), change.end());
    const SCliResult preview = Cli(box, dry);
    ASSERT_EQ(preview.status, 0) << preview.err;
    // The dry run must leave the file byte for byte and create no backup.
    EXPECT_EQ(ReadFileText(File("demo.sav")), ReadFileText(SDemoData::File("demo.sav")));
    EXPECT_FALSE(fs::exists(BackupPath(File("demo.sav"))));

    std::vector<std::string> real{"set", File("demo.sav")};
    real.insert(real.end(), change.begin(), change.end());
    const SCliResult done = Cli(box, real);
    ASSERT_EQ(done.status, 0) << done.err;
    // The real run prints exactly the preview, and so does diff of the untouched demo original
    // against the edited copy.
    EXPECT_EQ(done.out, preview.out);
    const SCliResult diff = Cli(box, {"diff", SDemoData::File("demo.sav"), File("demo.sav")});
    EXPECT_EQ(diff.out, preview.out);
    // Over 600 lines, so the preview reports more than a handful of changed fields.
    EXPECT_GT(LineCount(preview.out), 600);
}

TEST_F(CliSet, InPlaceKeepsThePreviousFileAsBak)
{
    const std::string original = ReadFileText(File("demo.sav"));
    const SCliResult result = Cli(box, {"set", File("demo.sav"), "generals", "1", "武力=1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Without -o the previous bytes are kept at BackupPath, and the file itself reads back with
    // the edit.
    EXPECT_EQ(ReadFileText(BackupPath(File("demo.sav"))), original);
    EXPECT_EQ(SReadBack(File("demo.sav")).data.generalTable.FindRecord(1).Word(0), 1);
}

TEST_F(CliSet, NothingToChangePrintsAndWritesNothing)
{
    SReadBack before(File("demo.sav"));
    // The current 武力 of general 1, so the first change sets a field to the value it already holds.
    const std::string strength = std::to_string(before.data.generalTable.FindRecord(1).Word(0));
    const std::vector<std::vector<std::string>> unchanged = {
        {"generals", "1", "武力=" + strength},
        {"cities", "all", "金钱=1", "--where", "国家=999"},
    };
    for (const std::vector<std::string>& change : unchanged) {
        std::vector<std::string> args{"set", File("demo.sav")};
        args.insert(args.end(), change.begin(), change.end());
        const SCliResult result = Cli(box, args);
        EXPECT_EQ(result.status, 0) << result.err;
        // A change that changes nothing prints nothing, returns 0, writes no backup and leaves the
        // file byte for byte.
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(fs::exists(BackupPath(File("demo.sav"))));
        EXPECT_EQ(ReadFileText(File("demo.sav")), ReadFileText(SDemoData::File("demo.sav")));
    }
}

TEST_F(CliSet, TraditionalNamesAreStoredInBig5)
{
    const SCliResult result =
        Cli(box, {"--traditional", "set", File("generals.sav"), "-o", File("out.sav"), "generals", "2", "姓名=刘备"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(SReadBack(File("out.sav")).data.generalTable.FindRecord(2).texts[2], "\xbc\x42\xb3\xc6");  // 劉備
    // The output shows the typed text in quotes.
    EXPECT_NE(result.out.find("\"刘备\""), std::string::npos) << result.out;
}

TEST_F(CliSet, AnUnwritableOutExits2AndPrintsNoChange)
{
    // A folder that does not exist in the sandbox makes this path unwritable.
    const std::string out = box.Path("no-such-dir/out.sav").string();
    const SCliResult result = Cli(box, {"set", File("demo.sav"), "-o", out, "generals", "1", "武力=1"});
    // Status 2, nothing printed as changed, the path named in stderr, and no file created.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(out), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(out));
}

struct SErrorCase {
    std::string what;
    // Status 64 marks a usage error and 2 a failure with a file, as the cases below use them.
    std::vector<std::string> args;  // a name ending in .sav stands for that file of the sandbox
    int status;
    // A substring that stderr must contain.
    std::string message;
    // When set, --traditional is put in front of "set".
    bool traditional = false;
};

TEST_F(CliSet, ErrorsExitWithTheirStatusAndWriteNothing)
{
    // damaged.sav holds only the first 5000 bytes of demo.sav.
    WriteFileBytes(box.Path("damaged.sav"), ReadFileText(File("demo.sav")).substr(0, 5000));
    std::string longName;
    // Twenty-five characters of two GBK bytes each: 50 bytes, one more than the limit of 49 named
    // in the message.
    for (int i = 0; i < 25; ++i)
        longName += "张";  // 50 bytes in GBK
    const std::vector<SErrorCase> cases = {
        {"no assignment", {"demo.sav", "cities", "1"}, 64, "FIELD=VALUE"},
        {"unknown KIND", {"demo.sav", "towns", "1", "金钱=1"}, 64, "unknown KIND towns"},
        {"unknown FIELD", {"demo.sav", "cities", "1", "武力=1"}, 64, "unknown field 武力"},
        {"unknown option", {"demo.sav", "--force", "cities", "1", "金钱=1"}, 64, "--force"},
        {"malformed VALUE", {"demo.sav", "cities", "1", "金钱=12abc"}, 64, "金钱=12abc"},
        {"VALUE beyond 32 bits", {"demo.sav", "cities", "1", "金钱=4294967296"}, 64, "32 bits"},
        {"功勋 not a number", {"demo.sav", "generals", "1", "功勋=inf"}, 64, "decimal number"},
        {"malformed IDS", {"demo.sav", "cities", "1,,2", "金钱=1"}, 64, "malformed IDS"},
        {"backward range", {"demo.sav", "cities", "5-1", "金钱=1"}, 64, "backwards"},
        {"word outside the block", {"demo.sav", "teams", "1", "w21=1"}, 64, "words 0 to 20"},
        {"a field twice", {"demo.sav", "generals", "1", "武力=1", "w0=2"}, 64, "twice"},
        {"malformed --where", {"demo.sav", "cities", "all", "金钱=1", "--where", "国家"}, 64, "--where"},
        {"name too long", {"generals.sav", "generals", "1", "姓名=" + longName}, 64, "at most 49"},
        // Names hold no control characters: they would break the export's rows and diff's lines.
        {"a TAB in a name", {"generals.sav", "generals", "1", "姓名=a\tb"}, 64, "control character U+0009"},
        {"a line feed in a name", {"generals.sav", "generals", "1", "字=a\nb"}, 64, "control character U+000A"},
        {"a CR in a name", {"generals.sav", "generals", "1", "旗号=\r"}, 64, "control character U+000D"},
        // A name of spaces alone reads as none (旗号= with nothing after it still empties one).
        {"a name of spaces", {"generals.sav", "generals", "1", "姓名=   "}, 64, "姓名: the text is only spaces"},
        {"a name of full-width spaces", {"generals.sav", "generals", "1", "字=\u3000"}, 64, "字: the text is only spaces"},
        {"a DEL in a name", {"generals.sav", "generals", "1", "姓名=a\x7f"}, 64, "control character U+007F"},
        {"a control character in --where", {"generals.sav", "generals", "all", "武力=1", "--where", "姓名=\x01"}, 64,
         "U+0001"},
        // A character the code page lacks is named, never stored as '?'.
        {"a character GBK lacks", {"generals.sav", "generals", "1", "姓名=张\xF0\x9F\x98\x80"}, 64,
         "U+1F600 cannot be stored in GBK"},
        {"a character Big5 lacks", {"generals.sav", "generals", "1", "姓名=王堃"}, 64, "U+5803 cannot be stored in Big5",
         true},
        // Named fields hold what the game reads them as: no value wraps around.
        {"a signed field given 2^32 - 1", {"demo.sav", "cities", "1", "金钱=4294967295"}, 64,
         "out of range for 金钱 (-2147483648 to 2147483647)"},
        {"the portrait given -1", {"demo.sav", "generals", "1", "头像=-1"}, 64,
         "out of range for 头像 (0 to 2147483647)"},
        // ... nor shows as another number on the pages: 4294967295 would read -1 there.
        {"the portrait given 2^32 - 1", {"demo.sav", "generals", "1", "头像=4294967295"}, 64,
         "头像=4294967295: out of range for 头像 (0 to 2147483647)"},
        {"the portrait given 2^31", {"demo.sav", "generals", "1", "头像=2147483648"}, 64, "(0 to 2147483647)"},
        {"功勋 past the whole numbers a float keeps", {"demo.sav", "generals", "1", "功勋=16777217"}, 64,
         "out of range for 功勋 (-16777216 to 16777216)"},
        {"功勋 far past them", {"demo.sav", "generals", "1", "功勋=3e9"}, 64, "out of range for 功勋"},
        {"a name in a save file", {"demo.sav", "generals", "1", "姓名=张三"}, 2, "custom-general"},
        {"an id the file lacks", {"demo.sav", "cities", "1,999", "金钱=1"}, 2, "no city 999 in "},
        {"a range past the last id", {"generals.sav", "generals", "30-41", "武力=1"}, 2, "no general 41 in "},
        {"a damaged file", {"damaged.sav", "cities", "1", "金钱=1"}, 2, "damaged.sav"},
        {"a missing file", {"missing.sav", "cities", "1", "金钱=1"}, 2, "missing.sav"},
    };
    const fs::path outPath = box.Path("out.sav");
    for (const SErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every error is tried both with -o and in place, because neither form may write anything.
        for (bool inPlace : {false, true}) {
            std::vector<std::string> args{"set"};
            if (c.traditional)
                args.insert(args.begin(), "--traditional");
            if (!inPlace)
                args.insert(args.end(), {"-o", outPath.string()});
            for (const std::string& arg : c.args)
                args.push_back(arg.ends_with(".sav") ? File(arg) : arg);
            const SCliResult result = Cli(box, args);
            EXPECT_EQ(result.status, c.status) << result.err;
            EXPECT_EQ(result.out, "");
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            // Usage errors also print the usage text, while file errors print exactly one line.
            if (c.status == 64)
                EXPECT_NE(result.err.find("usage:"), std::string::npos);
            else
                EXPECT_EQ(LineCount(result.err), 1) << result.err;
            // After each run there is no out.sav, both sandbox files still match their demo
            // originals, and neither has a backup.
            EXPECT_FALSE(fs::exists(outPath));
            EXPECT_EQ(ReadFileText(File("demo.sav")), ReadFileText(SDemoData::File("demo.sav")));
            EXPECT_EQ(ReadFileText(File("generals.sav")), ReadFileText(SDemoData::File("generals.sav")));
            EXPECT_FALSE(fs::exists(BackupPath(File("demo.sav"))));
            EXPECT_FALSE(fs::exists(BackupPath(File("generals.sav"))));
        }
    }
}

}  // namespace
