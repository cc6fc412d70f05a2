// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the grid tests: a small page logic with numbered rows, a host window, and mouse
// events sent straight to a grid's viewport.

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "pages/SortItemList.h"
#include "widgets/controls/CListCtrlEx.h"

// Row r shows its id in column 0 and id * 10 + c in column c >= 1; ids start as 1 … rows.
// Column 3 holds a key with ties (id % 3), plus what `added` holds for the id (an edit of its
// record). It records every set-text request.
class STestPage : public SPageLogic {
public:
    explicit STestPage(int rows, int popup = 0)
        : SPageLogic({{"编号", 45}, {"数值", 60}, {"武将", 70}, {"余数", 50}}, popup), rows_(rows)
    {
    }

    void BuildItemList() override
    {
        ids_.clear();
        for (int i = 1; i <= rows_; ++i)
            ids_.push_back(i);
    }
    int RowCount() const override { return static_cast<int>(ids_.size()); }
    std::string CellText(int row, int column) override
    {
        ++cellRequests;
        if (row < 0 || row >= RowCount())
            return {};
        const int id = ids_[static_cast<size_t>(row)];
        switch (column) {
        case 0: return std::to_string(id);
        case 1: return std::to_string(id * 10 + 1);
        case 2: return "\xCE\xE4\xBD\xAB" + std::to_string(id);  // 武将N
        case 3: return std::to_string(id % 3 + (added.contains(id) ? added.at(id) : 0));
        default: return {};
        }
    }
    void SetCellText(int row, int column, const std::string& text) override
    {
        setTexts.push_back({row, column, text});
    }
    bool Sorts() const override { return sorts; }

    struct SSetText {
        int row, column;
        std::string text;
    };
    std::vector<SSetText> setTexts;
    std::map<int, int> added;
    long cellRequests = 0;
    bool sorts = true;

protected:
    void SortRows(std::vector<int32_t>& keys, bool descending) override { SortItemList(ids_, keys, descending); }

private:
    int rows_;
    std::vector<int> ids_;
};

// A grid that counts EditSelected runs.
class CCountingGrid : public CListCtrlEx {
public:
    using CListCtrlEx::CListCtrlEx;
    void EditSelected() override { ++editRuns; }
    int editRuns = 0;
};

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// A point in cell (row, column) at x pixels from the grid's left edge (or the cell's centre).
inline QPoint CellPoint(CListCtrlEx& grid, int row, int column, int x = -1)
{
    const QRect rect = grid.visualRect(grid.model()->index(row, column));
    return {x >= 0 ? x : rect.center().x(), rect.center().y()};
}

inline void Press(CListCtrlEx& grid, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
}

inline void Release(CListCtrlEx& grid, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(grid.viewport(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
}

inline void Click(CListCtrlEx& grid, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Press(grid, pos, modifiers);
    Release(grid, pos, modifiers);
}

inline void DragTo(CListCtrlEx& grid, QPoint pos)
{
    SendMouse(grid.viewport(), QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

inline void ClickHeader(CListCtrlEx& grid, int column)
{
    QHeaderView* header = grid.horizontalHeader();
    const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                     header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

// Adds the region of every paint of a widget to `painted`.
class SPaintSpy : public QObject {
public:
    SPaintSpy(QWidget& widget, QRegion& painted) : widget_(widget), painted_(painted)
    {
        widget_.installEventFilter(this);
    }
    ~SPaintSpy() override { widget_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget& widget_;
    QRegion& painted_;
};

inline std::vector<int> Rows(std::initializer_list<int> rows) { return rows; }
