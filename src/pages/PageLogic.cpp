// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PageLogic.h"

#include <utility>

#include "pages/RowFilter.h"
#include "tables/NameTables.h"

SPageLogic::SPageLogic(std::vector<SColumn> columns, int popupNumber)
    : columns_(std::move(columns)), popupNumber_(popupNumber)
{
}

void SPageLogic::SetCellText(int, int, const std::string&) {}

// The value is whatever AtoiBytes makes of the cell's GBK text, so a page that shows a name gets
// the atoi result of that text.
int32_t SPageLogic::GetItemInt(int row, int column) { return AtoiBytes(CellText(row, column)); }

void SPageLogic::HeaderClick(int column)
{
    if (!Sorts())
        return;
    // Every key is read before SortRows runs, because sorting reorders the row list that SortKey
    // reads by row index.
    const int rows = RowCount();
    std::vector<int32_t> keys(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        keys[static_cast<size_t>(r)] = SortKey(r, column);
    // Clicking column 3 three times gives descending, then ascending, then descending again. The
    // third click takes the else branch because descending_ is false by then. A click on a
    // different column always starts descending.
    if (column == lastSortedColumn_ && descending_) {
        SortRows(keys, false);
        descending_ = false;
    } else {
        SortRows(keys, true);
        lastSortedColumn_ = column;
        descending_ = true;
    }
    // The sort moved rows, and both caches are indexed by page row, so both are dropped.
    RowsChanged();
}

void SPageLogic::SetFilter(const std::string& utf8)
{
    filterText_ = utf8;
    filterWords_ = FilterWords(utf8);
    // Only the shown list goes stale here; the cached row texts stay valid because no cell
    // changed.
    shownValid_ = false;
}

void SPageLogic::RowsChanged()
{
    rowTextsValid_ = false;
    shownValid_ = false;
}

std::vector<int> SPageLogic::MatchingRows()
{
    const int rows = RowCount();
    std::vector<int> matching;
    if (!Filtered()) {
        matching.resize(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r)
            matching[static_cast<size_t>(r)] = r;
        return matching;
    }
    // The texts are also rebuilt when the row count no longer matches the cache, even if
    // RowsChanged was never called.
    if (!rowTextsValid_ || rowTexts_.size() != static_cast<size_t>(rows)) {
        rowTexts_.assign(static_cast<size_t>(rows), {});
        const int columns = ColumnCount();
        for (int r = 0; r < rows; ++r) {
            std::string text;
            for (int c = 0; c < columns; ++c) {
                text += CellText(r, c);
                // The NUL after each cell keeps two adjacent cells from running together in the
                // joined text.
                text += '\0';
            }
            rowTexts_[static_cast<size_t>(r)] = LowerAsciiGbk(text);
        }
        rowTextsValid_ = true;
    }
    for (int r = 0; r < rows; ++r)
        if (RowMatches(rowTexts_[static_cast<size_t>(r)], filterWords_))
            matching.push_back(r);
    return matching;
}

int SPageLogic::ShownCount()
{
    if (!Filtered())
        return RowCount();
    // The list is also rebuilt when its last page row now lies past RowCount. For example, a cache
    // of {0, 4, 9} is rebuilt once RowCount drops to 8.
    if (!shownValid_ || (!shownRows_.empty() && shownRows_.back() >= RowCount())) {
        shownRows_ = MatchingRows();
        shownValid_ = true;
    }
    return static_cast<int>(shownRows_.size());
}

int SPageLogic::PageRow(int shownRow)
{
    if (shownRow < 0 || shownRow >= ShownCount())
        return -1;
    // With no filter, a shown row is its page row.
    return Filtered() ? shownRows_[static_cast<size_t>(shownRow)] : shownRow;
}
