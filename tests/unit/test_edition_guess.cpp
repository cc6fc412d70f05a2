// SPDX-License-Identifier: GPL-3.0-or-later
// The edition a file's own names come from: the other 繁体版 setting is suggested when it reads
// them as common characters and the current one does not, never on too little to tell.

#include <gtest/gtest.h>

#include "DemoData.h"
#include "savedata/EditionGuess.h"

namespace {

// The file's names as the Traditional edition stores them (Big5).
void StoreNamesAsBig5(SSaveData& data)
{
    auto& generals = data.generalTable;
    for (int32_t i = 1; i <= generals.count; ++i)
        for (std::string& text : generals.records[static_cast<size_t>(i)].texts)
            if (!text.empty())
                text = StoreTypedText(GbkToUtf8(text), true).bytes;
}

}  // namespace

TEST(EditionGuess, CountsTheCommonCharactersOfEachCodePage)
{
    const std::string zhangSan = fixtures::kZhangSan;                                         // 张三 in GBK
    const std::string big5ZhangSan = StoreTypedText("\xE5\xBC\xB5\xE4\xB8\x89", true).bytes;  // 張三
    const struct {
        std::vector<std::string> names;
        bool big5;
        size_t characters, common;
    } cases[] = {
        {{zhangSan}, false, 2, 2},
        {{big5ZhangSan}, true, 2, 2},
        {{"Cao Cao", "-1"}, false, 0, 0},          // ASCII tells nothing
        {{std::string("\xB2")}, false, 1, 0},      // a lead byte cut off
        {{std::string("\x81\x40")}, false, 1, 0},  // GBK, but no GB2312 character
        {{std::string("\x81\x40")}, true, 1, 0},   // a byte no Big5 character starts with, then '@'
        {{std::string("\xC7\xA1")}, true, 1, 0},   // Big5's unassigned rows
    };
    for (const auto& c : cases) {
        const SCharacterCount count = CountCommonCharacters(c.names, c.big5);
        EXPECT_EQ(count.characters, c.characters) << c.names.front();
        EXPECT_EQ(count.common, c.common) << c.names.front();
    }
}

TEST(EditionGuess, SuggestsTheSettingTheNamesReadWellUnder)
{
    SDemoFile simplified("generals.sav");
    SDemoFile traditional("generals.sav");
    ASSERT_TRUE(simplified.loaded && traditional.loaded);
    StoreNamesAsBig5(traditional.data);
    ASSERT_FALSE(StoredNames(simplified.data).empty());

    for (const bool on : {false, true}) {
        simplified.tables.traditional = on;
        traditional.tables.traditional = on;
        EXPECT_EQ(SuggestedTraditional(simplified.data), on ? std::optional<bool>(false) : std::nullopt) << on;
        EXPECT_EQ(SuggestedTraditional(traditional.data), on ? std::nullopt : std::optional<bool>(true)) << on;
    }
}

TEST(EditionGuess, ReadsTheNamesOfPlayerMadeGeneralsInASave)
{
    SDemoFile save("demo.sav");
    ASSERT_TRUE(save.loaded);
    EXPECT_FALSE(StoredNames(save.data).empty());
    save.tables.traditional = true;
    EXPECT_EQ(SuggestedTraditional(save.data), std::optional<bool>(false));
    save.tables.traditional = false;
    EXPECT_EQ(SuggestedTraditional(save.data), std::nullopt);
}

TEST(EditionGuess, TooLittleToTellSuggestsNothing)
{
    SNameTables tables;
    tables.traditional = true;
    SSaveData data;
    data.context.nameTables = &tables;
    fixtures::BuildSmallGenerals(data, 3);
    for (int32_t i = 1; i <= data.generalTable.count; ++i)
        data.generalTable.records[static_cast<size_t>(i)].texts = {"", "", "Zhang"};
    EXPECT_EQ(SuggestedTraditional(data), std::nullopt);
    data.generalTable.records[1].texts[2] = fixtures::kZi;  // one character
    EXPECT_EQ(SuggestedTraditional(data), std::nullopt);
}
