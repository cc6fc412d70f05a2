// SPDX-License-Identifier: GPL-3.0-or-later
// Display and storage conversions between the Traditional edition's Big5 names and GBK, and the
// UTF-8 <-> GBK helpers for the program's own texts.

#include "tables/NameTables.h"

#include <gtest/gtest.h>

namespace {

// Tables with the Traditional switch on.
class TraditionalOn : public ::testing::Test {
protected:
    void SetUp() override { tables.traditional = true; }
    SNameTables tables;
};

struct NamePair {
    std::string big5;  // Traditional edition bytes
    std::string gbk;   // Simplified display bytes
};

const NamePair kNames[] = {
    {"\xbc\x42\xb3\xc6", "\xc1\xf5\xb1\xb8"},                  // 劉備 / 刘备
    {"\xc3\xf6\xa6\xd0", "\xb9\xd8\xd3\xf0"},                  // 關羽 / 关羽
    {"\xbd\xd1\xb8\xaf\xab\x47", "\xd6\xee\xb8\xf0\xc1\xc1"},  // 諸葛亮 / 诸葛亮
    {"Lv 12 \xbc\x42", "Lv 12 \xc1\xf5"},                      // ASCII passes through
};

TEST(ConversionsOffTest, BothAreIdentities)
{
    SNameTables tables;
    ASSERT_FALSE(tables.traditional);
    const std::string samples[] = {"", kNames[0].big5, kNames[0].gbk, "\xff\x81", std::string("a\0b", 3)};
    for (const std::string& text : samples) {
        EXPECT_EQ(tables.ToSimplified(text), text);
        EXPECT_EQ(tables.ToTraditional(text), text);
    }
}

TEST_F(TraditionalOn, ToSimplifiedTurnsBig5NamesIntoSimplifiedGbk)
{
    for (const NamePair& name : kNames)
        EXPECT_EQ(tables.ToSimplified(name.big5), name.gbk);
    EXPECT_EQ(tables.ToSimplified(""), "");
}

TEST_F(TraditionalOn, ToTraditionalTurnsGbkNamesIntoBig5)
{
    for (const NamePair& name : kNames)
        EXPECT_EQ(tables.ToTraditional(name.gbk), name.big5);
    EXPECT_EQ(tables.ToTraditional(""), "");
}

TEST_F(TraditionalOn, UnmappableCharactersBecomeQuestionMarks)
{
    // A lone lead byte, a lead byte before a space, and a Big5 user-defined code.
    EXPECT_EQ(tables.ToSimplified("a\x81"), "a?");
    EXPECT_EQ(tables.ToSimplified("\xa4 b"), "? b");
    // Cyrillic Я is in GBK but not in Big5.
    EXPECT_EQ(tables.ToTraditional(Utf8ToGbk("Я")), "?");
    EXPECT_EQ(tables.ToTraditional("\x81"), "?");
}

TEST_F(TraditionalOn, DisplayConversionIsNeverLongerThanItsInput)
{
    // Every single byte and every two-byte pair that could start a Big5 character.
    for (int lead = 0; lead < 256; ++lead) {
        const std::string one(1, static_cast<char>(lead));
        ASSERT_LE(tables.ToSimplified(one).size(), 1u) << lead;
        if (lead < 0x81)
            continue;
        for (int trail = 0x40; trail < 256; ++trail) {
            const std::string two{static_cast<char>(lead), static_cast<char>(trail)};
            ASSERT_LE(tables.ToSimplified(two).size(), 2u) << lead << " " << trail;
        }
    }
}

TEST_F(TraditionalOn, ResultsAreCopiesThatOutliveTheNextCall)
{
    const std::string first = tables.ToSimplified(kNames[0].big5);
    const std::string second = tables.ToSimplified(kNames[1].big5);
    EXPECT_EQ(first, kNames[0].gbk);
    EXPECT_EQ(second, kNames[1].gbk);
}

TEST(Utf8GbkTest, RoundTripsChineseAndMarksTheUnmappable)
{
    EXPECT_EQ(Utf8ToGbk("城市"), "\xb3\xc7\xca\xd0");
    EXPECT_EQ(GbkToUtf8("\xb3\xc7\xca\xd0"), "城市");
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk("武将 12")), "武将 12");
    EXPECT_EQ(Utf8ToGbk(""), "");
    EXPECT_EQ(Utf8ToGbk("a😀b"), "a?b");
    EXPECT_EQ(Utf8ToGbk("\xff"), "?");          // not UTF-8
    EXPECT_EQ(GbkToUtf8("x\x81"), "x?");        // truncated GBK character
    EXPECT_EQ(GbkToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
