// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table model behind CListCtrlEx. Owner-data: it knows only the row count and asks the page
// for each cell the view paints; its rows are the page's shown rows (those its filter keeps). Stored text: it keeps the GBK text of every cell the host set.
//
// Owner-data, it remembers the text it last handed the view for each cell on screen, so that after
// an edit it tells the view only the rows whose cells now read differently. A row's cells may show
// other records (a general's 君主 is another general's name), so the texts are compared, not the
// records the edit touched.

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <string>
#include <unordered_map>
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
    // Owner-data: the values may have changed. Of the shown rows first ... last, those whose cells
    // read differently from what the view was handed, or that it was not handed at all, are told
    // to the view (in runs of rows); rows outside them are forgotten, the view asks again for them
    // when it paints them.
    void RedrawChangedRows(int first, int last);

private:
    void RememberHanded(int row, int column, std::string text) const;
    // Whether every cell of the row that the view was handed still reads the same; false for a
    // row it was handed nothing of.
    bool ReadsAsHanded(int row) const;

    SPageLogic* page_;
    QStringList headers_;
    int itemCount_ = 0;                              // owner-data
    std::vector<std::vector<std::string>> rows_;     // stored text
    // Owner-data: by shown row, the text each cell was last handed to the view (none for a cell it
    // did not ask for); a bounded number of rows, emptied whenever rows change places.
    mutable std::unordered_map<int, std::vector<std::optional<std::string>>> handedTexts_;
};
