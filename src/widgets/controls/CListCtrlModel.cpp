// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/CListCtrlModel.h"

#include <algorithm>

#include "pages/PageLogic.h"
#include "tables/NameTables.h"
#include "widgets/controls/GbkString.h"

namespace {

// More remembered rows than several screens hold: the view asked for cells far from the screen
// (a column fitted to its text); they are forgotten, which costs at most one repaint of the screen.
constexpr size_t kMaxHandedRows = 1024;

}  // namespace

// Keeps the page pointer without deleting it; a null page makes a stored-text model, and that null
// test is what OwnerData reports.
CListCtrlModel::CListCtrlModel(SPageLogic* page, QObject* parent) : QAbstractTableModel(parent), page_(page) {}

int CListCtrlModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Owner-data rows come only from itemCount_, which SetItemCount alone changes; stored-text
    // rows are the entries of rows_.
    return page_ ? itemCount_ : static_cast<int>(rows_.size());
}

int CListCtrlModel::columnCount(const QModelIndex& parent) const
{
    // Columns are as many as the header titles, so text stored past the last title is kept but
    // never shown.
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant CListCtrlModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        // The GBK bytes are converted for display first and only then moved into the owner-data
        // memory, so RedrawChangedRows can compare raw bytes with what the page returns later
        // without converting again.
        std::string text = CellText(index.row(), index.column());
        const QString shown = FromGbk(text);
        if (page_)
            RememberHanded(index.row(), index.column(), std::move(text));
        return shown;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant CListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size())
        return {};
    if (role == Qt::DisplayRole)
        return headers_[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags CListCtrlModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void CListCtrlModel::SetHeaders(const QStringList& titles)
{
    // New titles for the same columns (a change of language) keep the rows and the selection.
    if (titles.size() == headers_.size()) {
        headers_ = titles;
        if (!titles.isEmpty())
            emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(titles.size()) - 1);
        return;
    }
    beginResetModel();
    headers_ = titles;
    endResetModel();
}

std::string CListCtrlModel::CellText(int row, int column) const
{
    // An out-of-range row or a negative column reads as an empty string, and so does a column past
    // a stored row's cells.
    if (row < 0 || row >= rowCount() || column < 0)
        return {};
    // The shown row is mapped to the page's row first, so a filtered grid reads the records its
    // filter keeps, in their order.
    if (page_)
        return page_->CellText(page_->PageRow(row), column);
    const auto& cells = rows_[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::string();
}

void CListCtrlModel::SetCellText(int row, int column, const std::string& gbk)
{
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    if (page_) {
        page_->SetCellText(page_->PageRow(row), column, gbk);
    } else {
        auto& cells = rows_[static_cast<size_t>(row)];
        // Setting a column past the row's cells grows the row with empty strings: column 3 on a
        // one-cell row leaves four cells.
        if (cells.size() <= static_cast<size_t>(column))
            cells.resize(static_cast<size_t>(column) + 1);
        cells[static_cast<size_t>(column)] = gbk;
    }
    // Only columns the header has are reported to the view; a wider stored cell is kept silently.
    if (column < columnCount())
        emit dataChanged(index(row, column), index(row, column));
}

void CListCtrlModel::SetItemCount(int count)
{
    if (!page_)
        return;
    // A negative count counts as zero. Going from 5 to 8 inserts rows 5..7 and going from 8 to 5
    // removes rows 5..7, so rows 0..4 keep their places; the full redraw follows because the
    // page's values behind those kept rows may have changed too.
    count = std::max(count, 0);
    if (count > itemCount_) {
        beginInsertRows(QModelIndex(), itemCount_, count - 1);
        itemCount_ = count;
        endInsertRows();
    } else if (count < itemCount_) {
        beginRemoveRows(QModelIndex(), count, itemCount_ - 1);
        itemCount_ = count;
        endRemoveRows();
    }
    RedrawAll();
}

int CListCtrlModel::InsertRow(int row, const std::string& gbk)
{
    if (page_)
        return -1;
    const int count = static_cast<int>(rows_.size());
    // Any row outside 0..count appends: with 3 rows, row 7 or -1 becomes 3.
    if (row < 0 || row > count)
        row = count;
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(rows_.begin() + row, std::vector<std::string>{gbk});
    endInsertRows();
    return row;
}

void CListCtrlModel::DeleteAllRows()
{
    // Owner-data rows are only a count, so emptying sets it to zero; rows_ is not used there.
    if (page_) {
        SetItemCount(0);
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CListCtrlModel::RememberHanded(int row, int column, std::string text) const
{
    // A new row arriving when the memory is full empties all of it instead of dropping one row; a
    // row already remembered may still gain cells.
    if (handedTexts_.size() >= kMaxHandedRows && !handedTexts_.contains(row))
        handedTexts_.clear();
    auto& cells = handedTexts_[row];
    if (cells.size() <= static_cast<size_t>(column))
        cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = std::move(text);
}

bool CListCtrlModel::ReadsAsHanded(int row) const
{
    const auto handed = handedTexts_.find(row);
    if (handed == handedTexts_.end())
        return false;
    const auto& cells = handed->second;
    for (size_t column = 0; column < cells.size(); ++column)
        if (cells[column] && *cells[column] != CellText(row, static_cast<int>(column)))
            return false;
    return true;
}

void CListCtrlModel::RedrawChangedRows(int first, int last)
{
    if (!page_)
        return;
    // Clamping to the shown rows means an empty grid gives last = -1: the loop then runs once and
    // reports nothing.
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    std::erase_if(handedTexts_, [&](const auto& entry) { return entry.first < first || entry.first > last; });
    const int lastColumn = columnCount() - 1;
    int runStart = -1;
    // The loop goes one step past last so a run still open at last is reported: with rows 2, 3 and
    // 5 changed and last = 5, rows 2..3 are reported at row 4 and row 5 at row 6.
    for (int row = first; row <= last + 1; ++row) {
        const bool changed = row <= last && !ReadsAsHanded(row);
        if (changed) {
            handedTexts_.erase(row);  // the view asks again when it repaints the row
            if (runStart < 0)
                runStart = row;
        } else if (runStart >= 0) {
            // With no columns nothing is reported, though changed rows are still forgotten.
            if (lastColumn >= 0)
                emit dataChanged(index(runStart, 0), index(row - 1, lastColumn));
            runStart = -1;
        }
    }
}

void CListCtrlModel::RedrawAll()
{
    // Every remembered text is dropped because the view will ask for all of them again.
    handedTexts_.clear();
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}
