// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's mouse rules, context menu, in-place edit and header clicks, on a test page.

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include "GridTestSupport.h"
#include "tables/NameTables.h"
#include "widgets/controls/GridCommands.h"

// Qt Test case that drives CCountingGrid and CListCtrlEx with synthetic mouse, key, wheel and
// scrollbar input, then checks selection, anchor row, popup menus, the in-place edit box, header
// sorting and repainting. Each slot builds its own grid, so no state carries from one slot to the
// next.
class TestListsGrid : public QObject {
    Q_OBJECT

private:
    // An owner-data grid over a test page, shown in a window with room below its rows.
    std::unique_ptr<CCountingGrid> MakePageGrid(int rows, STestPage** page = nullptr, int popup = 0)
    {
        // The page is created first and then moved into the grid, so the grid owns it; the raw
        // pointer handed back through page is valid only while the returned grid lives.
        auto logic = std::make_unique<STestPage>(rows, popup);
        if (page)
            *page = logic.get();
        auto grid = std::make_unique<CCountingGrid>(std::move(logic));
        // This object name is the id the grid reports: setTextOfAnOwnerDataGridReachesThePage
        // expects cellEdited to carry 1002.
        grid->setObjectName("1002");
        grid->resize(400, 300);
        grid->SetupColumns();
        grid->RefreshList();
        // The grid is shown so that the synthetic mouse events have a visible viewport to land on.
        grid->show();
        return grid;
    }

    // A stored-text grid as a dialog host builds it: two columns, labelled rows, edit box.
    std::unique_ptr<CListCtrlEx> MakeDialogGrid()
    {
        auto grid = std::make_unique<CListCtrlEx>();
        // This id is what inPlaceEditCommitsOnlyChangedText expects cellEdited to carry, namely
        // 1003.
        grid->setObjectName("1003");
        grid->AddColumn("属性", 65);
        grid->AddColumn("数值", 75);
        grid->SetupColumns();
        const char* labels[] = {"武力", "智力", "体力", "士气"};
        for (int i = 0; i < 4; ++i) {
            // The labels are converted to GBK before they are stored. SetItemInt writes column 1,
            // so row 1 holds 51 and row 2 holds 52, which are the values the edit tests read back.
            grid->InsertRow(i, Utf8ToGbk(labels[i]));
            grid->SetItemInt(i, 50 + i);
        }
        // This adds the QLineEdit child named 1111 that the edit tests look up. A grid built
        // without this call has no such box.
        grid->CreateInPlaceEdit();
        grid->resize(300, 200);
        grid->show();
        // The wait for activation lets key clicks and focus changes in the edit tests reach the
        // box. A failed wait only warns, so the later checks still run.
        QApplication::setActiveWindow(grid.get());
        if (!QTest::qWaitForWindowActive(grid.get()))
            qWarning("the grid's window did not become active");
        return grid;
    }

private slots:
    void pressRulesKeepOrChangeTheSelection()
    {
        // The table-driven cases: before each click the selection is reset to rows 2, 5 and 7, so
        // the cases do not affect one another. The x offset 10 hits the left edge of column 0 and
        // 30 lands inside it. In every case the anchor becomes the clicked row.
        auto grid = MakePageGrid(10);
        struct Case {
            const char* name;
            int row;
            int x;
            std::vector<int> expected;
        };
        const Case cases[] = {
            {"left edge of a selected row keeps all", 5, 10, {2, 5, 7}},
            {"inside a selected row selects it alone", 5, 30, {5}},
            {"left edge of an unselected row selects it alone", 4, 10, {4}},
        };
        for (const Case& c : cases) {
            grid->SelectRows({2, 5, 7});
            Click(*grid, CellPoint(*grid, c.row, 0, c.x));
            QCOMPARE(grid->GetSelectedRows(), c.expected);
            QCOMPARE(grid->AnchorRow(), c.row);
        }

        // Below the last row: nothing changes, and the anchor is none.
        grid->SelectRows({2, 5, 7});
        // Row 7 is made current without changing the selection, so the later check can show that a
        // press below the rows leaves the current row where it was.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(7, 0), QItemSelectionModel::NoUpdate);
        // This point is three row heights below the top of row 9, the last of ten rows, so it lies
        // under every row.
        const QPoint below(30, grid->rowViewportPosition(9) + 3 * CListCtrlEx::kRowHeight);
        Click(*grid, below);
        QCOMPARE(grid->GetSelectedRows(), Rows({2, 5, 7}));
        QCOMPARE(grid->currentIndex().row(), 7);
        QCOMPARE(grid->AnchorRow(), -1);
    }

