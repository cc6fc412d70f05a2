// SPDX-License-Identifier: GPL-3.0-or-later
// The tab container: adding pages, the selection change, the current page, check-change codes.

#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "GridTestSupport.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/controls/GridCommands.h"

class TestListsTabs : public QObject {
    Q_OBJECT

private slots:
    void addPageSetsUpColumnsAndSelectsTheFirstTab()
    {
        CTabListCtrl tabs;
        QCOMPARE(tabs.objectName(), QStringLiteral("1000"));
        // A new container has no current page or widget, and OnSelChange with no tabs does
        // nothing.
        QVERIFY(!tabs.GetCurrentPage());
        QVERIFY(!tabs.GetCurrentWidget());
        tabs.OnSelChange();  // no tab selected: nothing happens

        tabs.resize(500, 300);
        tabs.show();
        // The window is made active so that the later hasFocus check on the clicked page can pass.
        QApplication::setActiveWindow(&tabs);
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        CListCtrlEx* grids[3];
        const char* captions[] = {"国家", "城市", "武将"};
        for (int i = 0; i < 3; ++i) {
            grids[i] = new CListCtrlEx(std::make_unique<STestPage>(5));
            grids[i]->setObjectName(QString::number(1111 + i));
            // AddPage returns the new page count starting at 1, sets up the grid's 4 columns and
            // reparents it into the container.
            QCOMPARE(tabs.AddPage(grids[i], QString::fromUtf8(captions[i])), i + 1);
            QCOMPARE(grids[i]->GetColumnCount(), 4);
            QCOMPARE(grids[i]->parentWidget(), &tabs);
        }
        QCOMPARE(tabs.TabBar()->tabText(1), QStringLiteral("城市"));
        QCOMPARE(tabs.CurrentIndex(), 0);
        QCOMPARE(tabs.GetCurrentPage(), grids[0]);
        QVERIFY(grids[0]->isVisible());
        QVERIFY(!grids[1]->isVisible() && !grids[2]->isVisible());
        // The page rectangle leaves 2 pixels on each side, 21 above and 2 below: a 500 by 300
        // container gives 496 by 277.
        QCOMPARE(grids[0]->geometry(), QRect(2, 21, 496, 277));

        // A click on a tab shows its page on the page rectangle, focused, and hides the others.
        QSignalSpy changed(&tabs, &CTabListCtrl::currentPageChanged);
        QTest::mouseClick(tabs.TabBar(), Qt::LeftButton, Qt::NoModifier, tabs.TabBar()->tabRect(2).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tabs.GetCurrentPage(), grids[2]);
        QVERIFY(grids[2]->isVisible());
        QVERIFY(!grids[0]->isVisible() && !grids[1]->isVisible());
        QCOMPARE(grids[2]->geometry(), tabs.PageRect());
        QVERIFY(grids[2]->hasFocus());

        // Resizing lays out the visible page again; hidden pages keep their size.
        const QRect hiddenBefore = grids[0]->geometry();
        tabs.resize(600, 400);
        // At 600 by 400 the same margins give 596 by 377.
        QCOMPARE(grids[2]->geometry(), QRect(2, 21, 596, 377));
        QCOMPARE(grids[0]->geometry(), hiddenBefore);

        // A page shown by SetCurrentIndex gets the current page rectangle, not the size it had
        // while hidden.
        tabs.SetCurrentIndex(1);
        QCOMPARE(tabs.GetCurrentPage(), grids[1]);
        QCOMPARE(grids[1]->geometry(), QRect(2, 21, 596, 377));
    }

    void noColumnSetupLeavesTheHeaderEmpty()
    {
        CTabListCtrl tabs;
        // With column setup off, AddPage leaves the grid with no columns.
        tabs.SetNoColumnSetup(true);
        auto* grid = new CListCtrlEx(std::make_unique<STestPage>(5));
        auto* checks = new QListWidget;
        checks->setObjectName("1112");
        QCOMPARE(tabs.AddPage(grid, "元帅"), 1);
        QCOMPARE(tabs.AddPage(checks, "军师"), 2);
        QCOMPARE(grid->GetColumnCount(), 0);
        QCOMPARE(tabs.PageAt(1), checks);

        // A page that is not a grid: no grid to hand out, but the widget is there.
        tabs.SetCurrentIndex(1);
        QVERIFY(!tabs.GetCurrentPage());
        // For a non-grid page, GetCurrentPage returns null while GetCurrentWidget still returns
        // the page.
        QCOMPARE(tabs.GetCurrentWidget(), checks);
    }

    void checkChangesRecordThePageCode()
    {
        CTabListCtrl tabs;
        tabs.setObjectName("1005");
        QSignalSpy spy(&tabs, &CTabListCtrl::pageCheckChanged);
        // Page ids map to codes 10, 11, 13 to 17; no id yields 12.
        const int expected[][2] = {{1111, 10}, {1112, 11}, {1113, 13}, {1114, 14},
                                   {1115, 15}, {1116, 16}, {1117, 17}};
        for (const auto& pair : expected) {
            tabs.PageCheckChanged(pair[0]);
            QCOMPARE(tabs.ChangedPageCode(), pair[1]);
            // Each signal carries the container's own object name as an integer, here 1005.
            QCOMPARE(spy.last()[0].toInt(), 1005);
        }
        QCOMPARE(spy.count(), 7);
        // Ids outside 1111 to 1117 emit nothing and leave the last code, 17, in place.
        tabs.PageCheckChanged(1118);  // not a check-list page: ignored
        tabs.PageCheckChanged(1110);
        QCOMPARE(spy.count(), 7);
        QCOMPARE(tabs.ChangedPageCode(), 17);
        // The mapping can also be queried without a container instance.
        QCOMPARE(CTabListCtrl::ChangedPageCodeFor(1113), 13);
    }
};

QTEST_MAIN(TestListsTabs)
#include "test_widgets_tabs.moc"
