// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/CListCtrlEx.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "edits/EditOperation.h"
#include "savedata/SaveData.h"
#include "tables/NameTables.h"
#include "widgets/controls/CListCtrlModel.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GbkString.h"
#include "widgets/controls/GridCommands.h"
#include "widgets/controls/ValueBox.h"

namespace {

// The column of the values in a dialog's own (stored-text) grid: the one the keyboard edits.
constexpr int kValueColumn = 1;

// A press this close to the left edge of a selected row keeps the selection, so that a
// multi-row selection can be dragged or opened without being reduced to one row.
constexpr int kKeepSelectionMargin = 20;


// Rows are selected whole, so no single cell draws a focus frame.
class CRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class fills the option first. The focus bit is then cleared so that each cell
    // paints without its focus rectangle.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

}  // namespace

// Without page logic the model gets a null page, and the grid keeps its own columns and cell text.
CListCtrlEx::CListCtrlEx(QWidget* parent) : QTableView(parent) { Init(); }

CListCtrlEx::CListCtrlEx(std::unique_ptr<SPageLogic> page, QWidget* parent)
    : QTableView(parent), m_page(std::move(page))
{
    // The columns are only stored here. They are shown when SetupColumns runs.
    if (m_page)
        m_columns = m_page->Columns();
    Init();
}

CListCtrlEx::~CListCtrlEx()
{
    // The model and the edit box must not reach the page logic, which goes first.
    if (m_editBox)
        m_editBox->removeEventFilter(this);
    setModel(nullptr);
    // The model is a QObject child of the grid, so it would otherwise be deleted by the QObject
    // base destructor. That runs after the member m_page has already been destroyed, which is why
    // the model is deleted explicitly here.
    delete m_model;
}

void CListCtrlEx::Init()
{
    m_model = new CListCtrlModel(m_page.get(), this);
    setModel(m_model);
    setItemDelegate(new CRowDelegate(this));

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    setFont(DialogFont(font()));

    // The rows have a fixed height of kRowHeight. A minimum section size of 1 lets kRowHeight go
    // below the style's own minimum.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { OnHeaderClick(column); });
    // A box whose value is refused stays open and follows its cell.
    const auto endOrFollow = [this] {
        // EndInPlaceEdit returns true when there is no box, so m_editBox is dereferenced only when
        // a refused edit keeps the box open.
        if (!EndInPlaceEdit())
            m_editBox->setGeometry(visualRect(m_model->index(m_anchorRow, m_editColumn)));
    };
    connect(header, &QHeaderView::sectionResized, this, endOrFollow);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, endOrFollow);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, endOrFollow);
}

// ---- columns and bindings ----

void CListCtrlEx::AddColumn(const std::string& titleUtf8, int width)
{
    // Columns beyond kMaxColumns are dropped without notice.
    if (static_cast<int>(m_columns.size()) < kMaxColumns)
        m_columns.push_back(SColumn{titleUtf8, width});
}

void CListCtrlEx::SetupColumns()
{
    // A grid without a label of its own is known by its columns.
    m_namedByColumns = m_namedByColumns || accessibleName().isEmpty();
    ShowColumnTitles();
}

QString CListCtrlEx::ColumnTitle(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_columns.size())
        return {};
    // The title is translated on each call, so a language change picks up the new text. An
    // out-of-range column gives an empty title.
    return QCoreApplication::translate("Columns", m_columns[static_cast<size_t>(column)].title.c_str());
}

void CListCtrlEx::ShowColumnTitles()
{
    const int count = std::min(static_cast<int>(m_columns.size()), kMaxColumns);
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << ColumnTitle(i);
    m_model->SetHeaders(titles);
    // The value is -1 when there is no page logic or it does not sort, so no column is treated as
    // sorted.
    const int sorted = m_page && m_page->Sorts() ? m_page->LastSortedColumn() : -1;
    for (int i = 0; i < count; ++i)
        horizontalHeader()->resizeSection(
            i, std::max(m_columns[static_cast<size_t>(i)].width, TitleWidth(i, i == sorted)));
    if (m_namedByColumns)
        setAccessibleName(titles.join(tr("、")));
}

