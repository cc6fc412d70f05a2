// SPDX-License-Identifier: GPL-3.0-or-later
// The text-table loader: field rules, line ends, every table's file, defaults, item categories,
// level thresholds and missing files. Fixtures are GBK files written to a temporary directory.

#include "tables/NameTables.h"
#include "tables/TextLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScratchDirectory.h"

namespace fs = std::filesystem;

namespace {

// GBK bytes of a few names used below.
std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

// Owns a scratch directory for the length of one test and writes fixture files into it as raw
// bytes.
class TempTableDir {
public:
    // Binary mode keeps "\r\n" and GBK bytes exactly as given. The unnamed stream is flushed and
    // closed at the end of the statement, so the file is complete before the loader reads it.
    void Write(const std::string& fileName, const std::string& bytes) const
    {
        std::ofstream(path_ / fileName, std::ios::binary) << bytes;
    }
    std::string Path() const { return path_.string(); }
    // Gives a full path even for a file that was never written, for the missing-file cases.
    std::string FilePath(const std::string& fileName) const { return (path_ / fileName).string(); }

private:
    SScratchDirectory scratch_{"tables-test"};
    // path_ is a reference into scratch_, so it must be declared after scratch_; members are built
    // in declaration order, and the other order would bind to an object not yet constructed.
    const fs::path& path_ = scratch_.Path();
};

// n is the 1-based field wanted. value is that returned field read as a number, so "name" gives 0
// and "7\tname" gives 7.
struct FieldCase {
    std::string line;
    int n;
    std::string field;
    int32_t value;
};

TEST(GetFieldTest, FollowsTheSpaceRunRules)
{
    const std::string sword = G("剑");
    // Big5 許 is A5 5C and GBK 丂 is 81 40: trail bytes in the ASCII range must not split a field.
    const std::string big5Xu = "\xa5\x5c";
    const std::string gbkTrail40 = "\x81\x40";
    // Fields are split only on runs of ASCII spaces, and only outside a two-byte character.
    const FieldCase cases[] = {
        {"12 name third", 1, "12", 12},
        {"12 name third", 2, "name", 0},
        {"12 name third", 3, "third", 0},
        {"12 name third", 4, "third", 0},          // fewer fields: the last one
        {"12 name ", 2, "name", 0},                // trailing space
        {"12 name ", 3, "", 0},                    // ... makes the last field empty
        {"12", 2, "12", 12},                       // only the number
        {"  12 name", 1, "", 0},                   // leading spaces: empty field 1
        {"  12 name", 2, "12", 12},
        {"  12 name", 3, "name", 0},
        {"12   name", 2, "name", 0},               // a run of spaces is one separator
        {"", 1, "", 0},
        {"", 3, "", 0},
        {"7\tname x", 1, "7\tname", 7},            // a tab is part of the field
        {"5 " + sword + " " + sword, 3, sword, 0},
        {"3 " + big5Xu + big5Xu + " x", 2, big5Xu + big5Xu, 0},
        {"3 " + gbkTrail40 + "y z", 2, gbkTrail40 + "y", 0},
        {"-4 x", 1, "-4", -4},
        {"12 a", 0, "12", 12},                     // n below 1 reads field 1
    };
    for (const FieldCase& c : cases) {
        // Starting at -999 makes a call that never writes the out-parameter fail every case,
        // including the ones that expect 0.
        int32_t value = -999;
        EXPECT_EQ(GetField(c.line, c.n, value), c.field) << "line '" << c.line << "' n=" << c.n;
        EXPECT_EQ(value, c.value) << "line '" << c.line << "' n=" << c.n;
        // The overload without the out-parameter must pick the same field.
        EXPECT_EQ(GetField(c.line, c.n), c.field);
    }
}

// Leading whitespace and one sign are skipped, then digits are read up to the first non-digit.
// Values past the int32 bounds clamp instead of wrapping: "2147483648" gives INT32_MAX. An
// embedded NUL ends the digits like any other non-digit, so "5\0" "7" gives 5.
TEST(AtoiBytesTest, FollowsTheCLibraryRuleAndSaturates)
{
    const std::pair<std::string, int32_t> cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {" \t\r\n+42x", 42},
        {"-17", -17},
        {"12a3", 12},
        {"- 5", 0},
        {"+-5", 0},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MAX},
        {"-99999999999999999999999", INT32_MIN},
        {"99999999999999999999999", INT32_MAX},
        {std::string("5\0" "7", 3), 5},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(AtoiBytes(text), value) << "'" << text << "'";
}

