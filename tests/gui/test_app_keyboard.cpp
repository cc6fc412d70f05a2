// SPDX-License-Identifier: GPL-3.0-or-later
// The editor with the hands on the keyboard, on the demo save: the edit dialogs' grids take digits,
// F2, Enter and Escape as a spreadsheet does, the dialogs open with the focus on their values,
// Ctrl+Tab walks the pages, every menu item has its own mnemonic, Ctrl+N adds a general, and
// undo and redo show the rows they changed. Every key goes to the widget that has the focus.

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "DemoEditor.h"
#include "DialogTestSupport.h"
#include "GridTestSupport.h"
#include "edits/WriteCityValues.h"
#include "widgets/dialogs/CCityEditDialog.h"
#include "widgets/dialogs/CGeneralEditDialog.h"

namespace {

// The page with the focus, on its tab, as a player who clicked into it left it.
CListCtrlEx& FocusPage(SAppHarness& editor, int pageId)
{
    editor.Tabs().SetCurrentIndex(pageId - CTarnEditView::kFirstPageId);
    CListCtrlEx& page = editor.Page(pageId);
    page.setFocus();
    return page;
}

}  // namespace

class TestAppKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseScratchProfile(profileDir.path());
        QVERIFY(!DemoWorld().isEmpty());
    }

    // Down, Down, digits, Enter, Enter: the money of every selected city, as one undo step.
    void cityValuesTypedAndEnterTwice()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CListCtrlEx& page = FocusPage(editor, kCityPage);
        page.SelectRows({3, 4, 7});
        const std::vector<int32_t> ids = IdsOfRows(page, {3, 4, 7});
        auto expected = editor.Doc().Data().cityTable.records;
        for (SCityRec& city : expected)
            if (std::find(ids.begin(), ids.end(), city.id) != ids.end())
                city.SetWord(kMoneyWord, 24680);

        const bool shown = WithModal<CCityEditDialog>([] { PressKey(Qt::Key_E, Qt::ControlModifier); },
                                                      [&](CCityEditDialog& dialog) {
            CListCtrlEx& grid = dialog.Grid();
            QCOMPARE(QApplication::focusWidget(), &grid);
            QCOMPARE(grid.currentIndex().row(), 0);
            PressKey(Qt::Key_Down);
            PressKey(Qt::Key_Down);
            TypeText(QStringLiteral("24680"));
            QVERIFY(grid.InPlaceEdit()->isVisible());
            QCOMPARE(grid.InPlaceEdit()->text(), QStringLiteral("24680"));
            PressKey(Qt::Key_Return);  // commits and moves on; the dialog stays
            QVERIFY(grid.InPlaceEdit()->isHidden());
            QVERIFY(dialog.isVisible());
            QCOMPARE(grid.currentIndex().row(), kMoneyRow + 1);
            QCOMPARE(grid.GetItemInt(kMoneyRow, 1), 24680);
            PressKey(Qt::Key_Return);  // no box open: 确定
            QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
        });
        QVERIFY(shown);
        const auto& cities = editor.Doc().Data().cityTable.records;
        QCOMPARE(cities.size(), expected.size());
        for (size_t i = 1; i < cities.size(); ++i)
            QVERIFY2(cities[i].buffer == expected[i].buffer, qPrintable(QString::number(cities[i].id)));
        QCOMPARE(editor.Doc().UndoStack().count(), 1);
    }

    // F2 opens the box with the value selected; Escape closes the box and drops what was typed;
    // Enter is then 确定 with nothing changed, and Escape with no box open is 取消.
    void f2ThenEscapeChangesNothing()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CListCtrlEx& page = FocusPage(editor, kCityPage);
        page.SelectRows({0, 1});
        const fixtures::Bytes before = editor.Image();

        for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
            QVERIFY(Activate(editor.Frame()));
            page.setFocus();
            const bool shown = WithModal<CCityEditDialog>([] { PressKey(Qt::Key_E, Qt::ControlModifier); },
                                                          [&](CCityEditDialog& dialog) {
                CListCtrlEx& grid = dialog.Grid();
                const std::string money = grid.ItemText(kMoneyRow, 1);
                PressKey(Qt::Key_Down);
                PressKey(Qt::Key_Down);
                PressKey(Qt::Key_F2);
                QLineEdit& box = *grid.InPlaceEdit();
                QVERIFY(box.isVisible());
                QCOMPARE(box.selectedText().toStdString(), money);
                TypeText(QStringLiteral("999"));
                PressKey(Qt::Key_Escape);
                QVERIFY(box.isHidden());
                QVERIFY(dialog.isVisible());
                QCOMPARE(grid.ItemText(kMoneyRow, 1), money);
                QCOMPARE(QApplication::focusWidget(), &grid);
                PressKey(closing);
                QVERIFY(!dialog.isVisible());
                QCOMPARE(dialog.result(), static_cast<int>(closing == Qt::Key_Return ? QDialog::Accepted
                                                                                     : QDialog::Rejected));
            });
            QVERIFY(shown);
        }
        QVERIFY(editor.Image() == before);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
    }

    // Escape in a dialog grid's value box drops what was typed, as a spreadsheet does, however the
    // box was opened: the box closes, the cell keeps its old value, a value out of range is not
    // told as refused, and the dialog stays open; Enter is then 确定 with nothing changed.
    void escapeInADialogGridDropsWhatWasTyped_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QString>("gridId");
        QTest::addColumn<QString>("opening");
        const struct {
            const char* name;
            int pageId;
            const char* gridId;
        } grids[] = {{"城市修改", kCityPage, "1002"}, {"武将修改 属性", kGeneralPage, "1003"},
                     {"武将修改 兵种", kGeneralPage, "1004"}};
        for (const auto& grid : grids)
            for (const char* opening : {"digit", "F2", "click"})
                QTest::addRow("%s, %s", grid.name, opening)
                    << grid.pageId << QString::fromUtf8(grid.gridId) << QString::fromUtf8(opening);
    }

    void escapeInADialogGridDropsWhatWasTyped()
    {
        QFETCH(int, pageId);
        QFETCH(QString, gridId);
        QFETCH(QString, opening);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CListCtrlEx& page = FocusPage(editor, pageId);
        page.SelectRows({0, 1});
        const fixtures::Bytes before = editor.Image();
        int refusals = 0;
        QTimer refusalWatch;
        QObject::connect(&refusalWatch, &QTimer::timeout, [&refusals] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++refusals;
                box->reject();
            }
        });
        refusalWatch.start(20);

        const bool shown = WithModal<QDialog>([] { PressKey(Qt::Key_E, Qt::ControlModifier); }, [&](QDialog& dialog) {
            auto* grid = dialog.findChild<CListCtrlEx*>(gridId);
            QVERIFY(grid);
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(2, 0));
            const std::string old = grid->ItemText(2, 1);
            for (const QString& typed : {QStringLiteral("999"), QStringLiteral("99999999999")}) {
                if (opening == QStringLiteral("digit")) {
                    TypeText(typed);
                } else {
                    if (opening == QStringLiteral("F2"))
                        PressKey(Qt::Key_F2);
                    else
                        Click(*grid, CellPoint(*grid, 2, 1));
                    QVERIFY(grid->InPlaceEdit()->isVisible());
                    grid->InPlaceEdit()->selectAll();
                    TypeText(typed);
                }
                QCOMPARE(grid->InPlaceEdit()->text(), typed);
                PressKey(Qt::Key_Escape);
                QTest::qWait(60);
                QVERIFY(grid->InPlaceEdit()->isHidden());
                QVERIFY(dialog.isVisible());
                QCOMPARE(grid->ItemText(2, 1), old);
                QCOMPARE(grid->currentIndex().row(), 2);
                QCOMPARE(QApplication::focusWidget(), grid);
            }
            PressKey(Qt::Key_Return);
            QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
        });
        QVERIFY(shown);
        QCOMPARE(refusals, 0);
        QVERIFY(editor.Image() == before);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
    }

    // 武将修改 opens on the attribute grid, so that a stray Space ticks no skill; digits there
    // reach every selected general.
    void generalDialogOpensOnTheAttributes()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CListCtrlEx& page = FocusPage(editor, kGeneralPage);
        page.SelectRows({0, 1, 2});
        const std::vector<int32_t> ids = IdsOfRows(page, {0, 1, 2});

        const bool shown = WithModal<CGeneralEditDialog>([] { PressKey(Qt::Key_E, Qt::ControlModifier); },
                                                         [&](CGeneralEditDialog& dialog) {
            auto& attributes = *dialog.findChild<CListCtrlEx*>(QStringLiteral("1003"));
            QCOMPARE(QApplication::focusWidget(), &attributes);
            QCOMPARE(attributes.currentIndex().row(), 0);
            PressKey(Qt::Key_Space);
            TypeText(QStringLiteral("77"));
            PressKey(Qt::Key_Return);
            PressKey(Qt::Key_Return);
        });
        QVERIFY(shown);
        QCOMPARE(editor.Doc().UndoStack().count(), 1);
        for (const int32_t id : ids)
            QCOMPARE(editor.Doc().Data().generalTable.FindRecord(id).Word(0), 77);
        editor.Choose(ID_EDIT_UNDO);
        QVERIFY(!editor.Frame().isWindowModified());
    }

    // Ctrl+Tab and Ctrl+PgDn forward, Ctrl+Shift+Tab and Ctrl+PgUp back, round the six pages,
    // from a page or from its filter box.
    void pagesByControlTab()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CTabListCtrl& tabs = editor.Tabs();
        FocusPage(editor, CTarnEditView::kFirstPageId);
        for (int step = 1; step <= 6; ++step) {
            PressKey(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs.CurrentIndex(), step % 6);
            QCOMPARE(QApplication::focusWidget(), tabs.GetCurrentWidget());
        }
        PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs.CurrentIndex(), 5);
        PressKey(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(tabs.CurrentIndex(), 4);
        PressKey(Qt::Key_F, Qt::ControlModifier);  // into the filter box
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        PressKey(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs.CurrentIndex(), 5);
        PressKey(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs.CurrentIndex(), 0);
    }

    // Every item of a menu has its own letter, and the letter runs it: 视图 › 输出 by Alt+V, O.
    void menuItemsHaveUniqueMnemonicsThatWork()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        for (QAction* menuAction : editor.Frame().menuBar()->actions()) {
            QSet<QChar> letters;
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->isSeparator() || !item->isVisible())
                    continue;
                const QString text = item->text();
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                QVERIFY2(amp >= 0 && amp + 1 < text.size() && text.indexOf(QLatin1Char('&'), amp + 1) < 0,
                         qPrintable(text));
                const QChar letter = text.at(amp + 1).toUpper();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }

        FocusPage(editor, kCityPage);
        PressKey(Qt::Key_V, Qt::AltModifier);
        auto* viewMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(viewMenu);
        QCOMPARE(viewMenu->title(), QStringLiteral("视图(&V)"));
        PressKey(Qt::Key_O);
        QTRY_COMPARE(editor.dialogs, std::vector<bool>{true});  // 输出 asks for a file to write
        QVERIFY(!QApplication::activePopupWidget());
        PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.dialogs, (std::vector<bool>{true, true}));
    }

    // Ctrl+N on the general page of a custom-general file adds a general and shows him selected;
    // elsewhere it does nothing.
    void controlNAddsAGeneralAndSelectsHim()
    {
        SAppHarness harness;
        const QString file = harness.WriteFile(QStringLiteral("generals.sav"), fixtures::SmallGeneralsBytes(40));
        QVERIFY(harness.Start(file));
        QVERIFY(QTest::qWaitForWindowActive(&harness.Frame()));
        CListCtrlEx& page = harness.Page(kGeneralPage);
        page.setFocus();
        page.SelectRows({0});
        PressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(page.GetItemCount(), 41);
        QCOMPARE(page.GetSelectedRows(), std::vector<int>{40});
        QCOMPARE(page.currentIndex().row(), 40);
        QVERIFY(page.viewport()->rect().intersects(page.visualRect(page.model()->index(40, 0))));

        FocusPage(harness, kCityPage);
        PressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(page.GetItemCount(), 41);

        SDemoEditor save;
        QVERIFY(save.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&save.Frame()));
        FocusPage(save, kGeneralPage);
        PressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(save.Doc().UndoStack().count(), 0);
    }

    // Undo and redo bring back the page of the step with its records selected, wherever the
    // player was.
    void undoAndRedoShowTheRowsTheyChange()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CListCtrlEx& cities = editor.Page(kCityPage);
        const std::vector<int32_t> ids = IdsOfRows(cities, {60, 95});
        std::array<int32_t, 6> values = SWriteCityValues::ReadValues(editor.City(ids[0]));
        values[2] = 1;
        editor.Doc().Execute(std::make_unique<SWriteCityValues>(ids, values, std::array<bool, 6>{false, false, true},
                                                                CityEditText(2)));

        for (const int command : {ID_EDIT_UNDO, ID_EDIT_REDO}) {
            FocusPage(editor, kGeneralPage).SelectRows({0});
            PressKey(command == ID_EDIT_UNDO ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(editor.Tabs().CurrentIndex(), CTarnEditView::kCityPage);
            QCOMPARE(IdsOfRows(cities, cities.GetSelectedRows()), ids);
            QCOMPARE(cities.currentIndex().row(), 60);
            QVERIFY(cities.viewport()->rect().intersects(cities.visualRect(cities.model()->index(60, 0))));
        }
        QCOMPARE(editor.City(ids[1]).Word(kMoneyWord), 1);
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppKeyboard)
#include "test_app_keyboard.moc"
