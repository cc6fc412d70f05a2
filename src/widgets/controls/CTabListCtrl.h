// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of tabs with one page per tab, the pages lying inside the container below the tabs.
// Selecting a tab shows its page and hides the others. The main view holds its six grids in
// one; the general edit dialog holds its seven check-list pages in another. objectName "1000"
// by default. As in Qt's tab widgets, Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp select
// the next and the previous tab, around the row, wherever the focus is inside the container (or,
// when the host asks, anywhere in its window).

#include <QWidget>

#include <vector>

class QShortcut;
class QTabBar;
class CListCtrlEx;

class CTabListCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CTabListCtrl(QWidget* parent = nullptr);

    // Appends the page (made a child of the container, hidden until selected) and a tab with
    // the title; sets up a grid page's columns unless the no-column-set-up flag is set. The
    // first tab added becomes the selected one. Returns the number of pages now held.
    int AddPage(QWidget* page, const QString& title);
    // The title of page `index`'s tab (a change of language).
    void SetPageTitle(int index, const QString& title);
    // The grid of the selected tab; nullptr when no tab is selected or its page is no grid.
    CListCtrlEx* GetCurrentPage() const;
    // The page widget of the selected tab, grid or not; nullptr when no tab is selected.
    QWidget* GetCurrentWidget() const;
    QWidget* PageAt(int index) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    int CurrentIndex() const;
    // Selects a tab as a click on it does (raising the selection change).
    void SetCurrentIndex(int index);
    // Selects the tab `step` places on (negative: back), going round the row.
    void StepCurrentIndex(int step);
    QTabBar* TabBar() const { return m_tabBar; }
    // The page keys work wherever the focus is in the container's window, not only inside the
    // container (a dialog whose tabs are one control among others). Pressed outside the container
    // they leave the focus where it is.
    void SetPageKeysWindowWide();

    // A bar above page `index` (the item page's nation chooser): it takes the top of the page
    // rectangle at its own height and is shown and hidden with its page.
    void SetPageBar(int index, QWidget* bar);
    QWidget* PageBar(int index) const;

    void SetNoColumnSetup(bool on) { m_noColumnSetup = on; }
    bool NoColumnSetup() const { return m_noColumnSetup; }

    // The page rectangle: the client area less 2 pixels at the sides and bottom, 21 at the top.
    QRect PageRect() const;
    // The selection change: lays the selected page onto the page rectangle, shows and focuses
    // it, hides the others. Nothing happens when no tab is selected.
    void OnSelChange();

    // A check-list page with control id 1111..1117 changed a check (hosts call this from the
    // page's user check change): records the changed-page code and emits PAGE_CHECK_CHANGED.
    void PageCheckChanged(int childId);
    int ChangedPageCode() const { return m_changedPageCode; }
    // The code recorded for a check-list page id (1113 gives 13; 12 is not used); 0 for others.
    static int ChangedPageCodeFor(int childId);

    int ControlId() const;

signals:
    // PAGE_CHECK_CHANGED with the container's control id; read ChangedPageCode().
    void pageCheckChanged(int controlId);
    void currentPageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts page i (and its bar) onto the page rectangle.
    void LayOutPage(int index);

    // A page key: the tab `step` places on; the new page takes the focus only from inside.
    void OnPageKey(int step);

    QTabBar* m_tabBar = nullptr;
    std::vector<QShortcut*> m_pageKeys;
    std::vector<QWidget*> m_bars;  // per page, nullptr for none
    std::vector<QWidget*> m_pages;  // not owned as such: children of the container
    bool m_noColumnSetup = false;
    bool m_focusNewPage = true;  // OnSelChange gives the selected page the focus
    int m_changedPageCode = 0;
};
