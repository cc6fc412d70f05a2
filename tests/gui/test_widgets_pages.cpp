// SPDX-License-Identifier: GPL-3.0-or-later
// The six page widgets over their page logic: rows, columns and popups in a tab container, a
// header sort through a real click, the item page's read-only counts.

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "../unit/PagesFixture.h"
#include "GridTestSupport.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/grids/CCityListCtrl.h"
#include "widgets/grids/CFieldListCtrl.h"
#include "widgets/grids/CGeneralListCtrl.h"
#include "widgets/grids/CNationListCtrl.h"
#include "widgets/grids/CTeamListCtrl.h"
#include "widgets/grids/CThingListCtrl.h"

namespace {

// The main view's arrangement: six pages in a tab container.
struct SMainPages {
    // AddPage reparents each page into the container, so the pages created with new are deleted
    // along with tabs.
    CTabListCtrl tabs;
    CNationListCtrl* nations = new CNationListCtrl;
    CCityListCtrl* cities = new CCityListCtrl;
    CGeneralListCtrl* generals = new CGeneralListCtrl;
    CTeamListCtrl* teams = new CTeamListCtrl;
    CFieldListCtrl* fields = new CFieldListCtrl;
    CThingListCtrl* things = new CThingListCtrl;

    // The order here is the tab order: it matches the captions and the object names 1111 to 1116.
    std::vector<CListCtrlEx*> Pages() const { return {nations, cities, generals, teams, fields, things}; }

    explicit SMainPages(SSaveData& data)
    {
        const char* captions[] = {"国家", "城市", "武将", "队伍", "军团", "物品"};
        // Pages get their columns from AddPage, so unlike a standalone page no SetupColumns call
        // is needed here.
        int id = 1111;
        int i = 0;
        for (CListCtrlEx* page : Pages()) {
            page->setObjectName(QString::number(id++));
            tabs.AddPage(page, QString::fromUtf8(captions[i++]));
            page->BindData(&data);
            page->SetEditSink(CListCtrlEx::DirectEdits(data, *page));
        }
        tabs.resize(900, 260);
        tabs.show();
    }

    // A bound page has no rows until it is refreshed.
    void RefreshAll()
    {
        for (CListCtrlEx* page : Pages())
            page->RefreshList();
    }
};

// Reads the text the model hands the view, i.e. what the grid displays rather than the stored
// value.
QString Shown(CListCtrlEx& grid, int row, int column)
{
    return grid.model()->data(grid.model()->index(row, column)).toString();
}

// The title of the popup a right press on the grid shows; empty when none shows.
QString RightPressPopupTitle(CListCtrlEx& grid, QPoint pos)
{
    QString title;
    // The zero timer is queued before the press. If the page opens a blocking menu, the timer runs
    // inside the menu's loop; otherwise it runs in processEvents below. Either way it reads the
    // title and closes the menu, and the title stays empty when no menu shows.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            title = menu->title();
            menu->close();
        }
    });
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
    QCoreApplication::processEvents();
    return title;
}

}  // namespace

class TestListsPages : public QObject {
    Q_OBJECT

private slots:
    void pagesShowTheirRowsColumnsAndPopups()
    {
        SPagesFixture f;
        FillSmallSave(f);
        SMainPages main(f.data);
        main.RefreshAll();

        // These are per-page expectations in tab order. A column count of 0 means the count is not
        // checked, and the item page has 0 rows because it has no nation.
        const int rows[] = {2, 3, 5, 3, 1, 0};
        const int columns[] = {5, 15, 26, 9, 0, 5};
        const char* popups[] = {"国家", "城市", "武将", "队伍", "部队", "物品"};
        std::vector<CListCtrlEx*> pages = main.Pages();
        for (size_t i = 0; i < pages.size(); ++i) {
            main.tabs.SetCurrentIndex(static_cast<int>(i));
            CListCtrlEx& page = *pages[i];
            QCOMPARE(main.tabs.GetCurrentPage(), &page);
            QCOMPARE(page.GetItemCount(), rows[i]);
            // Popup numbers run 1 to 6 in tab order for a full save.
            QCOMPARE(page.PopupNumber(), static_cast<int>(i) + 1);
            QCOMPARE(page.BoundData(), &f.data);
            if (columns[i] > 0)
                QCOMPARE(page.GetColumnCount(), columns[i]);
            // With no rows, the press goes to a fixed point inside the empty viewport, and that
            // still opens the page's popup.
            const QPoint pos = rows[i] > 0 ? CellPoint(page, 0, 1) : QPoint(30, 30);
            QCOMPARE(RightPressPopupTitle(page, pos), QString::fromUtf8(popups[i]));
        }

        QCOMPARE(main.cities->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("城市"));
        QCOMPARE(main.cities->columnWidth(1), 78);
        QCOMPARE(main.cities->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("??"));
        QCOMPARE(Shown(*main.cities, 0, 1), QStringLiteral("洛阳"));
        QCOMPARE(Shown(*main.nations, 0, 1), QStringLiteral("曹操"));
        // Nation 2 has no ruler name to show, so its cell is empty.
        QCOMPARE(Shown(*main.nations, 1, 1), QString());
        QCOMPARE(Shown(*main.teams, 0, 2), QStringLiteral("夏侯惇"));
        QCOMPARE(Shown(*main.generals, 0, 1), QStringLiteral("曹操"));

        // The main window's item page is given no nation: no rows, before and after a refresh.
        main.things->RefreshList();
        QCOMPARE(main.things->GetItemCount(), 0);
    }