// Only LF ends a line, and a CR directly before it is dropped. A final line end adds no empty
// line, while each blank line between two ends is kept.
TEST(ForEachLineTest, SplitsOnLfAndCrLf)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},   // a lone CR stays in the line
        {"a\r", {"a\r"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        // The callback gets a view into the text, so each line is copied into its own string
        // before the next call.
        ForEachLineOf(text, [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, expected) << "text '" << text << "'";
    }
}

TEST(ForEachLineTest, MissingFileIsReportedAndReadsNothing)
{
    TempTableDir dir;
    bool called = false;
    // A file that can't be opened gives false, and the callback is never run.
    EXPECT_FALSE(ForEachLine(dir.FilePath("absent.txt"), [&](std::string_view) { called = true; }));
    EXPECT_FALSE(called);
}

TEST(JoinPathTest, JoinsWithOneSlash)
{
    // One separator is added unless the base already ends with one.
    EXPECT_EQ(JoinPath("/a/b", "city.txt"), "/a/b/city.txt");
    EXPECT_EQ(JoinPath("/a/b/", "city.txt"), "/a/b/city.txt");
    // An empty base gives the file name alone, not a leading separator.
    EXPECT_EQ(JoinPath("", "city.txt"), "city.txt");
}

TEST(NameTablesTest, EmptyInstanceHasEveryTableAtItsCapacity)
{
    const SNameTables tables;
    const std::pair<const std::vector<std::string>*, int> sizes[] = {
        {&tables.generalTxt, 2000},    {&tables.generalNameTxt, 2000}, {&tables.thingTxt, 1000},
        {&tables.bfMagicTxt, 1000},    {&tables.sfMagicTxt, 1000},     {&tables.genSkillTxt, 100},
        {&tables.cityTxt, 400},        {&tables.armyGroupSkillTxt, 100}, {&tables.armySkillTxt, 100},
        {&tables.superAtkTxt, 700},    {&tables.soldierTxt, 200},      {&tables.formatTxt, 20},
        {&tables.titleTxt, 300},       {&tables.resIdTxt, 400},
    };
    // The 14 tables total 9320 entries, so the item type names, the custom general names and the
    // two extra strings must come to 512 for the sum to reach 9832.
    size_t strings = tables.itemTypeNames.size() + tables.customGeneralNames.size() + 2;
    for (const auto& [table, capacity] : sizes) {
        EXPECT_EQ(table->size(), static_cast<size_t>(capacity));
        for (const std::string& entry : *table)
            EXPECT_TRUE(entry.empty());
        strings += table->size();
    }
    EXPECT_EQ(strings, 9832u);
    EXPECT_EQ(tables.levelThresholds, std::vector<int32_t>(100, 0));
    EXPECT_EQ(tables.itemCategories, std::vector<int32_t>(1000, 0));
}

TEST(NameTablesTest, EveryFileFillsItsOwnTable)
{
    using Table = std::vector<std::string> SNameTables::*;
    // Each file gets the line "19 <its own name>". A file loaded into the wrong table would leave
    // another file's name, or nothing, at index 19.
    const std::pair<std::string, Table> files[] = {
        {"city.txt", &SNameTables::cityTxt},
        {"general.txt", &SNameTables::generalTxt},
        {"GeneralName.txt", &SNameTables::generalNameTxt},
        {"ArmyGroupSkill.txt", &SNameTables::armyGroupSkillTxt},
        {"ArmySkill.txt", &SNameTables::armySkillTxt},
        {"SuperAtk.txt", &SNameTables::superAtkTxt},
        {"BFMagic.txt", &SNameTables::bfMagicTxt},
        {"SFMagic.txt", &SNameTables::sfMagicTxt},
        {"Soldier.txt", &SNameTables::soldierTxt},
        {"GenSkill.txt", &SNameTables::genSkillTxt},
        {"Format.txt", &SNameTables::formatTxt},
        {"Title.txt", &SNameTables::titleTxt},
        {"ResID.txt", &SNameTables::resIdTxt},
        {"thing.txt", &SNameTables::thingTxt},
    };
    TempTableDir dir;
    for (const auto& [fileName, table] : files)
        dir.Write(fileName, "19 " + fileName + "\r\n");
    // The event file's "3" must land at 203 without also writing index 3.
    dir.Write("ResIDEvent.txt", "3 event\n");

    const SNameTables tables(dir.Path());
    for (const auto& [fileName, table] : files)
        EXPECT_EQ((tables.*table)[19], fileName);
    EXPECT_EQ(tables.resIdTxt[203], "event");
    EXPECT_EQ(tables.resIdTxt[3], "");
}

TEST(NameTablesTest, CityLinesFollowTheFieldRulesAndDefaultsFillTheRest)
{
    TempTableDir dir;
    const std::string luoyang = G("洛阳");
    // "15" has one field, so field 2 falls back to "15". "  16 lead" has an empty field 1, which
    // reads as 0. -1, 400 and the huge number are dropped: 99999999999 saturates to INT32_MAX, far
    // past the 400 entries.
    dir.Write("city.txt",
              "7 " + luoyang + "\r\n"
              "12 first\n"
              "12 second\n"             // a later line wins
              "13 name third\n"
              "14 name \n"
              "15\n"
              "  16 lead\n"             // field 1 empty: stored under 0
              "-1 negative\n"
              "400 beyond\n"
              "99999999999 huge\n"
              "399 last");              // no final line end
    const SNameTables tables(dir.Path());
    EXPECT_EQ(tables.cityTxt[7], luoyang);
    EXPECT_EQ(tables.cityTxt[12], "second");
    EXPECT_EQ(tables.cityTxt[13], "name");
    EXPECT_EQ(tables.cityTxt[14], "name");
    EXPECT_EQ(tables.cityTxt[15], "15");
    EXPECT_EQ(tables.cityTxt[0], "16");
    EXPECT_EQ(tables.cityTxt[399], "last");
    // Entries the file leaves empty get "城市" plus their index up to 301. Entries 302 and above
    // stay empty, as 398 shows.
    EXPECT_EQ(tables.cityTxt[1], G("城市1"));
    EXPECT_EQ(tables.cityTxt[8], G("城市8"));
    EXPECT_EQ(tables.cityTxt[301], G("城市301"));
    EXPECT_EQ(tables.cityTxt[302], "");
    EXPECT_EQ(tables.cityTxt[398], "");
}

TEST(NameTablesTest, MissingFilesLeaveEmptyTablesExceptDefaultNames)
{
    // Nothing is written, so only the built-in defaults and fixed names can show.
    TempTableDir dir;  // empty
    const SNameTables tables(dir.Path());
    // Index 0 is never given a default name, in either table.
    EXPECT_EQ(tables.cityTxt[0], "");
    EXPECT_EQ(tables.cityTxt[1], "\xb3\xc7\xca\xd0" "1");  // 城市1
    EXPECT_EQ(tables.cityTxt[301], G("城市301"));
    EXPECT_EQ(tables.cityTxt[302], "");
    EXPECT_EQ(tables.generalTxt[0], "");
    EXPECT_EQ(tables.generalTxt[1], "\xce\xe4\xbd\xab" "1");  // 武将1
    EXPECT_EQ(tables.generalTxt[1999], G("武将1999"));
    EXPECT_EQ(tables.generalNameTxt[1], "");
    EXPECT_EQ(tables.thingTxt[1], "");
    EXPECT_EQ(tables.resIdTxt[1], "");
    EXPECT_EQ(tables.itemCategories, std::vector<int32_t>(1000, 0));
    EXPECT_EQ(tables.levelThresholds, std::vector<int32_t>(100, 0));
    // The item type names are filled even when no file is found.
    EXPECT_EQ(tables.itemTypeNames[9], G("消耗品"));
}

TEST(NameTablesTest, LoadNameTableDefaultsOnlyWithAPrefix)
{
    TempTableDir dir;
    dir.Write("x.txt", "2 two\n");
    SNameTables tables;
    // An empty prefix writes no default names, so only the file's own entry 2 is filled.
    tables.LoadNameTable(dir.FilePath("x.txt"), tables.titleTxt, 0, 5, "");
    EXPECT_EQ(tables.titleTxt[1], "");
    EXPECT_EQ(tables.titleTxt[2], "two");
    tables.LoadNameTable(dir.FilePath("missing.txt"), tables.formatTxt, 0, 50, "F");
    EXPECT_EQ(tables.formatTxt[19], "F19");  // defaults stop at the table's end
}

// ResID.txt writes directly into all 400 entries. Event indices must lie in 0..199 and are stored
// 200 higher: 3 lands at 203 and 199 at 399. Event 200 and -1 are rejected rather than reaching
// 400 or 199, and ResID's own 400 is dropped as past the end.
TEST(NameTablesTest, ResIdEventGoesAboveTwoHundredAndStaysInside)
{
    TempTableDir dir;
    // ResID.txt addresses the whole table; only the event file is held below its upper half.
    dir.Write("ResID.txt", "3 base\n199 top\n250 upper\n400 outside\n");
    dir.Write("ResIDEvent.txt", "3 event\n199 eventTop\n200 outside\n-1 outside\n");
    const SNameTables tables(dir.Path());
    EXPECT_EQ(tables.resIdTxt[3], "base");
    EXPECT_EQ(tables.resIdTxt[199], "top");
    EXPECT_EQ(tables.resIdTxt[203], "event");
    EXPECT_EQ(tables.resIdTxt[399], "eventTop");
    EXPECT_EQ(tables.resIdTxt[250], "upper");
    EXPECT_EQ(tables.resIdTxt[200], "");
}

TEST(NameTablesTest, ThingTypesGiveItemCategories)
{
    TempTableDir dir;
    const std::string sword = G("青釭剑"), horse = G("赤兔马");
    // Field 3 is the item's type. 剑, 扇, 大刀, 枪 and 弓 give 1, 坐骑 gives 2, 道具 3, 配方 4 and 消耗品 5. Any
    // other text gives 10, including 全部, "剑x" and an empty field. "8 lonely" has no field 3, so
    // its last field "lonely" is used and also gives 10. Kinds absent from the file stay 0, and
    // kind 1000 is past the table.
    dir.Write("thing.txt",
              "5 " + sword + " " + G("剑") + "\n"
              "6 " + horse + " " + G("坐骑") + "\r\n"
              "7 book other\n"
              "8 lonely\n"
              "1 a " + G("扇") + "\n2 b " + G("大刀") + "\n3 c " + G("枪") + "\n4 d " + G("弓") + "\n"
              "10 e " + G("道具") + "\n11 f " + G("配方") + "\n12 g " + G("消耗品") + "\n"
              "13 h " + G("全部") + "\n"
              "14 i " + G("剑") + "x\n"
              "15 j \n"              // empty type
              "1000 outside " + G("剑") + "\n");
    const SNameTables tables(dir.Path());
    EXPECT_EQ(tables.thingTxt[5], sword);
    EXPECT_EQ(tables.thingTxt[6], horse);
    EXPECT_EQ(tables.thingTxt[8], "lonely");
    const std::pair<int, int32_t> categories[] = {
        {5, 1}, {6, 2}, {7, 10}, {8, 10}, {9, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
        {10, 3}, {11, 4}, {12, 5}, {13, 10}, {14, 10}, {15, 10}, {999, 0},
    };
    for (const auto& [kind, category] : categories)
        EXPECT_EQ(tables.itemCategories[kind], category) << "kind " << kind;
}

TEST(NameTablesTest, LevelTableTakesTheGivenField)
{
    TempTableDir dir;
    // "100 9" and "-1 9" fall outside the 100 entries and are dropped. "x 5" reads as index 0 and
    // sets it to 5.
    dir.Write("GenLV.txt", "1 0\r\n2 100\r\n3 300 extra\n100 9\n-1 9\nx 5\n");
    const SNameTables tables(dir.Path());
    EXPECT_EQ(tables.levelThresholds[1], 0);
    EXPECT_EQ(tables.levelThresholds[2], 100);
    EXPECT_EQ(tables.levelThresholds[3], 300);
    EXPECT_EQ(tables.levelThresholds[0], 5);  // "x" reads as 0
    EXPECT_EQ(tables.levelThresholds[99], 0);

    SNameTables other;
    other.levelThresholds[4] = 44;
    // The third argument is the field that holds the threshold.
    other.LoadLevelTable(dir.FilePath("missing.txt"), other.levelThresholds, 2);
    EXPECT_EQ(other.levelThresholds[4], 44);  // a missing file changes nothing
    other.LoadLevelTable(dir.FilePath("GenLV.txt"), other.levelThresholds, 3);
    EXPECT_EQ(other.levelThresholds[3], 0);   // "extra"
    EXPECT_EQ(other.levelThresholds[2], 100); // the last field stands in for a missing one
}

TEST(NameTablesTest, LoadingLeavesTheCurrentDirectoryAlone)
{
    TempTableDir dir;
    dir.Write("city.txt", "1 one\n");
    // The tables must be read through full paths, with no change of working directory while
    // loading.
    const fs::path before = fs::current_path();
    const SNameTables tables(dir.Path());
    EXPECT_EQ(tables.cityTxt[1], "one");
    EXPECT_EQ(fs::current_path(), before);
}

TEST(NameTablesTest, ExecutableDirectoryIsWhereThisProgramLives)
{
    // The tests are built into the same folder as the programs.
    EXPECT_EQ(fs::canonical(ExecutableDirectory()), fs::canonical(TARNEDIT_BIN_DIR));
}

// A program finds the tables in its own folder, else in the one above it (the Windows zip unpacked
// into the game's folder puts the programs in a folder of their own there), and no further.
TEST(NameTablesTest, TablesAreFoundBesideTheProgramOrOneFolderUp)
{
    TempTableDir game;
    game.Write("city.txt", "1 one\n");
    // With only city.txt written, the game folder counts as holding the tables.
    const fs::path unpacked = fs::path(game.Path()) / "TarnEdit-1.0-windows-x64";
    const fs::path deeper = unpacked / "bin";
    fs::create_directories(deeper);
    EXPECT_EQ(FindTablesNear(game.Path()), game.Path());
    EXPECT_EQ(FindTablesNear(unpacked.string()), game.Path());
    // A trailing separator must not make the folder count as its own parent.
    EXPECT_EQ(FindTablesNear((unpacked / "").string()), game.Path());  // with a separator at the end
    // Two levels below the tables, the search gives up and returns an empty string.
    EXPECT_EQ(FindTablesNear(deeper.string()), "");
}

}  // namespace
