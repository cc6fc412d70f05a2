// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/CTabListCtrl.h"

#include <QApplication>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GridCommands.h"

namespace {

// Margins of the page rectangle inside the container.
constexpr int kPageTop = 21;
constexpr int kPageSide = 2;

}  // namespace

CTabListCtrl::CTabListCtrl(QWidget* parent) : QWidget(parent)
{
    // The object name "1000" is the container's control id, read back by ControlId.
    setObjectName(QStringLiteral("1000"));
    setFont(DialogFont(font()));

    m_tabBar = new QTabBar(this);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(true);
    // The tab bar takes the full width and the strip above the page rectangle; resizeEvent keeps
    // it so.
    m_tabBar->setGeometry(0, 0, width(), kPageTop);
    // The pages are switched before currentPageChanged goes out, so its receivers already find the
    // new page shown.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        OnSelChange();
        emit currentPageChanged(index);
    });

    // The first group of keys steps one tab forward and the second one tab back, wrapping around
    // in StepCurrentIndex.
    const struct {
        QList<QKeySequence> keys;
        int step;
    } pageKeys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1},
    };
    for (const auto& entry : pageKeys) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(entry.keys);
        // The keys work only while the focus is inside the container, until SetPageKeysWindowWide
        // extends them to the whole window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = entry.step] { OnPageKey(step); });
        m_pageKeys.push_back(shortcut);
    }
}

void CTabListCtrl::SetPageKeysWindowWide()
{
    for (QShortcut* shortcut : m_pageKeys)
        shortcut->setContext(Qt::WindowShortcut);
}

void CTabListCtrl::OnPageKey(int step)
{
    // From outside (a dialog's value grid) the keys only turn the page: the row, an open value
    // box and the focus stay as they were.
    m_focusNewPage = isAncestorOf(QApplication::focusWidget());
    StepCurrentIndex(step);
    m_focusNewPage = true;
}

int CTabListCtrl::ControlId() const { return objectName().toInt(); }

int CTabListCtrl::AddPage(QWidget* page, const QString& title)
{
    // A null page is ignored and the count is returned unchanged.
    if (!page)
        return PageCount();
    if (page->parentWidget() != this)
        page->setParent(this);
    // The page is stored before addTab because the first tab's selection runs OnSelChange, which
    // walks m_pages and m_bars and must find the new entry in both.
    page->hide();
    m_pages.push_back(page);
    m_bars.push_back(nullptr);
    m_tabBar->addTab(title);  // the first tab becomes the selected one and shows its page
    // When m_noColumnSetup is set, grids added as pages keep their columns as they are.
    if (!m_noColumnSetup)
        if (auto* grid = qobject_cast<CListCtrlEx*>(page))
            grid->SetupColumns();
    return PageCount();
}

void CTabListCtrl::SetPageTitle(int index, const QString& title) { m_tabBar->setTabText(index, title); }

QWidget* CTabListCtrl::GetCurrentWidget() const
{
    const int s = m_tabBar->currentIndex();
    return PageAt(s);
}

CListCtrlEx* CTabListCtrl::GetCurrentPage() const { return qobject_cast<CListCtrlEx*>(GetCurrentWidget()); }

QWidget* CTabListCtrl::PageAt(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int CTabListCtrl::CurrentIndex() const { return m_tabBar->currentIndex(); }

void CTabListCtrl::SetCurrentIndex(int index) { m_tabBar->setCurrentIndex(index); }

void CTabListCtrl::StepCurrentIndex(int step)
{
    const int count = m_tabBar->count();
    // With fewer than two tabs there is nothing to step to.
    if (count < 2)
        return;
    const int current = std::max(m_tabBar->currentIndex(), 0);
    // The double modulo keeps the result in 0..count-1: with 4 tabs, stepping back from 0 gives
    // ((0 - 1) % 4 + 4) % 4 = 3. No current tab (-1) counts as tab 0.
    SetCurrentIndex(((current + step) % count + count) % count);
}

void CTabListCtrl::SetPageBar(int index, QWidget* bar)
{
    if (index < 0 || index >= PageCount())
        return;
    if (bar && bar->parentWidget() != this)
        bar->setParent(this);
    // A null bar clears the entry, so LayOutPage gives that page the whole page rectangle again.
    m_bars[static_cast<size_t>(index)] = bar;
    if (!bar)
        return;
    // Only the current page's bar is shown, laid out above its page; the bar of any other page
    // waits hidden until OnSelChange shows it.
    if (index == CurrentIndex()) {
        LayOutPage(index);
        bar->show();
    } else {
        bar->hide();
    }
}

QWidget* CTabListCtrl::PageBar(int index) const
{
    return index >= 0 && index < PageCount() ? m_bars[static_cast<size_t>(index)] : nullptr;
}

void CTabListCtrl::LayOutPage(int index)
{
    QRect pageRect = PageRect();
    if (QWidget* bar = PageBar(index)) {
        // The bar keeps its preferred height across the page's width, and the page starts right
        // below it.
        const int height = bar->sizeHint().height();
        bar->setGeometry(pageRect.left(), pageRect.top(), pageRect.width(), height);
        pageRect.setTop(pageRect.top() + height);
    }
    m_pages[static_cast<size_t>(index)]->setGeometry(pageRect);
}

// A 400 x 300 container gives a page rectangle at (2, 21) that is 396 wide and 277 high.
QRect CTabListCtrl::PageRect() const { return rect().adjusted(kPageSide, kPageTop, -kPageSide, -kPageSide); }

void CTabListCtrl::OnSelChange()
{
    const int s = m_tabBar->currentIndex();
    // With no tab selected or no page added there is nothing to show.
    if (s < 0 || m_pages.empty())
        return;
    for (int i = 0; i < PageCount(); ++i) {
        QWidget* page = m_pages[static_cast<size_t>(i)];
        QWidget* bar = PageBar(i);
        if (i == s) {
            LayOutPage(i);
            if (bar)
                bar->show();
            page->show();
            if (m_focusNewPage)
                page->setFocus(Qt::TabFocusReason);
        } else {
            page->hide();
            if (bar)
                bar->hide();
        }
    }
}

int CTabListCtrl::ChangedPageCodeFor(int childId)
{
    // Child 1111 gives 10, 1112 gives 11, and 1113..1117 give 13..17 (1115 gives 15); code 12
    // never occurs and any other id gives 0.
    if (childId == 1111)
        return 10;
    if (childId == 1112)
        return 11;
    if (childId >= 1113 && childId <= 1117)
        return childId - 1100;
    return 0;
}

void CTabListCtrl::PageCheckChanged(int childId)
{
    const int code = ChangedPageCodeFor(childId);
    if (code == 0)
        return;
    // The code is stored before the signal so a receiver can read it, and the signal carries the
    // container's own id, not the child's.
    m_changedPageCode = code;
    emit pageCheckChanged(ControlId());
}

void CTabListCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_tabBar->setGeometry(0, 0, width(), kPageTop);
    if (GetCurrentWidget())
        LayOutPage(CurrentIndex());
}

void CTabListCtrl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the page rectangle so its top edge meets the tab bar's
    // lower edge.
    frame.rect = rect().adjusted(0, kPageTop - 1, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_tabBar->sizeHint();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
