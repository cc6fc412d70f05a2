// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid every list of the editor is built on: a report-style table with a column table, the
// Windows-like mouse rules, context menu 132 and an in-place edit box for dialog hosts.
//
// Two kinds of grid:
//  - owner-data: constructed with an SPageLogic; it stores no text and asks the page for every
//    visible cell (GBK bytes, converted for display at the last moment);
//  - stored text: constructed without one; the host inserts rows with InsertRow/SetItemText.
// The grid's control id is its objectName ("1111").

#include <QTableView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/PageLogic.h"
#include "savedata/ValueRange.h"

class QLineEdit;
class QMenu;
class CListCtrlModel;
class SEditOperation;
struct SSaveData;

class CListCtrlEx : public QTableView {
    Q_OBJECT

public:
    static constexpr int kMaxColumns = 30;
    static constexpr int kRowHeight = 19;

    // A stored-text grid (dialog grids).
    explicit CListCtrlEx(QWidget* parent = nullptr);
    // An owner-data grid over the given page logic, whose column table it takes.
    explicit CListCtrlEx(std::unique_ptr<SPageLogic> page, QWidget* parent = nullptr);
    ~CListCtrlEx() override;

    // Column table; filled before SetupColumns (at most kMaxColumns entries, titles in UTF-8).
    void AddColumn(const std::string& titleUtf8, int width);
    const std::vector<SColumn>& ColumnTable() const { return m_columns; }
    // Turns the column table into header columns (centred, with their widths; a column narrower
    // than its title is widened to show it whole). The titles are shown in the UI's language and
    // follow a change of it.
    void SetupColumns();
    // Column `column`'s title as the header shows it.
    QString ColumnTitle(int column) const;
    // The width a column needs to show its whole title in the header's font: the text and what
    // the style keeps beside it, with the sort arrow's room when `sorted`.
    int TitleWidth(int column, bool sorted) const;
    // Widens a column, never narrows it, so that its title and the text of every row show whole.
    void FitColumnToText(int column);
    // Binds the page to the file it shows: the document's for the main window's pages, the other
    // file for the import dialog's picking grid. The grid only reads it: every change goes
    // through an edit (RunEdit).
    void BindData(const SSaveData* saveData);
    const SSaveData* BoundData() const { return m_data; }

    // Creates the hidden digits-only edit box (id 1111) that opens on a click in column >= 1. In a
    // stored-text grid (a dialog's values in column 1) the keyboard opens it too, as in a
    // spreadsheet: a digit on the current row opens it holding that digit, F2 with the value
    // selected. In the box Enter (or Down) commits and moves to the next row, Up to the one
    // before, Escape closes it and drops what was typed (the cell keeps its old value). Enter with
    // no box open is left to the host (a dialog's default button).
    void CreateInPlaceEdit();
    bool HasInPlaceEdit() const { return m_editBox != nullptr; }
    QLineEdit* InPlaceEdit() const { return m_editBox; }
    // The values of the field a row's cell holds (a signed 32-bit word unless the host says
    // otherwise); the box takes the part of it that digits can enter (BoxRange).
    void SetValueRange(int row, SValueRange field);
    SValueRange ValueRange(int row) const;
    // Commits the edit box's text when it changed, then hides the box. A changed text that is not
    // a value of the row's range is refused: the cell keeps its text, the box stays open with what
    // was typed, and the refusal is told once control returns to the event loop (or at once by
    // CommitInPlaceEdit). Returns false when refused.
    bool EndInPlaceEdit();
    // For a dialog host's 确定: EndInPlaceEdit, telling a refusal at once; false when refused.
    bool CommitInPlaceEdit();
    // Hides the edit box and keeps the cell as it was.
    void CancelInPlaceEdit();

    // Cells: GBK bytes. On an owner-data grid SetItemText is the page's set-text request.
    std::string ItemText(int row, int column) const;
    void SetItemText(int row, int column, const std::string& gbk);
    // The cell read by the atoi rule; 0 for no digits.
    int GetItemInt(int row, int column) const;
    // Sets column 1 of the row to the decimal text of value.
    void SetItemInt(int row, int value);

    // Stored-text grid: inserts a row (text of column 0) at row, or at the end for row < 0 or
    // past the end; returns its index. DeleteAllItems empties the grid.
    int InsertRow(int row, const std::string& gbk);
    void DeleteAllItems();

    int GetItemCount() const;
    // Owner-data grid: the number of rows shown (kept equal to the page's row count).
    void SetItemCount(int count);
    int GetColumnCount() const;
    // Makes the grid ask its page again for every visible cell and repaint the rows that now read
    // differently; the selection stays by position. A filtered grid applies its filter again to
    // the new values, keeping the selected records.
    void RedrawAllItems();

    // The filter of an owner-data grid (UTF-8 words, see SPageLogic::SetFilter): the grid shows
    // the page's matching rows in their order; the rows still shown stay selected.
    void SetFilterText(const QString& text);
    QString FilterText() const;
    // The page's rows, shown or not (a stored-text grid: its rows).
    int PageRowCount() const;

    // Selection, by row position.
    std::vector<int> GetSelectedRows() const;
    bool IsRowSelected(int row) const;
    void SelectRows(const std::vector<int>& rows);  // selects exactly these rows
    // Selects the rows shown whose record id (column 0) is one of `ids`, and scrolls the first of
    // them into view as the current row. Returns how many rows it selected.
    int ShowRecords(const std::vector<int32_t>& ids);
    // No row selected and none current (a new file): an open in-place box closes unchanged.
    void ClearSelection();

