// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/CCheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "tables/NameTables.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GbkString.h"

// Entries fill a column from top to bottom, then wrap into a new column, and are laid out again
// when the list is resized. Only the horizontal scroll bar can appear, so columns never scroll
// vertically. Edit triggers are off, so a press never opens an editor over a name.
CCheckListBox::CCheckListBox(QWidget* parent) : QListWidget(parent)
{
    setFont(DialogFont(font()));
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Each column as wide as its longest name: a uniform size would be the first entry's.
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CCheckListBox::AddEntry(const std::string& nameGbk, int32_t id)
{
    auto* item = new QListWidgetItem(FromGbk(nameGbk));
    // Not user-checkable for the view: the check changes go through this class's own rules.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The check state is set explicitly so that the indicator is drawn even though the item is not
    // user-checkable.
    item->setData(Qt::CheckStateRole, Qt::Unchecked);
    item->setData(Qt::UserRole, id);
    addItem(item);
}

int32_t CCheckListBox::EntryId(int row) const
{
    const QListWidgetItem* entry = item(row);
    // A missing row gives 0, which cannot be told apart from an entry whose id is 0.
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

bool CCheckListBox::IsChecked(int row) const
{
    const QListWidgetItem* entry = item(row);
    return entry && entry->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// A missing row is ignored, and no signal is emitted, whether or not the state changes.
void CCheckListBox::SetChecked(int row, bool checked)
{
    if (QListWidgetItem* entry = item(row))
        entry->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> CCheckListBox::SelectedRows() const
{
    // The list has a single column, so each selected entry gives exactly one index. The rows come
    // in selection order, which is why they are sorted afterwards.
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QRect CCheckListBox::CheckRect(int row) const
{
    // The style option is built as the view would build it for painting, so the rectangle matches
    // the drawn box. An invalid row gives an empty rectangle.
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.text = index.data().toString();
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void CCheckListBox::SetStateOfSelection(int row, bool checked)
{
    // The entry itself is always set. The other selected entries follow only when this entry is
    // selected. The signal is emitted once, even when nothing changes.
    SetChecked(row, checked);
    if (item(row) && item(row)->isSelected())
        for (const int selected : SelectedRows())
            SetChecked(selected, checked);
    emit checkChanged();
}

bool CCheckListBox::ToggleAt(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    // A one-pixel margin around the check box also counts as a hit.
    if (!index.isValid() || !CheckRect(index.row()).adjusted(-1, -1, 1, 1).contains(pos))
        return false;
    const int row = index.row();
    // An unselected entry becomes the current and only selected entry first, so
    // SetStateOfSelection then finds it selected. The new state inverts this entry's state:
    // clicking an unchecked entry among three selected entries with mixed checks leaves all three
    // checked.
    if (!item(row)->isSelected())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    SetStateOfSelection(row, !IsChecked(row));
    return true;
}

void CCheckListBox::mousePressEvent(QMouseEvent* event)
{
    // The flag is reset on every press, so the release after a press that toggled nothing reaches
    // the base view.
    m_swallowRelease = false;
    if (event->button() == Qt::LeftButton && ToggleAt(event->position().toPoint())) {
        m_swallowRelease = true;
        // The base press handler is skipped, so focus has to be given here.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void CCheckListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_swallowRelease) {
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void CCheckListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click on a check box toggles again, as the platform's does.
    if (event->button() == Qt::LeftButton && ToggleAt(event->position().toPoint())) {
        // The release after the double-click is swallowed too, so the base view does not change
        // the selection.
        m_swallowRelease = true;
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

void CCheckListBox::keyPressEvent(QKeyEvent* event)
{
    // Space with any modifier goes to the base view.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // An entry at the caret that is not selected becomes the selection, so that the entries
        // whose checks changed are always the selected ones.
        const int row = currentRow();
        if (row >= 0) {
            if (!item(row)->isSelected())
                selectionModel()->setCurrentIndex(currentIndex(), QItemSelectionModel::ClearAndSelect);
            SetStateOfSelection(row, !IsChecked(row));
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