void CListCtrlEx::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A grid with no columns yet has no titles to redo.
    if (event->type() == QEvent::LanguageChange && GetColumnCount() > 0)
        ShowColumnTitles();
}

int CListCtrlEx::TitleWidth(int column, bool sorted) const
{
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.section = column;
    option.sortIndicator = sorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    // The style's room beside the title: a wide section less the rectangle its label gets.
    constexpr int kProbeWidth = 1000;
    option.rect = QRect(0, 0, kProbeWidth, header->sizeHint().height());
    const int label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
    const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // The padding is whatever the probe section keeps outside its label rectangle. If the label
    // gets 980 of the 1000 pixels, the title's text width plus 20 is returned.
    return header->fontMetrics().horizontalAdvance(title) + kProbeWidth - label;
}

// The column only ever grows, never shrinks. The width is the widest of the header's hint and each
// row's delegate hint, so the cost grows with the row count.
void CListCtrlEx::FitColumnToText(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < GetItemCount(); ++row) {
        const QModelIndex index = m_model->index(row, column);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    if (showGrid())
        ++widest;
    if (widest > columnWidth(column))
        setColumnWidth(column, widest);
}

void CListCtrlEx::BindData(const SSaveData* saveData)
{
    m_data = saveData;
    if (m_page)
        m_page->Bind(saveData);
}

// The object name holds the control id as a number. A name that is not a number gives 0.
int CListCtrlEx::ControlId() const { return objectName().toInt(); }

// ---- cells ----

std::string CListCtrlEx::ItemText(int row, int column) const { return m_model->CellText(row, column); }

void CListCtrlEx::SetItemText(int row, int column, const std::string& gbk) { m_model->SetCellText(row, column, gbk); }

int CListCtrlEx::GetItemInt(int row, int column) const { return AtoiBytes(ItemText(row, column)); }

// The value always goes to column 1, the same column that kValueColumn names for keyboard edits.
void CListCtrlEx::SetItemInt(int row, int value) { SetItemText(row, 1, std::to_string(value)); }

int CListCtrlEx::InsertRow(int row, const std::string& gbk) { return m_model->InsertRow(row, gbk); }

void CListCtrlEx::DeleteAllItems()
{
    // A refused value is dropped without any message, because its row is deleted along with the
    // others.
    if (!EndInPlaceEdit()) {
        m_refusal.clear();  // its row goes away with the rest
        m_editBox->hide();
    }
    m_model->DeleteAllRows();
}

int CListCtrlEx::GetItemCount() const { return m_model->rowCount(); }

void CListCtrlEx::SetItemCount(int count) { m_model->SetItemCount(count); }

int CListCtrlEx::GetColumnCount() const { return m_model->columnCount(); }

void CListCtrlEx::RedrawAllItems()
{
    if (m_page) {
        m_page->RowsChanged();
        // A filtered page may now show a different number of rows, so the shown rows are rebuilt.
        // Records that stay visible keep their selection.
        if (m_page->Filtered()) {
            ShowFilteredRows(true);
            return;
        }
        // What is on screen is repainted where it now reads differently; a hidden grid paints
        // everything anew when it shows.
        if (isVisible() && GetItemCount() > 0) {
            const int first = std::max(rowAt(0), 0);
            // rowAt returns -1 below the last row. With 5 rows in a tall viewport, the range
            // becomes 0 to 4.
            const int last = rowAt(viewport()->height() - 1);
            m_model->RedrawChangedRows(first, last < 0 ? GetItemCount() - 1 : last);
            return;
        }
    }
    // Without page logic, or while the grid is hidden or empty, everything is marked for
    // repainting.
    m_model->RedrawAll();
    viewport()->update();
}

void CListCtrlEx::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // QAbstractItemView repaints the whole viewport for any range of cells; the grid repaints the
    // range, so that an edit of a few rows costs a few rows.
    if (topLeft == bottomRight || !topLeft.isValid() || !bottomRight.isValid()) {
        // A single cell or an invalid corner keeps the base behaviour.
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int top = rowViewportPosition(topLeft.row());
    const int bottom = rowViewportPosition(bottomRight.row()) + rowHeight(bottomRight.row());
    const int left = columnViewportPosition(topLeft.column());
    const int right = columnViewportPosition(bottomRight.column()) + columnWidth(bottomRight.column());
    // For example, rows 10 to 12 of columns 1 to 2 give the rectangle spanning those cells,
    // clipped to the viewport. Rows scrolled out of view are then not repainted at all.
    const QRect range = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(viewport()->rect());
    if (!range.isEmpty())
        viewport()->update(range);
#if QT_CONFIG(accessibility)
    // The base class is not called for ranges, so the accessibility notice it would send is sent
    // here instead.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
#endif
}

