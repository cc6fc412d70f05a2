// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>

#include "PagesFixture.h"
#include "savedata/FieldNames.h"

namespace {

using Texts = std::vector<std::string>;
using Widths = std::vector<int>;

// One page's expected header: titles and widths line up column by column, popupNumber is what
// PopupNumber returns, and sorts is what Sorts returns.
struct SColumnTableCase {
    PageKind kind;
    Texts titles;
    Widths widths;
    int popupNumber;
    bool sorts;
};

// One row per page kind; every widths list has as many entries as its titles list.
const SColumnTableCase kColumnTables[] = {
    {PageKind::Nations, {"编号", "君主", "城市数", "武将数", "国库物品"}, {45, 87, 67, 67, 75}, 1, false},
    {PageKind::Cities,
     {"编号", "城市", "君主", "人口", "民心", "金钱", "防御", "开发", "预备兵", "武将数", "队伍数", "俘虏数",
      "在野武将", "??", "??"},
     {45, 78, 78, 70, 48, 70, 48, 48, 65, 65, 65, 65, 78, 65, 65},
     2,
     true},
    {PageKind::Generals,
     {"编号", "姓名", "君主", "状态2", "武力", "智力", "体力", "最大体力", "技力", "最大技力", "义理", "相性", "士气",
      "忠诚", "功勋", "等级", "初始体力", "初始技力", "isEvent", "头像", "造型", "官爵", "专用必杀", "武器", "坐骑",
      "道具"},
     {45, 95, 88, 58, 45, 45, 45, 58, 45, 58, 45, 45, 45, 45, 58, 58, 45, 45, 55, 65, 78, 78, 88, 88, 88, 88},
     3,
     true},
    {PageKind::Teams,
     {"编号", "武将1", "武将2", "武将3", "武将4", "武将5", "位置", "状态", "君主"},
     {45, 95, 95, 95, 95, 95, 85, 57, 95},
     4,
     true},
    {PageKind::Fields,
     {"编号", "队伍1", "队伍2", "队伍3", "队伍4", "队伍5", "武将数", "俘虏数", "君主"},
     {45, 95, 95, 95, 95, 95, 59, 59, 77},
     5,
     false},
    {PageKind::Things, {"编号", "物品名称", "数量", "类型", "等级"}, {45, 78, 78, 70, 48}, 6, false},
};

TEST(PageColumns, TitlesWidthsPopupAndSorting)
{
    for (const SColumnTableCase& expected : kColumnTables) {
        const auto page = MakePage(expected.kind);
        SCOPED_TRACE(static_cast<int>(expected.kind));
        EXPECT_EQ(ColumnTitles(*page), expected.titles);
        EXPECT_EQ(ColumnWidths(*page), expected.widths);
        // ColumnCount must agree with the titles, since the next test indexes Columns() for every
        // column up to ColumnCount.
        EXPECT_EQ(page->ColumnCount(), static_cast<int>(expected.titles.size()));
        EXPECT_EQ(page->PopupNumber(), expected.popupNumber);
        EXPECT_EQ(page->Sorts(), expected.sorts);
    }
}

// Whatever a table or a value box may write into a column's field shows as that same number in
// the column: the grid, the CSV and the workbook all show the page's cell.
TEST(PageColumns, EveryValueAWritableColumnTakesShowsAsThatNumber)
{
    SPagesFixture f;
    FillSmallSave(f);
    const struct {
        PageKind page;
        BlockKind kind;
    } pages[] = {{PageKind::Nations, BlockKind::Nation}, {PageKind::Cities, BlockKind::City},
                 {PageKind::Generals, BlockKind::General}, {PageKind::Teams, BlockKind::Team},
                 {PageKind::Fields, BlockKind::Field}};
    // Counts the columns actually exercised, so a column that stops reporting a writable edit kind
    // is caught by the total at the end instead of being skipped silently.
    int writable = 0;
    for (const auto& p : pages) {
        const auto page = MakePage(p.page);
        page->Bind(&f.data);
        page->RefreshList();
        ASSERT_GT(page->RowCount(), 0);
        // The first row's record is written in place below, and its cell is read back through row
        // 0 after each write.
        const int32_t id = page->RowRecordId(0).value();
        SItem* record = nullptr;
        switch (p.kind) {
        case BlockKind::Nation: record = &f.data.nationTable.FindRecord(id); break;
        case BlockKind::City: record = &f.data.cityTable.FindRecord(id); break;
        case BlockKind::General: record = &f.data.generalTable.FindRecord(id); break;
        case BlockKind::Team: record = &f.data.teamTable.FindRecord(id); break;
        case BlockKind::Field: record = &f.data.fieldTable.FindRecord(id); break;
        }
        for (int column = 0; column < page->ColumnCount(); ++column) {
            const SColumnSource source = page->ColumnSource(column);
            // Only columns that store a number straight into a word are checked; every other edit
            // kind is skipped.
            if (source.edit != EColumnEdit::Word && source.edit != EColumnEdit::FloatWord)
                continue;
            ++writable;
            const SValueRange range = BlockWordRange(p.kind, source.index);
            // Tries both ends of the field's range plus 0 and 1; the assert stops the case if 0 or
            // 1 falls outside that range.
            for (const int64_t value : {range.min, int64_t{0}, int64_t{1}, range.max}) {
                SCOPED_TRACE(page->Columns()[static_cast<size_t>(column)].title + " = " + std::to_string(value));
                ASSERT_TRUE(range.Holds(value));
                // A FloatWord field holds a float's bit pattern, so 1 is stored as the bits of
                // 1.0f (1065353216) and must still show as "1"; a Word field holds the value
                // itself.
                record->SetWord(source.index, source.edit == EColumnEdit::FloatWord
                                                  ? std::bit_cast<int32_t>(static_cast<float>(value))
                                                  : static_cast<int32_t>(value));
                // The cell text must be the plain decimal form, with a minus sign for a negative
                // end and no grouping or decimals.
                EXPECT_EQ(page->CellText(0, column), std::to_string(value));
            }
        }
    }
    EXPECT_EQ(writable, 6 + 16);  // the city's six values; the general's numbers and 功勋
}

}  // namespace
