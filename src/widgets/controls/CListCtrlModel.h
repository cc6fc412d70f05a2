// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table model behind CListCtrlEx. Owner-data: it knows only the row count and asks the page
// for each cell the view paints; its rows are the page's shown rows (those its filter keeps). Stored text: it keeps the GBK text of every cell the host set.

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

class SPageLogic;

class CListCtrlModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CListCtrlModel(SPageLogic* page, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool OwnerData() const { return page_ != nullptr; }
    void SetHeaders(const QStringList& titles);

    std::string CellText(int row, int column) const;
    // Owner-data: the page's set-text request. Stored text: stores the text.
    void SetCellText(int row, int column, const std::string& gbk);

    // Owner-data: the number of rows shown; rows past the old count are added or removed at the
    // end, so the selection of the rows that stay keeps its positions.
    void SetItemCount(int count);
    int InsertRow(int row, const std::string& gbk);
    void DeleteAllRows();
    // Every cell changed: the view asks again for what it shows.
    void RedrawAll();

private:
    SPageLogic* page_;
    QStringList headers_;
    int itemCount_ = 0;                              // owner-data
    std::vector<std::vector<std::string>> rows_;     // stored text
};