    // The page's operations. The base versions run the page logic where there is one.
    virtual void BuildItemList();
    virtual void EditSelected();
    virtual void RefreshList();  // page's RefreshList, then its row count
    // A header click: the page's sort, then a redraw.
    virtual void OnHeaderClick(int column);
    // A command of the context menu: CMD_MODIFY runs EditSelected; every command is also
    // reported through commandChosen.
    virtual void OnCommand(int commandId);

    SPageLogic* Page() const { return m_page.get(); }

    // Where the page's edits go: the document's undo stack for the main window's pages,
    // DirectEdits for a grid over a file no undo reaches (the import dialog's picking grid). A
    // grid given neither runs no edit at all.
    using EditSink = std::function<bool(std::unique_ptr<SEditOperation>)>;
    void SetEditSink(EditSink sink) { m_editSink = std::move(sink); }
    // The sink that applies each edit to `saveData` at once and redraws the grid.
    static EditSink DirectEdits(SSaveData& saveData, CListCtrlEx& grid);
    // Runs an edit through the sink; returns whether it changed anything.
    bool RunEdit(std::unique_ptr<SEditOperation> operation);

    // Popup of menu 132 shown by the context menu, 1..7; 0 for none. A page's popup number is
    // its page logic's (the general page switches between 3 and 7).
    int PopupNumber() const;
    void SetPopupNumber(int n);
    // Popup n of menu 132 ("国家", "城市", "武将", "队伍", "部队", "物品", "新武将"), each with
    // 修改 (CMD_MODIFY), the seventh also 增加 (CMD_ADD); the action's data is its command id.
    // nullptr for n outside 1..7. The caller owns the menu.
    static QMenu* CreatePopupMenu(int n, QWidget* parent = nullptr);

    bool PasteReady() const { return m_pasteReady; }
    void SetPasteReady(bool ready) { m_pasteReady = ready; }
    int LastEditedRow() const { return m_lastEditedRow; }
    int AnchorRow() const { return m_anchorRow; }
    int EditColumn() const { return m_editColumn; }

    // The control id: the objectName read as a number (0 when it is not one).
    int ControlId() const;

signals:
    // CELL_EDITED: an in-place edit changed a cell; read LastEditedRow().
    void cellEdited(int controlId);
    // A command chosen in the context menu (after OnCommand ran).
    void commandChosen(int commandId);
    // The number of rows shown changed (a filter, a refresh).
    void shownRowsChanged();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

    // A click (the release of a press that got default processing, without a drag across rows) on
    // cell (row, column).
    virtual void OnClick(int row, int column, Qt::KeyboardModifiers modifiers);
    // Shows the popup of the popup number at a global position and runs the chosen command.
    virtual void ShowContextMenu(const QPoint& globalPos);

private:
    void Init();
    // The headers from the column table, in the UI's language, each column wide enough for its title.
    void ShowColumnTitles();
    // Opens the edit box on cell (row, column) with the cell's text selected, or holding only
    // `typed` when given. Column 0 is never edited in place.
    void OpenInPlaceEdit(int row, int column, const QString* typed = nullptr);
    // A digit or F2 on the current row opens the edit box; false for any other key.
    bool OpenInPlaceEditByKey(const QKeyEvent& event);
    // Enter, Escape and the arrows in the open box; false for the keys the box handles itself.
    bool HandleInPlaceEditKey(const QKeyEvent& event);
    // Shows the refusal left by EndInPlaceEdit, if the box still holds it, and gives the box back
    // its focus.
    void TellRefusal();
    void HandleLeftPress(QMouseEvent* event);
    void HandleRightPress(QMouseEvent* event);
    // Shows the rows the page's filter keeps; with keepSelectedRecords the rows selected before
    // stay selected where still shown, otherwise the selection stays by position.
    void ShowFilteredRows(bool keepSelectedRecords);
    // The page rows selected, in ascending order; SelectPageRows selects those still shown.
    std::vector<int> SelectedPageRows() const;
    void SelectPageRows(const std::vector<int>& sortedPageRows);

    CListCtrlModel* m_model = nullptr;
    std::unique_ptr<SPageLogic> m_page;
    std::vector<SColumn> m_columns;
    const SSaveData* m_data = nullptr;
    EditSink m_editSink;
    QLineEdit* m_editBox = nullptr;
    int m_editColumn = -1;
    int m_anchorRow = -1;
    int m_lastEditedRow = -1;
    int m_popupNumber = 0;
    std::vector<SValueRange> m_valueRanges;  // per row; rows past the end hold 32-bit words
    QString m_refusal;                       // what EndInPlaceEdit refused, not yet told
    bool m_telling = false;                  // TellRefusal's message box is open
    bool m_pasteReady = false;
    bool m_namedByColumns = false;  // the accessible name lists the column titles
    bool m_ending = false;          // EndInPlaceEdit is running
    bool m_pressDefault = false;    // the current left press got default processing
    bool m_pressSwallowed = false;  // the current left press got none
    bool m_dragged = false;         // the current left press selected a range by dragging
    int m_pressRow = -1;
    int m_pressColumn = -1;
};