    void generalPageOffersAddInACustomGeneralFile()
    {
        SPagesFixture f(FILE_KIND_GENERALS);
        f.AddGeneral(1, 1, "甲");
        f.AddGeneral(2, 2, "乙");
        SMainPages main(f.data);
        // The number is 3 before the refresh and 7 after it. The general page picks its popup at
        // refresh time, and in a generals-only file the popup becomes 新武将.
        QCOMPARE(main.generals->PopupNumber(), 3);
        main.generals->RefreshList();
        QCOMPARE(main.generals->PopupNumber(), 7);
        main.tabs.SetCurrentIndex(2);
        QCOMPARE(RightPressPopupTitle(*main.generals, CellPoint(*main.generals, 1, 1)), QStringLiteral("新武将"));
    }

    void headerClickSortsTheCityPage()
    {
        SPagesFixture f;
        FillSmallSave(f);
        SMainPages main(f.data);
        main.RefreshAll();
        main.tabs.SetCurrentIndex(1);
        CListCtrlEx& cities = *main.cities;
        auto ids = [&] {
            std::vector<int> result;
            for (int r = 0; r < cities.GetItemCount(); ++r)
                result.push_back(cities.GetItemInt(r, 0));
            return result;
        };
        // The first header click gives ids 9, 7, 5; a second click on the same column reverses the
        // order to 5, 7, 9.
        ClickHeader(cities, 1);
        QCOMPARE(ids(), Rows({9, 7, 5}));
        ClickHeader(cities, 1);
        QCOMPARE(ids(), Rows({5, 7, 9}));
        QCOMPARE(Shown(cities, 0, 1), QStringLiteral("洛阳"));

        // The nation page does not sort.
        main.tabs.SetCurrentIndex(0);
        // After a header click, row 0 still holds nation 1.
        ClickHeader(*main.nations, 0);
        QCOMPARE(main.nations->GetItemInt(0, 0), 1);
    }

    void itemPageShowsCountsReadOnly()
    {
        SPagesFixture f;
        FillSmallSave(f);
        f.names.thingTxt[1] = Utf8ToGbk("青龙刀");
        f.names.thingTxt[17] = Utf8ToGbk("赤兔马");
        SNationRec& wei = f.data.nationTable.FindRecord(1);
        f.AddTreasuryThing(wei, 1, 17);
        f.AddTreasuryThing(wei, 2, 17);

        CThingListCtrl grid;
        grid.setObjectName("1024");
        // The nation is set before the build, because the rows come from that nation's treasury.
        grid.SetNation(1);
        grid.SetupColumns();
        grid.BindData(&f.data);
        grid.BuildItemList();
        QCOMPARE(grid.GetItemCount(), 0);  // rows show at the refresh
        grid.RefreshList();
        // Even after CreateInPlaceEdit, clicks on either column leave the box hidden.
        grid.CreateInPlaceEdit();  // even a host that asks for an edit box gets none over a cell
        grid.resize(400, 200);
        grid.show();
        QCOMPARE(grid.GetItemCount(), 2);
        QCOMPARE(Shown(grid, 1, 1), QStringLiteral("赤兔马"));
        QCOMPARE(Shown(grid, 1, 2), QStringLiteral("2"));
        QCOMPARE(grid.toolTip(), QStringLiteral("国库数量仅供查看"));

        // The box named 1111 is the in-place edit box; the loop clicks the count column and then
        // the name column.
        QLineEdit* box = grid.findChild<QLineEdit*>("1111");
        for (int column : {2, 1}) {
            Click(grid, CellPoint(grid, 1, column));
            QVERIFY(!box->isVisible());
        }
        // Typed digits change neither the displayed count nor the stored one.
        QTest::keyClicks(&grid, "5");
        QCOMPARE(Shown(grid, 1, 2), QStringLiteral("2"));
        QCOMPARE(f.data.treasuryCounts[17].count, 2);
    }

    // Set TARNEDIT_GRAB_DIR to look at the pages: it writes one PNG per page there.
    void grabPagesForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        // This test is skipped unless the directory variable is set, so normal runs write no
        // files.
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        SPagesFixture f;
        FillSmallSave(f);
        SMainPages main(f.data);
        main.RefreshAll();
        // A selected city row makes the selection visible in the saved image.
        main.cities->SelectRows({1});
        const char* names[] = {"nations", "cities", "generals", "teams", "fields", "things"};
        for (int i = 0; i < 6; ++i) {
            main.tabs.SetCurrentIndex(i);
            QVERIFY(main.tabs.grab().save(QDir(dir).filePath(QStringLiteral("widgets_%1.png").arg(names[i]))));
        }
    }
};

QTEST_MAIN(TestListsPages)
#include "test_widgets_pages.moc"
