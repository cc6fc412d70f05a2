#include "pages/PageLogic.h"

#include <utility>

#include "tables/NameTables.h"

SPageLogic::SPageLogic(std::vector<SColumn> columns, int popupNumber)
    : columns_(std::move(columns)), popupNumber_(popupNumber)
{
}

void SPageLogic::SetCellText(int, int, const std::string&) {}

int32_t SPageLogic::GetItemInt(int row, int column) { return AtoiBytes(CellText(row, column)); }

void SPageLogic::HeaderClick(int column)
{
    if (!Sorts())
        return;
    const int rows = RowCount();
    std::vector<int32_t> keys(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        keys[static_cast<size_t>(r)] = SortKey(r, column);
    if (column == lastSortedColumn_ && descending_) {
        SortRows(keys, false);
        descending_ = false;
    } else {
        SortRows(keys, true);
        lastSortedColumn_ = column;
        descending_ = true;
    }
}