    void dragSelectsTheRangeFromTheAnchor()
    {
        auto grid = MakePageGrid(10);
        grid->SelectRows({8});
        // Pressing row 2 sets the anchor there and drops the earlier selection of row 8. The range
        // always runs from the anchor to the row under the pointer: dragging to 5 gives 2 to 5,
        // and dragging back to 3 shrinks it to 2 and 3.
        Press(*grid, CellPoint(*grid, 2, 1));
        DragTo(*grid, CellPoint(*grid, 5, 2));
        QCOMPARE(grid->GetSelectedRows(), Rows({2, 3, 4, 5}));
        DragTo(*grid, CellPoint(*grid, 3, 0));
        QCOMPARE(grid->GetSelectedRows(), Rows({2, 3}));
        Release(*grid, CellPoint(*grid, 3, 0));
        QCOMPARE(grid->GetSelectedRows(), Rows({2, 3}));

        // Dragging back onto the pressed row leaves that row alone selected.
        Press(*grid, CellPoint(*grid, 6, 1));
        // From the anchor at row 6, dragging up to row 1 selects 1 to 6. Returning to row 6
        // collapses the range to that one row.
        DragTo(*grid, CellPoint(*grid, 1, 1));
        QCOMPARE(grid->GetSelectedRows(), Rows({1, 2, 3, 4, 5, 6}));
        DragTo(*grid, CellPoint(*grid, 6, 1));
        Release(*grid, CellPoint(*grid, 6, 1));
        QCOMPARE(grid->GetSelectedRows(), Rows({6}));

        // Dragging off the rows and releasing there leaves the selection as it was.
        grid->SelectRows({2, 5, 7});
        Press(*grid, CellPoint(*grid, 5, 1));
        const QPoint offRows(30, grid->rowViewportPosition(9) + 3 * CListCtrlEx::kRowHeight);
        // Both the drag and the release land on no row. The check that follows shows that neither
        // one replaced the earlier selection.
        DragTo(*grid, offRows);
        Release(*grid, offRows);
        QCOMPARE(grid->GetSelectedRows(), Rows({2, 5, 7}));

        // A press on no row has no anchor, so a drag from there selects nothing.
        grid->SelectRows({1});
        const QPoint below(30, grid->rowViewportPosition(9) + 3 * CListCtrlEx::kRowHeight);
        Press(*grid, below);
        DragTo(*grid, CellPoint(*grid, 4, 1));
        Release(*grid, CellPoint(*grid, 4, 1));
        QCOMPARE(grid->GetSelectedRows(), Rows({1}));
    }

