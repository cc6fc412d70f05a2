// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli diff: one line per changed field, byte ranges for the kept bytes.

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "SaveFixtures.h"
#include "tables/NameTables.h"

namespace {

using fixtures::Bytes;

// Builds one expected output row of the diff tool: kind, id, field, old value and new value joined
// by tabs and ended by a single LF, the shape every expected string below is made of.
std::string Line(const std::string& kind, const std::string& id, const std::string& field, const std::string& oldValue,
                 const std::string& newValue)
{
    return kind + "\t" + id + "\t" + field + "\t" + oldValue + "\t" + newValue + "\n";
}

TEST(CliDiff, TheSameDataGivesNoLines)
{
    SCliSandbox box;
    WriteFileBytes(box.Path("a.sav"), fixtures::SmallSaveBytes());
    WriteFileBytes(box.Path("b.sav"), fixtures::SmallSaveBytes());
    // Two files with identical bytes must give exit status 0 and nothing on stdout.
    const SCliResult result = box.Run({"diff", box.Path("a.sav").string(), box.Path("b.sav").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST(CliDiff, AnEditedCopyListsEveryChangedField)
{
    SCliSandbox box;
    SSaveData a;
    fixtures::BuildSmallSave(a);
    WriteFileBytes(box.Path("a.sav"), fixtures::Serialize(a));

    SSaveData b;
    fixtures::BuildSmallSave(b);
    // Flipping bytes 100, 101 and 103 while 102 stays the same must come out as two ranges,
    // 100-101 and 103-103, because only neighbouring changed bytes merge into one range.
    b.head[100] ^= 0xFF;
    b.head[101] ^= 0xFF;
    b.head[103] ^= 0xFF;
    SNationRec& nation = b.nationTable.FindRecord(1);
    nation.things.push_back(53);
    SCityRec& city = b.cityTable.FindRecord(21);
    city.SetWord(136, 123456);  // 金钱
    SGeneralRec& general = b.generalTable.FindRecord(13);
    general.SetWord(0, 99);            // 武力
    general.SetWord(130, 0x0F0F0F0F);  // an ability bit set
    // A changed byte inside a word without a name is reported by its offset in the block, as
    // "block byte 41", not as a word.
    general.data[41] ^= 0x01;          // word 10 has no name
    // Only the count changes, yet the diff shows the carried list going from [53,54,70000] to
    // [53,54], so lists are compared as far as their counts reach.
    general.thingCount = 2;
    STeamRec& team = b.teamTable.FindRecord(31);
    team.memberCount = 1;
    team.members = {11, 0, 0, 0, 0};
    b.thingTable.FindRecord(151).kind = 21;
    // The extra tail byte is reported only as a change of length, with the old and new sizes.
    b.tail.push_back('!');
    WriteFileBytes(box.Path("b.sav"), fixtures::Serialize(b));

    // Gives two lowercase hex digits per head byte over the inclusive range from..to, so bytes
    // 100-101 become a four-character string.
    auto hex = [](const SSaveData& d, size_t from, size_t to) {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (size_t i = from; i <= to; ++i)
            text += std::string{digits[d.head[i] >> 4], digits[d.head[i] & 15]};
        return text;
    };
    char bits[16];
    // The tool prints word 130 as 0x plus eight lowercase hex digits, so the old value is
    // formatted the same way here.
    std::snprintf(bits, sizeof bits, "0x%08x", static_cast<uint32_t>(a.generalTable.FindRecord(13).Word(130)));
    // The lines are compared as one string, so their order is fixed too: head, nation, city,
    // general, team, item, tail, and within general 携带物品 before 武力 before the unnamed byte and
    // word.
    const std::string expected =
        Line("head", "-", "bytes 100-101", hex(a, 100, 101), hex(b, 100, 101)) +
        Line("head", "-", "bytes 103-103", hex(a, 103, 103), hex(b, 103, 103)) +
        Line("nation", "1", "国库物品", "[151,152]", "[151,152,53]") +
        Line("city", "21", "金钱", std::to_string(a.cityTable.FindRecord(21).Word(136)), "123456") +
        Line("general", "13", "携带物品", "[53,54,70000]", "[53,54]") +
        Line("general", "13", "武力", std::to_string(a.generalTable.FindRecord(13).Word(0)), "99") +
        Line("general", "13", "block byte 41", std::to_string(a.generalTable.FindRecord(13).data[41]),
             std::to_string(b.generalTable.FindRecord(13).data[41])) +
        Line("general", "13", "word 130", bits, "0x0f0f0f0f") +
        Line("team", "31", "成员", "[11,12]", "[11]") +
        Line("item", "151", "种类", "20", "21") +
        Line("tail", "-", "length", std::to_string(a.tail.size()), std::to_string(b.tail.size()));

    const SCliResult result = box.Run({"diff", box.Path("a.sav").string(), box.Path("b.sav").string()});
    // Any difference makes the tool exit with 1.
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out, expected);
}

TEST(CliDiff, CustomGeneralFilesCompareTextsAndAddedGenerals)
{
    SCliSandbox box;
    SSaveData a;
    fixtures::BuildSmallGenerals(a, 3);
    WriteFileBytes(box.Path("a.sav"), fixtures::Serialize(a));
    SSaveData b;
    fixtures::BuildSmallGenerals(b, 4);
    // Only text 2 of general 1 changes; it is reported under 姓名 as quoted UTF-8 although the file
    // holds GBK.
    b.generalTable.FindRecord(1).texts[2] = Utf8ToGbk("张三");
    WriteFileBytes(box.Path("b.sav"), fixtures::Serialize(b));

    const SCliResult result = box.Run({"diff", box.Path("a.sav").string(), box.Path("b.sav").string()});
    EXPECT_EQ(result.status, 1) << result.err;
    // A different general count comes first, as a count line with id "-", then the changed text,
    // then general 4 reported as absent in a and present in b.
    EXPECT_EQ(result.out, Line("general", "-", "count", "3", "4") +
                              Line("general", "1", "姓名", "\"" + GbkToUtf8(a.generalTable.FindRecord(1).texts[2]) + "\"",
                                   "\"张三\"") +
                              Line("general", "4", "record", "absent", "present"));
}

TEST(CliDiff, FilesOfDifferentKindsOrUnreadableFilesExit2)
{
    SCliSandbox box;
    WriteFileBytes(box.Path("save.sav"), fixtures::SmallSaveBytes());
    WriteFileBytes(box.Path("generals.sav"), fixtures::SmallGeneralsBytes(3));

    // A scenario save and a custom-general file cannot be compared: exit 2, one error line naming
    // the custom-general kind, and nothing on stdout.
    SCliResult result = box.Run({"diff", box.Path("save.sav").string(), box.Path("generals.sav").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(LineCount(result.err), 1);
    EXPECT_NE(result.err.find("custom-general"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");

    // A missing file also exits 2, and the error names that file.
    result = box.Run({"diff", box.Path("save.sav").string(), box.Path("missing.sav").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("missing.sav"), std::string::npos);
}

}  // namespace
