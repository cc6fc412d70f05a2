// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/CListCtrlModel.h"

#include <algorithm>

#include "pages/PageLogic.h"
#include "tables/NameTables.h"
#include "widgets/controls/GbkString.h"

CListCtrlModel::CListCtrlModel(SPageLogic* page, QObject* parent) : QAbstractTableModel(parent), page_(page) {}

int CListCtrlModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return page_ ? itemCount_ : static_cast<int>(rows_.size());
}

int CListCtrlModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant CListCtrlModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return FromGbk(CellText(index.row(), index.column()));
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
    if (row < 0 || row >= rowCount() || column < 0)
        return {};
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
        if (cells.size() <= static_cast<size_t>(column))
            cells.resize(static_cast<size_t>(column) + 1);
        cells[static_cast<size_t>(column)] = gbk;
    }
    if (column < columnCount())
        emit dataChanged(index(row, column), index(row, column));
}

void CListCtrlModel::SetItemCount(int count)
{
    if (!page_)
        return;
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
    if (row < 0 || row > count)
        row = count;
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(rows_.begin() + row, std::vector<std::string>{gbk});
    endInsertRows();
    return row;
}

void CListCtrlModel::DeleteAllRows()
{
    if (page_) {
        SetItemCount(0);
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CListCtrlModel::RedrawAll()
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}