    void popupMenusOfMenu132()
    {
        // The titles are indexed by popup number minus one, so popup 2 is shown with the second
        // title.
        const char* titles[] = {"国家", "城市", "武将", "队伍", "部队", "物品", "新武将"};
        for (int n = 1; n <= 7; ++n) {
            // The caller owns the returned menu, and unique_ptr deletes each one. Numbers 1 to 6
            // give one action and 7 gives two; 0 and 8 return null.
            std::unique_ptr<QMenu> menu(CListCtrlEx::CreatePopupMenu(n));
            QVERIFY(menu);
            QCOMPARE(menu->title(), QString::fromUtf8(titles[n - 1]));
            const QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.size(), n == 7 ? 2 : 1);
            QCOMPARE(actions[0]->text(), QStringLiteral("修改"));
            QCOMPARE(actions[0]->data().toInt(), CMD_MODIFY);
            if (n == 7) {
                QCOMPARE(actions[1]->text(), QStringLiteral("增加"));
                QCOMPARE(actions[1]->data().toInt(), CMD_ADD);
            }
        }
        QVERIFY(!CListCtrlEx::CreatePopupMenu(0));
        QVERIFY(!CListCtrlEx::CreatePopupMenu(8));
    }

    void rightPressShowsThePopupAndRunsTheCommand()
    {
        STestPage* page = nullptr;
        // With popup number 2, the menu shown should carry the second title of the list checked in
        // popupMenusOfMenu132.
        auto grid = MakePageGrid(10, &page, 2);
        QSignalSpy commands(grid.get(), &CListCtrlEx::commandChosen);
        QString shownTitle;
        // The zero timer fires while the right press is still showing the menu, so the lambda can
        // find the active popup and choose its first action. The checks straight after SendMouse
        // rely on the menu having closed by then.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shownTitle = menu->title();
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint pos = CellPoint(*grid, 4, 1);
        SendMouse(grid->viewport(), QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
        QCOMPARE(shownTitle, QStringLiteral("城市"));
        QCOMPARE(grid->GetSelectedRows(), Rows({4}));  // the press selected the row first
        // editRuns counts EditSelected calls. Choosing CMD_MODIFY runs it once and also emits
        // commandChosen with that command.
        QCOMPARE(grid->editRuns, 1);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands[0][0].toInt(), CMD_MODIFY);

        // The seventh popup's 增加 reaches the grid as CMD_ADD and does not run EditSelected.
        page->SetPopupNumber(7);
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // at(1) is the second action, the one the loop in popupMenusOfMenu132 expects to
                // carry CMD_ADD.
                menu->setActiveAction(menu->actions().at(1));
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        SendMouse(grid->viewport(), QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
        QCOMPARE(commands.count(), 2);
        QCOMPARE(commands[1][0].toInt(), CMD_ADD);
        QCOMPARE(grid->editRuns, 1);
    }

    void popupNumberZeroShowsNoMenu()
    {
        auto grid = MakePageGrid(10);
        bool menuShown = false;
        // With popup number 0, no menu should open, so SendMouse returns at once. The later
        // processEvents lets this timer run, so a popup opened after the press would still be
        // caught.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        SendMouse(grid->viewport(), QEvent::MouseButtonPress, CellPoint(*grid, 3, 1), Qt::RightButton,
                  Qt::RightButton);
        QCoreApplication::processEvents();
        QVERIFY(!menuShown);
        // Even with no menu, the right press still selects the row under it.
        QCOMPARE(grid->GetSelectedRows(), Rows({3}));
    }

    void doubleClickRunsEditSelected()
    {
        auto grid = MakePageGrid(10);
        const QPoint pos = CellPoint(*grid, 3, 1);
        // What the platform sends for a double-click: press, release, double-click, release.
        Click(*grid, pos);
        // The double-click event comes between the click and a second release, and EditSelected
        // must run exactly once for the whole sequence.
        SendMouse(grid->viewport(), QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
        Release(*grid, pos);
        QCOMPARE(grid->editRuns, 1);
        QCOMPARE(grid->GetSelectedRows(), Rows({3}));
    }

    void inPlaceEditOpensOnlyOnAClickInColumnOneOrLater()
    {
        auto grid = MakeDialogGrid();
        QLineEdit* box = grid->findChild<QLineEdit*>("1111");
        QVERIFY(box);
        QVERIFY(box->isHidden());

        // A plain click in column 0 and a Ctrl-click in column 1 both leave the box hidden.
        Click(*grid, CellPoint(*grid, 1, 0));
        QVERIFY(box->isHidden());
        Click(*grid, CellPoint(*grid, 1, 1), Qt::ControlModifier);
        QVERIFY(box->isHidden());

        // A click in row 2, column 1 opens the box exactly over that cell, holding the cell's text
        // 52 fully selected, so typing replaces it rather than appending.
        Click(*grid, CellPoint(*grid, 2, 1));
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), grid->visualRect(grid->model()->index(2, 1)));
        QCOMPARE(box->text(), QStringLiteral("52"));
        QCOMPARE(box->selectedText(), QStringLiteral("52"));
        QCOMPARE(grid->AnchorRow(), 2);
        QCOMPARE(grid->EditColumn(), 1);

        // A click in column 0 closes the box and opens none.
        Click(*grid, CellPoint(*grid, 3, 0));
        QVERIFY(box->isHidden());

        // A drag across rows selects them and opens no box.
        Press(*grid, CellPoint(*grid, 0, 1));
        DragTo(*grid, CellPoint(*grid, 2, 1));
        Release(*grid, CellPoint(*grid, 2, 1));
        QCOMPARE(grid->GetSelectedRows(), Rows({0, 1, 2}));
        QVERIFY(box->isHidden());

        // A grid without an edit box never edits in place.
        auto plain = MakePageGrid(5);
        Click(*plain, CellPoint(*plain, 1, 1));
        QVERIFY(!plain->findChild<QLineEdit*>("1111"));
    }

    void inPlaceEditCommitsOnlyChangedText()
    {
        auto grid = MakeDialogGrid();
        QLineEdit* box = grid->findChild<QLineEdit*>("1111");
        QSignalSpy edited(grid.get(), &CListCtrlEx::cellEdited);

        // Same text: nothing committed, no notification, last edited row unchanged.
        Click(*grid, CellPoint(*grid, 1, 1));
        // Typing 51 over the selected 51 leaves the text unchanged. Closing the box with the
        // column-0 click therefore commits nothing, and LastEditedRow stays -1.
        QTest::keyClicks(box, "51");
        Click(*grid, CellPoint(*grid, 3, 0));
        QCOMPARE(edited.count(), 0);
        QCOMPARE(grid->LastEditedRow(), -1);

        // Changed text: committed, CELL_EDITED with the grid's id, last edited row set.
        Click(*grid, CellPoint(*grid, 2, 1));
        QTest::keyClicks(box, "77");
        Click(*grid, CellPoint(*grid, 0, 0));
        QVERIFY(box->isHidden());
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited[0][0].toInt(), 1003);
        // The commit updates both the stored text and the model's display data for the cell.
        QCOMPARE(grid->ItemText(2, 1), std::string("77"));
        QCOMPARE(grid->GetItemInt(2, 1), 77);
        QCOMPARE(grid->LastEditedRow(), 2);
        QCOMPARE(grid->model()->data(grid->model()->index(2, 1)).toString(), QStringLiteral("77"));

        // Only digits can be typed: no sign, no letters.
        Click(*grid, CellPoint(*grid, 3, 1));
        // The box takes digits only, so typing "-a8b9" leaves "89".
        QTest::keyClicks(box, "-a8b9");
        QCOMPARE(box->text(), QStringLiteral("89"));
        box->clearFocus();  // focus loss commits too
        QVERIFY(box->isHidden());
        QCOMPARE(grid->ItemText(3, 1), std::string("89"));
        QCOMPARE(edited.count(), 2);
        QCOMPARE(grid->LastEditedRow(), 3);

        // Enter commits as well.
        Click(*grid, CellPoint(*grid, 0, 1));
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->isHidden());
        QCOMPARE(grid->ItemText(0, 1), std::string("5"));
        QCOMPARE(edited.count(), 3);
    }

    void wheelAndScrollCloseTheEditBox()
    {
        auto grid = MakeDialogGrid();
        // Forty more rows make the content taller than the 200-pixel window, which gives the
        // scrollbar a range for the second check.
        for (int i = 0; i < 40; ++i)
            grid->InsertRow(-1, "x");
        QLineEdit* box = grid->findChild<QLineEdit*>("1111");
        QSignalSpy edited(grid.get(), &CListCtrlEx::cellEdited);

        Click(*grid, CellPoint(*grid, 1, 1));
        QTest::keyClicks(box, "9");
        // An angle delta of -120 is one wheel notch downward. It closes the box and commits the
        // typed 9, which replaced the selected 51.
        QWheelEvent wheel(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        QVERIFY(box->isHidden());
        QCOMPARE(grid->ItemText(1, 1), std::string("9"));
        QCOMPARE(edited.count(), 1);

        grid->verticalScrollBar()->setValue(0);
        Click(*grid, CellPoint(*grid, 2, 1));
        QVERIFY(box->isVisible());
        // Moving the scrollbar also closes the box. Since 52 was not retyped, no cellEdited is
        // emitted.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QVERIFY(box->isHidden());
        QCOMPARE(edited.count(), 1);  // the text had not changed
    }

    void setTextOfAnOwnerDataGridReachesThePage()
    {
        STestPage* page = nullptr;
        auto grid = MakePageGrid(10, &page);
        // An owner-data grid can also get the edit box; here the text it shows comes from the
        // page.
        grid->CreateInPlaceEdit();
        QLineEdit* box = grid->findChild<QLineEdit*>("1111");
        QSignalSpy edited(grid.get(), &CListCtrlEx::cellEdited);

        Click(*grid, CellPoint(*grid, 4, 1));
        QCOMPARE(box->text(), QStringLiteral("51"));
        QTest::keyClicks(box, "123");
        // A press alone, with no release, in column 0 of another row commits the edit. The new
        // text goes to the page as one setTexts record holding row, column and text.
        Press(*grid, CellPoint(*grid, 6, 0));
        QCOMPARE(page->setTexts.size(), size_t(1));
        QCOMPARE(page->setTexts[0].row, 4);
        QCOMPARE(page->setTexts[0].column, 1);
        QCOMPARE(page->setTexts[0].text, std::string("123"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited[0][0].toInt(), 1002);
        QCOMPARE(grid->LastEditedRow(), 4);
    }

    void headerClicksSortLargestFirstThenAlternate()
    {
        STestPage* page = nullptr;
        auto grid = MakePageGrid(6, &page);
        // This reads the column-0 values in display order, so it shows where each record ended up
        // after a sort.
        auto column0 = [&] {
            std::vector<int> ids;
            for (int r = 0; r < grid->GetItemCount(); ++r)
                ids.push_back(grid->model()->data(grid->model()->index(r, 0)).toInt());
            return ids;
        };
        grid->SelectRows({0});

        // The first click on column 1 sorts largest first, the next click ascending, and the one
        // after that largest first again.
        ClickHeader(*grid, 1);
        QCOMPARE(column0(), Rows({6, 5, 4, 3, 2, 1}));
        ClickHeader(*grid, 1);
        QCOMPARE(column0(), Rows({1, 2, 3, 4, 5, 6}));
        ClickHeader(*grid, 1);
        QCOMPARE(column0(), Rows({6, 5, 4, 3, 2, 1}));
        // Another column starts again with the largest first; ties follow the row-list sort.
        ClickHeader(*grid, 3);
        QVERIFY(page->Descending());
        QCOMPARE(page->LastSortedColumn(), 3);
        QCOMPARE(grid->ItemText(0, 3), std::string("2"));
        QCOMPARE(grid->ItemText(5, 3), std::string("0"));
        // The selection belongs to the position, not the record.
        QCOMPARE(grid->GetSelectedRows(), Rows({0}));

        // A page that does not sort keeps its order.
        page->sorts = false;
        grid->RefreshList();
        // With sorts false, the header click leaves column 0 in the page's own order, 1 to 6.
        ClickHeader(*grid, 1);
        QCOMPARE(column0(), Rows({1, 2, 3, 4, 5, 6}));
    }

    void refreshKeepsTheSelectionByPositionAndAsksOnlyForVisibleCells()
    {
        STestPage* page = nullptr;
        // 20000 rows by 4 columns gives the 80000 cells mentioned below.
        auto grid = MakePageGrid(20000, &page);
        QCOMPARE(grid->GetItemCount(), 20000);
        QCOMPARE(grid->GetColumnCount(), 4);
        grid->SelectRows({1, 3});
        grid->RefreshList();
        QCOMPARE(grid->GetSelectedRows(), Rows({1, 3}));

        // Painting the grid asks for the cells on screen, not for all 80000.
        page->cellRequests = 0;
        grid->grab();
        QVERIFY(page->cellRequests > 0);
        QVERIFY2(page->cellRequests < 2000, qPrintable(QString::number(page->cellRequests)));
        grid->verticalScrollBar()->setValue(15000);
        page->cellRequests = 0;
        grid->grab();
        QVERIFY(page->cellRequests < 2000);
        // rowAt(0) being 15000 after setValue(15000) shows that the vertical scrollbar counts
        // rows, not pixels.
        QCOMPARE(grid->rowAt(0), 15000);
        QCOMPARE(grid->rowHeight(15000), CListCtrlEx::kRowHeight);
    }

    // After an edit the grid repaints the rows on screen that read differently, not the screen.
    void redrawRepaintsOnlyTheRowsThatChanged()
    {
        STestPage* page = nullptr;
        auto grid = MakePageGrid(2000, &page);
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QRegion painted;
        SPaintSpy spy(*grid->viewport(), painted);
        // This initial full paint makes the screen match the page before the first redraw is
        // measured.
        grid->viewport()->repaint();
        // redraw empties painted, calls RedrawAllItems, then waits 20 ms so the queued paints
        // arrive and are collected into painted.
        const auto redraw = [&] {
            painted = QRegion();
            grid->RedrawAllItems();
            QTest::qWait(20);
            return painted;
        };
        // The rows on screen whose cells the region reaches.
        const auto rowsIn = [&](const QRegion& region) {
            std::vector<int> rows;
            for (int row = grid->rowAt(0); row >= 0 && row <= grid->rowAt(grid->viewport()->height() - 1); ++row)
                if (region.intersects(grid->visualRect(grid->model()->index(row, 1)).adjusted(1, 1, -1, -1)))
                    rows.push_back(row);
            return rows;
        };

        // Each added key is one more than its row, as ItemText(1499, 3) reading 1 for key 1500
        // confirms.
        page->added[3] = 1;     // row 2, on screen
        page->added[1500] = 1;  // far below
        QCOMPARE(rowsIn(redraw()), Rows({2}));
        QVERIFY(redraw().isEmpty());  // nothing reads differently any more

        // Rows that come into view show what they hold now.
        grid->scrollTo(grid->model()->index(1499, 0), QAbstractItemView::PositionAtTop);
        grid->viewport()->repaint();
        QCOMPARE(grid->ItemText(1499, 3), std::string("1"));
        page->added[1500] = 2;
        page->added[1502] = 2;
        // Key 1500 changes from 1 to 2 and key 1502 goes from nothing to 2, so only rows 1499 and
        // 1501 read differently and are repainted.
        QCOMPARE(rowsIn(redraw()), Rows({1499, 1501}));

        // A sort changes what every row shows: all of it is painted again.
        painted = QRegion();
        ClickHeader(*grid, 1);
        QTest::qWait(20);
        // After the sort, the painted region equals the whole viewport rectangle.
        QCOMPARE(painted, QRegion(grid->viewport()->rect()));
    }

    void storedTextGridBasics()
    {
        CListCtrlEx grid;
        grid.AddColumn("兵种", 70);
        grid.AddColumn("经验", 70);
        // AddColumn only queues the column; the count stays 0 until SetupColumns builds the
        // columns.
        QCOMPARE(grid.GetColumnCount(), 0);  // nothing shows before SetupColumns
        grid.SetupColumns();
        QCOMPARE(grid.GetColumnCount(), 2);
        QCOMPARE(grid.horizontalHeader()->sectionSize(1), 70);
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("兵种"));
        // InsertRow returns the index it used: inserting at 0 shifts "b" down, and 99, past the
        // end, appends at index 2.
        QCOMPARE(grid.InsertRow(0, "b"), 0);
        QCOMPARE(grid.InsertRow(0, "a"), 0);
        QCOMPARE(grid.InsertRow(99, "c"), 2);
        grid.SetItemInt(1, -42);
        QCOMPARE(grid.ItemText(0, 0), std::string("a"));
        QCOMPARE(grid.ItemText(1, 1), std::string("-42"));
        QCOMPARE(grid.GetItemInt(1, 1), -42);
        // An empty cell reads as 0, and ItemText for a row past the last one returns an empty
        // string.
        QCOMPARE(grid.GetItemInt(0, 1), 0);   // empty cell
        QCOMPARE(grid.ItemText(7, 0), std::string());  // past the last row
        grid.SetPopupNumber(3);
        QCOMPARE(grid.PopupNumber(), 3);
        grid.DeleteAllItems();
        QCOMPARE(grid.GetItemCount(), 0);
    }
};

QTEST_MAIN(TestListsGrid)
#include "test_widgets_grid.moc"
