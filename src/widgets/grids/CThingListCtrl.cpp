// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CThingListCtrl.h"

#include <QHelpEvent>
#include <QToolTip>

CThingListCtrl::CThingListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Things), parent)
{
    // One tooltip covers the whole grid; viewportEvent shows it for every cell.
    setToolTip(tr("国库数量仅供查看"));
}

// The base class handles the event first. On a language change the tooltip is set again, because
// tr() returns text fixed at the time of the call.
void CThingListCtrl::changeEvent(QEvent* event)
{
    CListCtrlEx::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setToolTip(tr("国库数量仅供查看"));
}

// Passing nullopt makes the next BuildItemList produce no rows.
void CThingListCtrl::SetNation(std::optional<int32_t> nationId) { SetThingPageNation(*Page(), nationId); }

// Only recounts the existing row list and resizes the grid to it; shownRowsChanged tells listeners
// the shown rows changed.
void CThingListCtrl::RefreshList()
{
    Page()->RowsChanged();
    SetItemCount(Page()->ShownCount());
    emit shownRowsChanged();
}

bool CThingListCtrl::viewportEvent(QEvent* event)
{
    // The cells have no tooltips of their own; the grid's covers them.
    if (event->type() == QEvent::ToolTip) {
        // A ToolTip event is a QHelpEvent. Returning true keeps the base class from looking up a
        // tooltip for the cell.
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return CListCtrlEx::viewportEvent(event);
}
