// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "PagesFixture.h"
#include "pages/GeneralPage.h"
#include "savedata/FloatWordText.h"

namespace {

using Texts = std::vector<std::string>;

// General 10 with a value in every column; 11 with the edge readings; 12 with nothing set.
void FillGenerals(SPagesFixture& f)
{
    FillSmallSave(f);
    f.names.levelThresholds[1] = 100;
    f.names.levelThresholds[2] = 300;
    f.names.levelThresholds[3] = 1000;
    f.names.titleTxt[5] = Utf8ToGbk("丞相");
    f.names.superAtkTxt[3] = Utf8ToGbk("突击");
    f.names.thingTxt[20] = Utf8ToGbk("倚天剑");
    f.names.thingTxt[21] = Utf8ToGbk("绝影");
    f.names.thingTxt[22] = Utf8ToGbk("兵书");
    f.names.itemCategories[20] = 1;
    f.names.itemCategories[21] = 2;
    f.names.itemCategories[22] = 3;

    SGeneralRec& cao = f.data.generalTable.FindRecord(10);
    const int words[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 213, 214, 9, 202, 203};
    for (int w : words)
        cao.SetWord(w, 1000 + w);
    cao.SetWord(20, std::bit_cast<int32_t>(123.9f));
    cao.SetWord(21, 150);
    cao.SetWord(185, 5);
    cao.SetWord(181, 3);
    for (int k = 0; k < 3; ++k) {
        SThingRec& thing = SPagesFixture::Add(f.data.thingTable, 50 + k);
        thing.kind = static_cast<int16_t>(20 + k);
        thing.ownerKind = 2;
        thing.ownerId = 10;
        cao.things[static_cast<size_t>(k)] = 50 + k;
    }
    cao.thingCount = 3;

    SGeneralRec& xiahou = f.data.generalTable.FindRecord(11);
    xiahou.SetWord(246, 0x10004);  // shows as 4 (16 bits), but is no team status (32 bits): no ruler
    xiahou.SetWord(20, std::bit_cast<int32_t>(-7.8f));  // truncated toward zero
    xiahou.SetWord(21, 300);
    xiahou.SetWord(185, 0x1FFFF);  // title id reduced to 16 bits: no name for 65535
    xiahou.SetWord(181, 900);      // beyond the special-attack table
    xiahou.SetWord(0, -5);
}

TEST(GeneralPage, CellsOfASaveFile)
{
    SPagesFixture f;
    FillGenerals(f);
    SGeneralPage page;
    page.Bind(&f.data);
    page.RefreshList();
    ASSERT_EQ(page.RowCount(), 5);
    EXPECT_EQ(CellTable(page)[0],
              (Texts{"10", "曹操", "曹操", "4", "1000", "1001", "1002", "1003", "1004", "1005", "1006", "1007",
                     "1008", "1018", "123", "1", "1213", "1214", "1009", "1202", "1203", "丞相", "突击", "倚天剑",
                     "绝影", "兵书"}));
    EXPECT_EQ(CellTable(page)[1],
              (Texts{"11", "夏侯惇", "", "4", "-5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-7", "2", "0",
                     "0", "0", "0", "0", "未知65535", "未知900", "", "", ""}));
    // General 13's name id has no name; general 14 is in team 102 too.
    EXPECT_EQ(ColumnTexts(page, 1), (Texts{"曹操", "夏侯惇", "张辽", "未知5000", "许褚"}));
    EXPECT_EQ(page.CellText(4, 26), "");
}

TEST(GeneralPage, MeritOutsideTheIntRangeShowsTheIndefiniteInteger)
{
    SPagesFixture f;
    FillGenerals(f);
    f.data.generalTable.FindRecord(12).SetWord(20, std::bit_cast<int32_t>(3.0e9f));
    f.data.generalTable.FindRecord(13).SetWord(20, 0x7FC00000);  // NaN
    f.data.generalTable.FindRecord(14).SetWord(20, std::bit_cast<int32_t>(-2147483648.0f));
    SGeneralPage page;
    page.Bind(&f.data);
    page.RefreshList();
    EXPECT_EQ(ColumnTexts(page, 14), (Texts{"123", "-7", "-2147483648", "-2147483648", "-2147483648"}));
}

// diff, set and apply print 功勋 exactly: text that reads back as the same float. A whole number
// reads as the 功勋 column shows it (the grid, the CSV and the workbook); the column cuts a
// fraction off, as it always has.
TEST(GeneralPage, MeritPrintsExactlyAndAsTheColumnShowsWholeNumbers)
{
    const struct {
        float value;
        std::string text;
    } cases[] = {
        {1234568.0f, "1234568"},
        {16777216.0f, "16777216"},
        {-16777216.0f, "-16777216"},
        {10000000.0f, "10000000"},
        {1.0f, "1"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1500.5f, "1500.5"},
        {12.75f, "12.75"},
        {0.1f, "0.1"},
        {-7.8f, "-7.8"},
        {16777215.5f, "16777216"},
        {3.0e9f, "3000000000"},
        {1e20f, "1e+20"},
        {1e-5f, "1e-05"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    SPagesFixture f;
    FillGenerals(f);
    SGeneralPage page;
    page.Bind(&f.data);
    page.RefreshList();
    SGeneralRec& general = f.data.generalTable.FindRecord(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int32_t bits = std::bit_cast<int32_t>(c.value);
        const std::string text = FloatWordText(bits);
        EXPECT_EQ(text, c.text);
        float back = 0;
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_TRUE(code == std::errc() && end == text.data() + text.size());
        EXPECT_EQ(std::bit_cast<int32_t>(back), bits);
        general.SetWord(20, bits);
        const bool negativeZero = c.value == 0 && std::signbit(c.value);
        if (c.value == std::trunc(c.value) && std::fabs(c.value) < 2147483648.0f && !negativeZero) {
            EXPECT_EQ(page.CellText(0, 14), text);
        }
    }
}

TEST(GeneralPage, CustomGeneralFileShowsFullNamesAndNoRulerOrEquipment)
{
    SPagesFixture f(FILE_KIND_GENERALS);
    FillGenerals(f);
    f.data.generalTable.FindRecord(10).texts[2] = Utf8ToGbk("曹孟德");
    SGeneralPage page;
    page.Bind(&f.data);
    page.RefreshList();
    EXPECT_EQ(page.PopupNumber(), 7);
    const auto row = CellTable(page)[0];
    EXPECT_EQ(row[1], "曹孟德");
    EXPECT_EQ(row[2], "");
    EXPECT_EQ((Texts{row[23], row[24], row[25]}), (Texts{"", "", ""}));

    f.data.context.fileKind = FILE_KIND_SAVE;  // the popup follows the file kind at each rebuild
    page.BuildItemList();
    EXPECT_EQ(page.PopupNumber(), 3);
}

TEST(GeneralPage, SortKeysOfNameColumns)
{
    SPagesFixture f;
    FillGenerals(f);
    SGeneralPage page;
    page.Bind(&f.data);
    page.RefreshList();

    page.HeaderClick(1);  // 姓名 sorts by id
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"14", "13", "12", "11", "10"}));
    page.HeaderClick(15);  // 等级 sorts by experience (300, 150, then three zeros)
    EXPECT_EQ(ColumnTexts(page, 0), (Texts{"11", "10", "12", "14", "13"}));
    page.HeaderClick(21);  // 官爵 by the title id as signed 16 bits: -1 sorts last
    EXPECT_EQ(ColumnTexts(page, 0).front(), "10");
    EXPECT_EQ(ColumnTexts(page, 0).back(), "11");
    page.HeaderClick(23);  // 武器 by item kind
    EXPECT_EQ(ColumnTexts(page, 0).front(), "10");
}

}  // namespace
