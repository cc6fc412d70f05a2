// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing paints as a window makes them, and the bound Qt itself sets: a bare QTableView of the
// same size, font, columns and rows over texts made beforehand, so that nothing of the editor is
// in its figures.

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "widgets/controls/CListCtrlEx.h"

namespace bench {

// Runs `act`, then the event loop until `widget` was painted: the time from before `act` to the
// end of the event round that painted it; -1 when no paint came within two seconds.
inline double TimeToPaint(QWidget& widget, const std::function<void()>& act)
{
    class CPaintSeen : public QObject {
    public:
        explicit CPaintSeen(QWidget& watched) : watched_(watched) { watched_.installEventFilter(this); }
        ~CPaintSeen() override { watched_.removeEventFilter(this); }
        bool seen = false;

    protected:
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (object == &watched_ && event->type() == QEvent::Paint)
                seen = true;
            return false;
        }

    private:
        QWidget& watched_;
    } paint(widget);
    const auto start = std::chrono::steady_clock::now();
    act();
    QElapsedTimer waited;
    waited.start();
    while (!paint.seen && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return paint.seen ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
                      : -1.0;
}

inline double MedianOf(std::vector<double> times)
{
    if (times.empty())
        return -1;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Hands out texts made beforehand: as little as a model can cost.
class CMadeTextModel : public QAbstractTableModel {
public:
    CMadeTextModel(std::vector<QString> cells, int columns, QStringList titles)
        : cells_(std::move(cells)), columns_(columns), titles_(std::move(titles))
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || columns_ == 0 ? 0 : static_cast<int>(cells_.size()) / columns_;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return cells_[static_cast<size_t>(index.row() * columns_ + index.column())];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? titles_.value(section) : QVariant();
    }

private:
    std::vector<QString> cells_;
    int columns_;
    QStringList titles_;
};

// A bare QTableView that shows what a grid shows, laid out as it is: every row's texts taken from
// the grid once, its font, row height, column widths, selection and window size.
class CBareTwin {
public:
    explicit CBareTwin(CListCtrlEx& grid)
    {
        const int rows = grid.GetItemCount();
        const int columns = grid.GetColumnCount();
        std::vector<QString> cells;
        cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                cells.push_back(grid.model()->index(row, column).data().toString());
        QStringList titles;
        for (int column = 0; column < columns; ++column)
            titles << grid.model()->headerData(column, Qt::Horizontal).toString();
        model_ = std::make_unique<CMadeTextModel>(std::move(cells), columns, titles);
        view.setModel(model_.get());
        view.setFont(grid.font());
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setWordWrap(false);
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(grid.rowHeight(0));
        for (int column = 0; column < columns; ++column)
            view.setColumnWidth(column, grid.columnWidth(column));
        for (const int row : grid.GetSelectedRows())
            view.selectionModel()->select(model_->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view.resize(grid.size());
        view.show();
        view.verticalScrollBar()->setValue(grid.verticalScrollBar()->value());
        QCoreApplication::processEvents();
    }

    QTableView view;

private:
    std::unique_ptr<CMadeTextModel> model_;
};

// One screen down (back to the top at the end), to the end of the paint.
inline double ScrollOneScreen(QAbstractItemView& view)
{
    return TimeToPaint(*view.viewport(), [&view] {
        QScrollBar* bar = view.verticalScrollBar();
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
    });
}

// The whole screen painted again.
inline double RepaintScreen(QAbstractItemView& view)
{
    return TimeToPaint(*view.viewport(), [&view] { view.viewport()->update(); });
}

}  // namespace bench