// ---- filter ----

void CListCtrlEx::SetFilterText(const QString& text)
{
    // Setting the text the page already filters by does nothing.
    if (!m_page || text.toStdString() == m_page->FilterText())
        return;
    EndInPlaceEdit();
    // The selection is taken as page rows before the filter changes how shown rows map to page
    // rows. Records that remain visible are reselected afterwards.
    const std::vector<int> selected = SelectedPageRows();
    m_page->SetFilter(text.toStdString());
    ShowFilteredRows(false);
    SelectPageRows(selected);
}

QString CListCtrlEx::FilterText() const
{
    return m_page ? QString::fromStdString(m_page->FilterText()) : QString();
}

// Without page logic, every row is a shown row.
int CListCtrlEx::PageRowCount() const { return m_page ? m_page->RowCount() : GetItemCount(); }

std::vector<int> CListCtrlEx::SelectedPageRows() const
{
    std::vector<int> rows;
    for (const int row : GetSelectedRows())
        rows.push_back(m_page ? m_page->PageRow(row) : row);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CListCtrlEx::ShowFilteredRows(bool keepSelectedRecords)
{
    if (!m_page)
        return;
    // When false, the selection is left as the row count change leaves it, for the caller to set.
    const std::vector<int> selected = keepSelectedRecords ? SelectedPageRows() : std::vector<int>();
    SetItemCount(m_page->ShownCount());
    if (keepSelectedRecords)
        SelectPageRows(selected);
    viewport()->update();
    emit shownRowsChanged();
}

void CListCtrlEx::SelectPageRows(const std::vector<int>& sortedPageRows)
{
    std::vector<int> rows;
    // This needs m_page; both callers check for it first. Selected records that the filter now
    // hides are simply not reselected.
    for (int shown = 0; shown < m_page->ShownCount(); ++shown)
        if (std::binary_search(sortedPageRows.begin(), sortedPageRows.end(), m_page->PageRow(shown)))
            rows.push_back(shown);
    SelectRows(rows);
}

// ---- selection ----

std::vector<int> CListCtrlEx::GetSelectedRows() const
{
    std::vector<int> rows;
    if (!selectionModel())
        return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    // Overlapping selection ranges could list a row twice; duplicates are removed here.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool CListCtrlEx::IsRowSelected(int row) const
{
    if (row < 0 || row >= GetItemCount() || GetColumnCount() == 0)
        return false;
    // Rows are selected whole, so column 0 stands for the whole row.
    return selectionModel()->isSelected(m_model->index(row, 0));
}

void CListCtrlEx::SelectRows(const std::vector<int>& rows)
{
    std::vector<int> sorted(rows);
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    const int count = GetItemCount();
    const int lastColumn = std::max(GetColumnCount() - 1, 0);
    // Neighbouring and repeated rows join into one range. For example, {7,3,4,5,5} sorts to
    // 3,4,5,5,7 and gives ranges 3–5 and 7–7. Rows outside 0..count−1 are clamped, and a range
    // lying wholly outside is skipped. An empty list clears the selection.
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] <= sorted[j] + 1)
            ++j;
        const int top = std::max(sorted[i], 0);
        const int bottom = std::min(sorted[j], count - 1);
        if (top <= bottom)
            selection.select(m_model->index(top, 0), m_model->index(bottom, lastColumn));
        i = j + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CListCtrlEx::ShowRecords(const std::vector<int32_t>& ids)
{
    std::vector<int32_t> wanted(ids);
    std::sort(wanted.begin(), wanted.end());
    std::vector<int> rows;
    // Column 0 holds each record's id.
    for (int row = 0; row < GetItemCount(); ++row)
        if (std::binary_search(wanted.begin(), wanted.end(), GetItemInt(row, 0)))
            rows.push_back(row);
    // When nothing matches, the selection and current row are left untouched.
    if (rows.empty())
        return 0;
    // The first match becomes current without changing the selection. SelectRows then replaces the
    // selection.
    selectionModel()->setCurrentIndex(m_model->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    SelectRows(rows);
    scrollTo(m_model->index(rows.front(), 0));
    return static_cast<int>(rows.size());
}

void CListCtrlEx::ClearSelection()
{
    // A refused value is discarded without any message.
    if (m_editBox) {
        m_refusal.clear();
        m_editBox->hide();
    }
    m_anchorRow = -1;
    selectionModel()->clear();
}

// ---- page operations ----

void CListCtrlEx::BuildItemList()
{
    if (m_page) {
        m_page->BuildItemList();
        m_page->RowsChanged();
    }
}

void CListCtrlEx::EditSelected() {}

void CListCtrlEx::RefreshList()
{
    if (!m_page)
        return;
    // After a rebuild, old selections no longer map to the same records, so none are kept.
    m_page->RefreshList();
    m_page->RowsChanged();
    ShowFilteredRows(false);
}

bool CListCtrlEx::RunEdit(std::unique_ptr<SEditOperation> operation)
{
    // The result is false when there is no operation or no sink; otherwise it is whatever the sink
    // returns.
    if (!operation || !m_editSink)
        return false;
    return m_editSink(std::move(operation));
}

CListCtrlEx::EditSink CListCtrlEx::DirectEdits(SSaveData& saveData, CListCtrlEx& grid)
{
    // The sink holds references, so the save data and the grid must outlive it. It applies the
    // operation, refreshes or redraws the grid, and reports whether the data changed.
    return [&saveData, &grid](std::unique_ptr<SEditOperation> operation) {
        operation->Apply(saveData);
        if (operation->ChangesRows())
            grid.RefreshList();
        else
            grid.RedrawAllItems();
        return operation->Changed(saveData);
    };
}

void CListCtrlEx::OnHeaderClick(int column)
{
    // A refused value stays open; the sort still runs and the box follows its cell through the
    // scroll and resize handlers.
    EndInPlaceEdit();
    if (m_page) {
        m_page->HeaderClick(column);
        ShowFilteredRows(false);
        // The arrow is shown only when the page sorts and a column has been sorted.
        if (m_page->Sorts() && m_page->LastSortedColumn() >= 0) {
            horizontalHeader()->setSortIndicatorShown(true);
            const int sorted = m_page->LastSortedColumn();
            horizontalHeader()->setSortIndicator(sorted,
                                                 m_page->Descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
            // The arrow takes room from the title: a column too narrow for both grows.
            if (columnWidth(sorted) < TitleWidth(sorted, true))
                setColumnWidth(sorted, TitleWidth(sorted, true));
        }
    }
    m_model->RedrawAll();
    viewport()->update();
}

void CListCtrlEx::OnCommand(int commandId)
{
    // EditSelected runs before the signal. Every command, including this one, is then announced
    // through commandChosen.
    if (commandId == CMD_MODIFY)
        EditSelected();
    emit commandChosen(commandId);
}

// ---- context menu ----

int CListCtrlEx::PopupNumber() const { return m_page ? m_page->PopupNumber() : m_popupNumber; }

void CListCtrlEx::SetPopupNumber(int n)
{
    // The number lives in the page logic when there is one, so the page keeps it.
    if (m_page)
        m_page->SetPopupNumber(n);
    else
        m_popupNumber = n;
}

QMenu* CListCtrlEx::CreatePopupMenu(int n, QWidget* parent)
{
    static const char* const kTitles[] = {QT_TR_NOOP("国家"),  QT_TR_NOOP("城市"), QT_TR_NOOP("武将"),
                                          QT_TR_NOOP("队伍"),  QT_TR_NOOP("部队"), QT_TR_NOOP("物品"),
                                          QT_TR_NOOP("新武将")};
    // Numbers 1 to 7 pick the menu title. Only 7 adds the extra command, and any other number
    // gives no menu. The caller owns the returned menu.
    if (n < 1 || n > 7)
        return nullptr;
    auto* menu = new QMenu(tr(kTitles[n - 1]), parent);
    menu->addAction(tr("修改"))->setData(CMD_MODIFY);
    if (n == 7)
        menu->addAction(tr("增加"))->setData(CMD_ADD);
    return menu;
}

void CListCtrlEx::ShowContextMenu(const QPoint& globalPos)
{
    // A popup number of 0 yields no menu, so nothing is shown. The menu is deleted when this
    // returns.
    std::unique_ptr<QMenu> menu(CreatePopupMenu(PopupNumber(), this));
    if (!menu)
        return;
    QAction* chosen = menu->exec(globalPos);
    // The command id is read from the chosen action's data.
    if (chosen)
        OnCommand(chosen->data().toInt());
}

// ---- mouse ----

void CListCtrlEx::mousePressEvent(QMouseEvent* event)
{
    // Buttons other than left and right get the base behaviour.
    if (event->button() == Qt::LeftButton)
        HandleLeftPress(event);
    else if (event->button() == Qt::RightButton)
        HandleRightPress(event);
    else
        QTableView::mousePressEvent(event);
}

void CListCtrlEx::HandleLeftPress(QMouseEvent* event)
{
    // The flags are reset on every left press, so state left over from an earlier press cannot
    // leak into this one.
    m_pressDefault = false;
    m_pressSwallowed = false;
    m_dragged = false;
    if (!EndInPlaceEdit()) {
        // The refused value stays in its box to be mended; the press changes nothing.
        m_pressSwallowed = true;
        event->accept();
        return;
    }

    const QPoint pos = event->position().toPoint();
    const QModelIndex hit = indexAt(pos);
    // The anchor is set even when the press is swallowed below, so a drag that starts in the
    // margin still ranges from this row.
    m_anchorRow = hit.isValid() ? hit.row() : -1;
    // For example, a press at x = 12 on a selected row keeps a multi-row selection. A press at x =
    // 25 goes to the base view, which selects that row alone.
    if (!hit.isValid() || (IsRowSelected(hit.row()) && pos.x() < kKeepSelectionMargin)) {
        m_pressSwallowed = true;
        event->accept();
        return;
    }
    m_pressDefault = true;
    // The cell is remembered for OnClick when the release comes.
    m_pressRow = hit.row();
    m_pressColumn = hit.column();
    QTableView::mousePressEvent(event);
}

void CListCtrlEx::HandleRightPress(QMouseEvent* event)
{
    if (!EndInPlaceEdit()) {
        event->accept();
        return;
    }
    // The base press runs first, so the row under the pointer is selected before the menu opens.
    QTableView::mousePressEvent(event);
    if (PopupNumber() == 0)
        return;
    ShowContextMenu(event->globalPosition().toPoint());
    // The menu's own loop takes the release, so the view's press state is reset here by hand.
    setState(QAbstractItemView::NoState);
}

void CListCtrlEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // The range from the pressed row to the row under the pointer, and nothing else.
    const QModelIndex hit = indexAt(event->position().toPoint());
    // Leaving the anchor row, or the cells altogether, marks the gesture as a drag, so the release
    // opens no edit box.
    if (!hit.isValid() || hit.row() != m_anchorRow)
        m_dragged = true;
    // When the press hit no row there is no anchor, and nothing is selected.
    if (m_anchorRow >= 0 && hit.isValid()) {
        const int h = hit.row();
        const int lastColumn = std::max(GetColumnCount() - 1, 0);
        const QItemSelection range(m_model->index(std::min(m_anchorRow, h), 0),
                                   m_model->index(std::max(m_anchorRow, h), lastColumn));
        selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    event->accept();
}

void CListCtrlEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    const bool swallowed = m_pressSwallowed;
    const bool gotDefault = m_pressDefault;
    // Both flags are cleared before any return, so they never carry over to a later release.
    m_pressSwallowed = false;
    m_pressDefault = false;
    if (swallowed) {
        event->accept();
        return;
    }
    // After a drag the range stays as dragged (the view would otherwise reselect the pressed
    // row), and the release is no click: it opens no edit box.
    const bool dragged = m_dragged;
    m_dragged = false;
    if (dragged)
        setState(QAbstractItemView::DragSelectingState);
    QTableView::mouseReleaseEvent(event);
    // Only a plain click that the base view saw opens an edit box. OnClick ignores clicks made
    // with Control.
    if (gotDefault && !dragged)
        OnClick(m_pressRow, m_pressColumn, event->modifiers());
}

void CListCtrlEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    m_pressDefault = false;
    // The double-click opens EditSelected only once any open value has been accepted.
    m_pressSwallowed = true;  // the release that follows is part of the double-click
    event->accept();
    if (EndInPlaceEdit())
        EditSelected();
}

void CListCtrlEx::wheelEvent(QWheelEvent* event)
{
    // A refused edit keeps the grid from scrolling away from its box.
    if (!EndInPlaceEdit()) {
        event->accept();  // the box stays over its cell
        return;
    }
    QTableView::wheelEvent(event);
}

// ---- in-place edit ----

void CListCtrlEx::CreateInPlaceEdit()
{
    if (m_editBox)
        return;
    // The box is created once. A grid that never creates it opens no box on clicks or keys. As a
    // child of the viewport, its geometry uses the same coordinates as visualRect.
    m_editBox = new QLineEdit(viewport());
    m_editBox->setObjectName(QString::number(IDC_INPLACE_EDIT));
    m_editBox->setAlignment(Qt::AlignCenter);
    m_editBox->setFrame(true);
    MakeDigitsOnly(*m_editBox);
    m_editBox->hide();
    m_editBox->installEventFilter(this);
}

bool CListCtrlEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editBox) {
        // Losing focus commits the value. A refused value keeps the box open and queues its
        // message.
        if (event->type() == QEvent::FocusOut)
            EndInPlaceEdit();
        else if (event->type() == QEvent::KeyPress && HandleInPlaceEditKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QTableView::eventFilter(watched, event);
}

void CListCtrlEx::SetValueRange(int row, SValueRange field)
{
    if (row < 0)
        return;
    if (static_cast<size_t>(row) >= m_valueRanges.size())
        m_valueRanges.resize(static_cast<size_t>(row) + 1, kInt32Values);
    m_valueRanges[static_cast<size_t>(row)] = field;
}

SValueRange CListCtrlEx::ValueRange(int row) const
{
    // Rows without a range of their own accept the full kInt32Values range.
    return row >= 0 && static_cast<size_t>(row) < m_valueRanges.size() ? m_valueRanges[static_cast<size_t>(row)]
                                                                        : kInt32Values;
}

void CListCtrlEx::OnClick(int row, int column, Qt::KeyboardModifiers modifiers)
{
    if (!m_editBox || (modifiers & Qt::ControlModifier))
        return;
    OpenInPlaceEdit(row, column);
}

void CListCtrlEx::OpenInPlaceEdit(int row, int column, const QString* typed)
{
    // A pending refused value blocks opening a new box.
    if (!EndInPlaceEdit())
        return;
    m_editColumn = column;
    // Column 0 holds the row labels and is never edited. Such a request, or a missing row, only
    // hides the box.
    if (column <= 0 || row < 0 || row >= GetItemCount()) {
        m_editBox->hide();
        return;
    }
    m_anchorRow = row;
    const QModelIndex cell = m_model->index(row, column);
    scrollTo(cell);
    m_editBox->setText(typed ? *typed : FromGbk(ItemText(row, column)));
    // Read out as the label of its row.
    m_editBox->setAccessibleName(FromGbk(ItemText(row, 0)));
    m_editBox->setGeometry(visualRect(cell));
    m_editBox->show();
    m_editBox->raise();
    m_editBox->setFocus(Qt::OtherFocusReason);
    // A typed digit becomes the whole text with the caret after it. Otherwise the current value is
    // selected, so typing replaces it.
    if (typed)
        m_editBox->deselect();
    else
        m_editBox->selectAll();
}

void CListCtrlEx::keyPressEvent(QKeyEvent* event)
{
    // Keys open a box only in the grid's own stored-text mode, which has no page logic.
    if (m_editBox && !m_page && OpenInPlaceEditByKey(*event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool CListCtrlEx::OpenInPlaceEditByKey(const QKeyEvent& event)
{
    const int row = currentIndex().row();
    // The keypad flag is ignored, so digits typed on the number pad also open the box.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (row < 0 || modifiers != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F2) {
        OpenInPlaceEdit(row, kValueColumn);
        return true;
    }
    const QString typed = event.text();
    // Only a single digit from 0 to 9 opens the box with that digit. F2 instead opens it with the
    // stored value.
    if (typed.size() != 1 || typed.front() < QLatin1Char('0') || typed.front() > QLatin1Char('9'))
        return false;
    OpenInPlaceEdit(row, kValueColumn, &typed);
    return true;
}

bool CListCtrlEx::HandleInPlaceEditKey(const QKeyEvent& event)
{
    int step = 0;
    switch (event.key()) {
    case Qt::Key_Escape: CancelInPlaceEdit(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Up: step = -1; break;
    // All other keys go on to the line edit itself.
    default: return false;
    }
    const int next = m_anchorRow + step;
    // A refused value stays in its box, and the refusal is told at once.
    if (!CommitInPlaceEdit())
        return true;
    // Moving to the next row makes its column 0 current; the box stays closed there. Past the
    // first or last row, the current row stays where it is.
    if (next >= 0 && next < GetItemCount())
        setCurrentIndex(m_model->index(next, 0));
    return true;
}

void CListCtrlEx::CancelInPlaceEdit()
{
    if (!m_editBox || m_editBox->isHidden())
        return;
    // The stored text is put back into the box, so EndInPlaceEdit finds no change and simply hides
    // it.
    m_editBox->setText(FromGbk(ItemText(m_anchorRow, m_editColumn)));
    EndInPlaceEdit();
}

bool CListCtrlEx::EndInPlaceEdit()
{
    // The m_ending guard stops re-entry: hiding the box or moving focus can send a focus-out that
    // calls this again.
    if (!m_editBox || m_editBox->isHidden() || m_ending)
        return true;
    m_ending = true;
    const std::string old = ItemText(m_anchorRow, m_editColumn);
    const QString typed = m_editBox->text();
    // The typed text is compared in GBK with the stored bytes. Unchanged text is accepted without
    // any check.
    if (Utf8ToGbk(typed.toStdString()) != old) {
        int64_t value = 0;
        const QString problem =
            CheckValueBox(FromGbk(ItemText(m_anchorRow, 0)), typed, ValueRange(m_anchorRow), value);
        if (!problem.isEmpty()) {
            // Told from the event loop: the box may be losing its focus to a button or a dialog.
            if (m_refusal.isEmpty() && !m_telling)
                QTimer::singleShot(0, this, [this] { TellRefusal(); });
            if (!m_telling)
                m_refusal = problem;
            m_ending = false;
            return false;
        }
        // The number as the grid shows numbers: "007" is 7, the same value as before.
        const std::string text = std::to_string(value);
        // A value equal to the stored one is neither written nor signalled.
        if (text != old) {
            SetItemText(m_anchorRow, m_editColumn, text);
            m_lastEditedRow = m_anchorRow;
            emit cellEdited(ControlId());
        }
    }
    m_refusal.clear();
    // Focus goes back to the grid only if the box held it, so focus moving to another widget is
    // not taken back.
    const bool hadFocus = m_editBox->hasFocus();
    m_editBox->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    m_ending = false;
    return true;
}

bool CListCtrlEx::CommitInPlaceEdit()
{
    // A refusal is shown at once here, instead of from the event loop.
    if (EndInPlaceEdit())
        return true;
    TellRefusal();
    return false;
}

void CListCtrlEx::TellRefusal()
{
    // The stored refusal is taken and cleared, so a message already scheduled finds nothing to
    // show. No message is shown once the box has been hidden.
    const QString problem = std::exchange(m_refusal, QString());
    if (problem.isEmpty() || m_telling || !m_editBox || !m_editBox->isVisible())
        return;
    // While the message is up, a focus-out may end the edit again. m_telling stops that from
    // storing or scheduling another refusal.
    m_telling = true;
    ShowRefusal(window(), tr("数值无效"), problem);
    m_telling = false;
    // The box may have been closed while the message was shown. Only an open box gets focus back,
    // with its text selected for mending.
    if (m_editBox->isVisible()) {
        m_editBox->setFocus(Qt::OtherFocusReason);
        m_editBox->selectAll();
    }
}
