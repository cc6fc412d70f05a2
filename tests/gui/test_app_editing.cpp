// SPDX-License-Identifier: GPL-3.0-or-later
// Editing through the main window on the demo save: 城市修改 for many cities, copy and paste of
// cities and generals, 撤销 / 重做 with the * following, and 输出 to a text file.

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "DemoEditor.h"
#include "DialogTestSupport.h"
#include "GridTestSupport.h"
#include "edits/PasteGenerals.h"
#include "edits/WriteCityValues.h"
#include "pages/TableSheet.h"
#include "savedata/Accessors.h"
#include "savedata/SaveReader.h"
#include "widgets/controls/CPageFilterBar.h"
#include "widgets/controls/GridCommands.h"
#include "widgets/dialogs/CCityEditDialog.h"

namespace {

// Finds a dialog button by the object name that holds its numeric id. In these tests, 1 is pressed
// to accept and 2 to cancel.
QPushButton& Button(CCityEditDialog& dialog, int id)
{
    return *dialog.findChild<QPushButton*>(QString::number(id));
}

// Opens the in-place box on the value of a row and types into it; the box stays open.
QLineEdit& TypeValue(CCityEditDialog& dialog, int row, const QString& text)
{
    // Column 1 holds the values, and clicking a cell there opens the grid's in-place box.
    CListCtrlEx& grid = dialog.Grid();
    Click(grid, CellPoint(grid, row, 1));
    QLineEdit& box = *grid.InPlaceEdit();
    // The old value is selected so that the typed text replaces it instead of being added to it.
    box.selectAll();
    QTest::keyClicks(&box, text);
    return box;
}

}  // namespace

class TestAppEditing : public QObject {
    Q_OBJECT

private slots:
    // All tests in the class share the one scratch profile, set up once before the first test.
    void initTestCase() { UseScratchProfile(profileDir.path()); }
    // Each test starts with nothing of ours on the system clipboard.
    void init() { QGuiApplication::clipboard()->clear(); }

    void moneyForTenSelectedCities()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        // Ten cities, in rows 0 to 9. Their ids, not their rows, identify them in the checks after
        // the edit.
        const std::vector<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        CListCtrlEx& page = editor.SelectOn(kCityPage, rows);
        const std::vector<int32_t> ids = IdsOfRows(page, rows);
        const auto citiesBefore = editor.Doc().Data().cityTable.records;
        const fixtures::Bytes imageBefore = editor.Image();
        const SCityRec& first = editor.City(ids[0]);
        // The first city must not already hold the value, or the check after the edit could pass
        // with nothing written.
        QVERIFY(first.Word(kMoneyWord) != 54321);

        const bool shown = WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            // The dialog and its grid are found by numeric object names. The checks below also pin
            // the column widths and row heights.
            QCOMPARE(dialog.objectName(), QStringLiteral("131"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("城市修改"));
            CListCtrlEx& grid = dialog.Grid();
            QCOMPARE(grid.objectName(), QStringLiteral("1002"));
            QCOMPARE(grid.GetColumnCount(), 2);
            QCOMPARE(grid.columnWidth(0), 55);
            QCOMPARE(grid.columnWidth(1), 77);
            QCOMPARE(grid.GetItemCount(), 6);
            // The six rows map in order to these words, so word 139 is not shown in the dialog.
            const char* labels[] = {"人口", "民心", "金钱", "防御", "开发", "预备兵"};
            const int words[] = {134, 135, 136, 137, 138, 140};
            for (int row = 0; row < 6; ++row) {
                // The grid holds its labels as GBK bytes, so each expected label is converted from
                // UTF-8 before the comparison.
                QCOMPARE(grid.ItemText(row, 0), Utf8ToGbk(labels[row]));
                // The values shown are those of the first selected city, not a combination of all
                // ten.
                QCOMPARE(grid.GetItemInt(row, 1), first.Word(words[row]));
                QCOMPARE(grid.rowHeight(row), 20);
            }
            // Digits only, and the box commits when the player clicks elsewhere in the grid.
            QLineEdit& box = TypeValue(dialog, kMoneyRow, QStringLiteral("-54x321"));
            QCOMPARE(box.text(), QStringLiteral("54321"));
            // A click on another cell commits the box and hides it.
            Click(grid, CellPoint(grid, 0, 0));
            QVERIFY(box.isHidden());
            QCOMPARE(grid.GetItemInt(kMoneyRow, 1), 54321);
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        });
        QVERIFY(shown);

        SSaveData& data = editor.Doc().Data();
        const auto citiesAfter = data.cityTable.records;
        QCOMPARE(citiesAfter.size(), citiesBefore.size());
        // Each city record is compared as raw bytes. Selected cities differ only in the money
        // word, and every other city is unchanged.
        for (size_t i = 1; i < citiesBefore.size(); ++i) {
            SCityRec expected = citiesBefore[i];
            if (std::find(ids.begin(), ids.end(), expected.id) != ids.end())
                expected.SetWord(kMoneyWord, 54321);
            QVERIFY2(citiesAfter[i].buffer == expected.buffer, qPrintable(QString::number(expected.id)));
        }
        // Nothing but the cities changed.
        data.cityTable.records = citiesBefore;
        QVERIFY(editor.Image() == imageBefore);
        data.cityTable.records = citiesAfter;
        // Column 5 of the city page shows money, and the tenth selected row now shows the new
        // value.
        QCOMPARE(page.GetItemInt(rows[9], 5), 54321);

        QVERIFY(editor.Frame().isWindowModified());
        // The undo label names the kind of edit and how many cities it touched.
        QCOMPARE(editor.Action(ID_EDIT_UNDO).text(), QStringLiteral("撤销 修改 10 座城市(&U)\tCtrl+Z"));
        QVERIFY(editor.Action(ID_EDIT_UNDO).isEnabled());
        // Redo stays disabled because nothing has been undone yet.
        QVERIFY(!editor.Action(ID_EDIT_REDO).isEnabled());
    }

    // Ctrl+F puts the cursor in the page's filter box and Esc clears it; 修改 on a filtered
    // selection edits exactly the selected rows shown, and the filter is applied again after it.
    void modifyOnAFilteredSelection()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        // Shortcuts reach only the active window, so the frame is made active, and the test waits
        // for that before Ctrl+F.
        QApplication::setActiveWindow(&editor.Frame());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CTarnEditView& view = *editor.Frame().View();
        auto* counts = editor.Frame().findChild<QLabel*>(QStringLiteral("rowCounts"));
        QVERIFY(counts);
        CListCtrlEx& page = editor.SelectOn(kCityPage, {});
        const int total = page.GetItemCount();
        QCOMPARE(counts->text(), QStringLiteral("共 %1 行").arg(total));
        page.setFocus();

        QTest::keyClick(&page, Qt::Key_F, Qt::ControlModifier);
        QLineEdit& box = *view.FilterBar(CTarnEditView::kCityPage).Box();
        QVERIFY(box.hasFocus());
        QTest::keyClicks(&box, QStringLiteral("1"));  // every city whose row shows a 1 somewhere
        const int shown = page.GetItemCount();
        // The count must be more than three and less than the total. That proves the filter
        // narrowed the list and that rows 1 and 3 exist.
        QVERIFY(shown > 3 && shown < total);
        page.SelectRows({1, 3});
        QCOMPARE(counts->text(), QStringLiteral("共 %1 行，显示 %2 行，已选 2 行").arg(total).arg(shown));
        // Rows 1 and 3 are positions in the filtered list, so their ids are read from that list.
        const std::vector<int32_t> ids = IdsOfRows(page, {1, 3});
        const auto citiesBefore = editor.Doc().Data().cityTable.records;

        const bool edited = WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            TypeValue(dialog, kMoneyRow, QStringLiteral("77777"));
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        });
        QVERIFY(edited);
        const auto& citiesAfter = editor.Doc().Data().cityTable.records;
        // Only the two selected cities, identified by id, gain the new money. The cities that were
        // hidden or unselected keep their bytes.
        for (size_t i = 1; i < citiesBefore.size(); ++i) {
            SCityRec expected = citiesBefore[i];
            if (std::find(ids.begin(), ids.end(), expected.id) != ids.end())
                expected.SetWord(kMoneyWord, 77777);
            QVERIFY2(citiesAfter[i].buffer == expected.buffer, qPrintable(QString::number(expected.id)));
        }

        // After the edit the filter applies to the new values: 77777 shows the two cities, still selected.
        box.setText(QStringLiteral("77777"));
        QCOMPARE(page.GetItemCount(), 2);
        QCOMPARE(IdsOfRows(page, page.GetSelectedRows()), ids);
        // Undo brings back the old money. The 77777 filter, applied again after the undo, then
        // matches no row.
        editor.Choose(ID_EDIT_UNDO);
        QCOMPARE(page.GetItemCount(), 0);
        QCOMPARE(counts->text(), QStringLiteral("共 %1 行，显示 0 行，已选 0 行").arg(total));

        // Esc clears the filter text, and all rows come back.
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.text().isEmpty());
        QCOMPARE(page.GetItemCount(), total);
        QVERIFY(editor.Frame().isVisible());  // Esc in the box closes nothing
    }

    // Every road to 修改 opens the dialog on the selected cities; without a selection none opens.
    void everyRoadReachesTheDialog_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("selected");
        // Each of the three roads is tried with rows 3 and 4 selected, and a fourth row tries
        // Ctrl+E with nothing selected.
        for (const char* road : {"Ctrl+E", "double-click", "context menu"})
            QTest::newRow(road) << QString::fromUtf8(road) << true;
        QTest::newRow("Ctrl+E, nothing selected") << QStringLiteral("Ctrl+E") << false;
    }

    void everyRoadReachesTheDialog()
    {
        QFETCH(QString, road);
        QFETCH(bool, selected);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QApplication::setActiveWindow(&editor.Frame());
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        CListCtrlEx& page = editor.SelectOn(kCityPage, selected ? std::vector<int>{3, 4} : std::vector<int>{});
        page.setFocus();
        // Column 0 holds the city id, read before the dialog so that the money can be checked by
        // id afterwards.
        const int32_t firstId = page.GetItemInt(3, 0);
        const int32_t moneyBefore = editor.City(firstId).Word(kMoneyWord);

        const auto open = [&] {
            if (road == QStringLiteral("Ctrl+E")) {
                QTest::keyClick(&page, Qt::Key_E, Qt::ControlModifier);
            } else if (road == QStringLiteral("double-click")) {
                // At the row's left edge, where a press keeps a selection of many rows.
                QTest::mouseDClick(page.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(page, 3, 0, 5));
            } else {
                // The context menu runs its own loop, so this zero-delay timer is queued before
                // the right press. It picks the first entry once the menu is up. If no menu
                // appears it does nothing, and shown then reports the failure.
                QTimer::singleShot(0, [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu)
                        return;
                    menu->setActiveAction(menu->actions().value(0));
                    QTest::keyClick(menu, Qt::Key_Return);
                });
                // A right press on the left edge of row 3, the same point used for the
                // double-click.
                SendMouse(page.viewport(), QEvent::MouseButtonPress, CellPoint(page, 3, 0, 5), Qt::RightButton,
                          Qt::RightButton);
            }
        };
        int32_t shownMoney = -1;
        // WithModal reports whether the dialog appeared. With nothing selected it must not appear,
        // and the test then ends.
        const bool shown = WithModal<CCityEditDialog>(open, [&](CCityEditDialog& dialog) {
            shownMoney = dialog.Grid().GetItemInt(kMoneyRow, 1);
            TypeValue(dialog, kMoneyRow, QStringLiteral("777"));
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        });
        QCOMPARE(shown, selected);
        if (!selected)
            return;
        // The dialog opened on the first selected city's value.
        QCOMPARE(shownMoney, moneyBefore);
        QCOMPARE(editor.City(firstId).Word(kMoneyWord), 777);
        QCOMPARE(editor.City(page.GetItemInt(4, 0)).Word(kMoneyWord), 777);
        // Both selected cities got 777, and that makes one undo step that names two cities.
        QCOMPARE(editor.Doc().UndoStack().undoText(), QStringLiteral("修改 2 座城市"));
    }

    // 取消 and Escape write nothing; the same number typed again marks nothing; 确定 with nothing
    // changed makes no undo step.
    void leavingWithoutAChangeWritesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("typeSameNumber");
        QTest::newRow("取消") << QStringLiteral("cancel") << false;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
        QTest::newRow("same number, 确定") << QStringLiteral("ok") << true;
    }

    void leavingWithoutAChangeWritesNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, typeSameNumber);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(kCityPage, {0, 1, 2});
        const int32_t money = editor.City(page.GetItemInt(0, 0)).Word(kMoneyWord);
        const fixtures::Bytes before = editor.Image();

        // This is overwritten from the dialog's change record before the dialog is left.
        bool marked = true;
        const bool shown = WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            CListCtrlEx& grid = dialog.Grid();
            // Either the current values are retyped, or new ones are typed for money and for row
            // 4.
            TypeValue(dialog, kMoneyRow, typeSameNumber ? QString::number(money) : QStringLiteral("99"));
            TypeValue(dialog, 4, typeSameNumber ? QString::number(grid.GetItemInt(4, 1)) : QStringLiteral("5"));
            if (how == QStringLiteral("cancel"))
                QTest::mouseClick(&Button(dialog, 2), Qt::LeftButton);
            else if (how == QStringLiteral("escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            marked = false;
            // ChangeRecord holds a nonzero word for each value the dialog counts as changed.
            // Retyped numbers leave every word zero. New numbers mark at least one, even when the
            // dialog is then cancelled.
            for (int word : kCityValueWords)
                marked = marked || dialog.ChangeRecord().Word(word) != 0;
        });
        QVERIFY(shown);
        QCOMPARE(marked, !typeSameNumber);
        // Whatever the way out, the file image is unchanged, no undo step is made and no * is
        // shown.
        QVERIFY(editor.Image() == before);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
        QVERIFY(!editor.Frame().isWindowModified());
    }

    // A value typed and 确定 clicked while the box is still open counts; from the keyboard, Enter
    // commits the box and moves on, and a second Enter is 确定.
    void valueInTheOpenBoxCountsOnOk_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("buttonTakesFocus");
        QTest::newRow("click 确定") << false << true;
        // As on desktops whose buttons take no focus on a click: the box never loses it.
        QTest::newRow("click 确定, box keeps the focus") << false << false;
        QTest::newRow("Enter, Enter") << true << true;
    }

    void valueInTheOpenBoxCountsOnOk()
    {
        QFETCH(bool, byEnter);
        QFETCH(bool, buttonTakesFocus);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(kCityPage, {5, 6});
        const std::vector<int32_t> ids = IdsOfRows(page, {5, 6});

        const bool shown = WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            QLineEdit& box = TypeValue(dialog, kMoneyRow, QStringLiteral("5000"));
            QVERIFY(box.isVisible());
            if (!buttonTakesFocus)
                Button(dialog, 1).setFocusPolicy(Qt::TabFocus);
            if (byEnter) {
                // The first Enter commits the box and keeps the dialog open. The second, sent to
                // the grid, accepts it.
                QTest::keyClick(&box, Qt::Key_Return);
                QVERIFY(box.isHidden() && dialog.isVisible());
                QTest::keyClick(&dialog.Grid(), Qt::Key_Return);
            } else
                QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
            QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
        });
        QVERIFY(shown);
        for (int32_t id : ids)
            QCOMPARE(editor.City(id).Word(kMoneyWord), 5000);
        // Both cities are written in a single undo step.
        QCOMPARE(editor.Doc().UndoStack().count(), 1);
    }

    // A value the field cannot hold, typed and 确定 pressed at once, is refused with the range:
    // the dialog stays open with the value to mend, and no city gets it cut to 2147483647.
    void aValueOutOfRangeIsRefusedNeverClamped_data() { valueInTheOpenBoxCountsOnOk_data(); }

    void aValueOutOfRangeIsRefusedNeverClamped()
    {
        QFETCH(bool, byEnter);
        QFETCH(bool, buttonTakesFocus);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(kCityPage, {5, 6});
        const std::vector<int32_t> ids = IdsOfRows(page, {5, 6});
        const fixtures::Bytes before = editor.Image();

        QStringList told;
        const bool shown = WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            // This is more than a 32-bit signed value can hold.
            QLineEdit& box = TypeValue(dialog, kMoneyRow, QStringLiteral("99999999999"));
            if (!buttonTakesFocus)
                Button(dialog, 1).setFocusPolicy(Qt::TabFocus);
            // Every message box that comes is read and answered.
            QTimer answer;
            // The timer fires every 5 ms, reads any message box that is modal and accepts it.
            // Collecting the texts lets the test count them, so a second refusal would show up.
            QObject::connect(&answer, &QTimer::timeout, [&] {
                if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    told << message->text();
                    message->accept();
                }
            });
            answer.start(5);
            if (byEnter)
                QTest::keyClick(&box, Qt::Key_Return);
            else
                QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
            QTest::qWait(50);  // a refusal told late would come now
            // After the refusal, the dialog and the box both stay open with the number as it was
            // typed.
            QVERIFY(dialog.isVisible());
            QVERIFY(box.isVisible());
            QCOMPARE(box.text(), QStringLiteral("99999999999"));
            // The grid cell still shows the city's old money, not a clamped value.
            QCOMPARE(dialog.Grid().ItemText(kMoneyRow, 1), std::to_string(editor.City(ids[0]).Word(kMoneyWord)));

            box.selectAll();
            // The largest allowed value is typed in place of the bad one, and then 确定 is accepted.
            QTest::keyClicks(&box, QStringLiteral("2147483647"));
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
            QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
        });
        QVERIFY(shown);
        QCOMPARE(told.size(), 1);  // told once, however the box was left
        QVERIFY2(told[0].contains(QStringLiteral("金钱：99999999999 超出了这一项能保存的范围。请输入 0 到 2147483647 之间的整数。")),
                 qPrintable(told[0]));
        for (int32_t id : ids)
            QCOMPARE(editor.City(id).Word(kMoneyWord), 2147483647);
        QCOMPARE(editor.Doc().UndoStack().count(), 1);
        editor.Choose(ID_EDIT_UNDO);
        // Undoing the one step brings back the image from before the dialog.
        QVERIFY(editor.Image() == before);
    }

    void copyAndPasteAreEnabledPerTab()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CMainFrame& frame = editor.Frame();
        const auto enabled = [&](int id) { return editor.Action(id).isEnabled(); };
        // Row 0 is selected on each of the six tabs. Copy is enabled only if the page has rows,
        // paste is never enabled before a copy, and export is enabled even on an empty page.
        for (int tab = 0; tab < 6; ++tab) {
            CListCtrlEx& page = editor.SelectOn(1111 + tab, {0});
            const bool hasRows = page.GetItemCount() > 0;
            QCOMPARE(enabled(ID_EDIT_COPY), hasRows);  // the rows as text, on every page
            QVERIFY(!enabled(ID_EDIT_PASTE));
            QVERIFY(enabled(ID_EXPORT));
        }
        // Nothing selected: no copy.
        editor.SelectOn(kCityPage, {});
        QVERIFY(!enabled(ID_EDIT_COPY));

        // A copy on 城市 enables paste on 城市 only, and only while something is selected.
        editor.SelectOn(kCityPage, {2});
        // A city copy enables paste, but only on the city page and only while it has a selection.
        editor.Choose(ID_EDIT_COPY);
        QVERIFY(enabled(ID_EDIT_PASTE));
        editor.SelectOn(kCityPage, {});
        QVERIFY(!enabled(ID_EDIT_PASTE));
        editor.SelectOn(kGeneralPage, {1});
        QVERIFY(enabled(ID_EDIT_COPY));
        QVERIFY(!enabled(ID_EDIT_PASTE));
        editor.SelectOn(kCityPage, {4});
        QVERIFY(enabled(ID_EDIT_PASTE));
        // 0 + 1111 is the first page, not the city page, so paste is disabled there.
        editor.SelectOn(0 + 1111, {0});
        QVERIFY(!enabled(ID_EDIT_PASTE));

        // A copy on another page replaces the city on the clipboard: no paste on 城市 now.
        editor.SelectOn(1111, {0});
        // The copy on the first page replaces the city data held for pasting.
        editor.Choose(ID_EDIT_COPY);
        editor.SelectOn(kCityPage, {4});
        QVERIFY(!enabled(ID_EDIT_PASTE));

        // A disabled command does nothing even when its handler is reached.
        const fixtures::Bytes before = editor.Image();
        // The handlers are called directly, bypassing the disabled actions. Paste has no matching
        // copy, and copy has no selection.
        frame.View()->OnPaste();
        editor.SelectOn(kCityPage, {});
        frame.View()->OnCopy();
        QVERIFY(editor.Image() == before);
        // Neither direct call changed the image or pushed an undo step.
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
    }

    void cityPasteWritesTheSixValuesAndUndoes()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(kCityPage, {1});
        // Column 0 gives the source id, read before the copy so the source can be found after the
        // paste.
        const int32_t sourceId = page.GetItemInt(1, 0);
        editor.Choose(ID_EDIT_COPY);
        // The target ids are read before the selection changes to those rows.
        const std::vector<int32_t> targets = IdsOfRows(page, {3, 7});
        page.SelectRows({3, 7});
        const auto citiesBefore = editor.Doc().Data().cityTable.records;
        const fixtures::Bytes beforeImage = editor.Image();

        editor.Choose(ID_EDIT_PASTE);

        const SCityRec& source = editor.City(sourceId);
        for (int32_t id : targets) {
            const SCityRec& target = editor.City(id);
            // The expected target is its old record with only the six value words taken from the
            // source.
            SCityRec expected = citiesBefore[editor.Doc().Data().cityTable.IndexOf(id)];
            for (int word : kCityValueWords)
                expected.SetWord(word, source.Word(word));
            QVERIFY(target.buffer == expected.buffer);  // word 139 and the rest stay
            // Column 3 shows word 134. The row is 3 or 7, depending on which target this id is.
            QCOMPARE(page.GetItemInt(page.GetItemInt(3, 0) == id ? 3 : 7, 3), source.Word(134));
        }
        const fixtures::Bytes pasted = editor.Image();
        QCOMPARE(editor.Action(ID_EDIT_UNDO).text(), QStringLiteral("撤销 粘贴城市(&U)\tCtrl+Z"));
        QVERIFY(editor.Frame().isWindowModified());

        editor.Choose(ID_EDIT_UNDO);
        // Undo returns the exact image from before the paste and clears the *.
        QVERIFY(editor.Image() == beforeImage);
        QVERIFY(!editor.Frame().isWindowModified());
        QCOMPARE(editor.Action(ID_EDIT_REDO).text(), QStringLiteral("重做 粘贴城市(&R)\tCtrl+Y"));
        // With nothing left to undo, the label loses its step name and the action is disabled.
        QCOMPARE(editor.Action(ID_EDIT_UNDO).text(), QStringLiteral("撤销(&U)\tCtrl+Z"));
        QVERIFY(!editor.Action(ID_EDIT_UNDO).isEnabled());

        editor.Choose(ID_EDIT_REDO);
        // Redo gives back the exact image that the paste made.
        QVERIFY(editor.Image() == pasted);
        QVERIFY(editor.Frame().isWindowModified());
    }

    void generalPasteTakesValuesAndEquipmentAndUndoes()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        SSaveData& data = editor.Doc().Data();
        CListCtrlEx& page = editor.SelectOn(kGeneralPage, {});
        // A source who carries equipment, and two targets.
        int sourceRow = -1;
        int32_t kinds[4] = {};
        // The scan stops at the first general whose equipment count, held in kinds[0], is above
        // zero. kinds[1..3] hold his item kinds.
        for (int row = 0; row < page.GetItemCount() && sourceRow < 0; ++row) {
            GetEquipmentKinds(data.generalTable, page.GetItemInt(row, 0), kinds);
            if (kinds[0] > 0)
                sourceRow = row;
        }
        QVERIFY(sourceRow >= 0);
        const int32_t sourceId = page.GetItemInt(sourceRow, 0);
        page.SelectRows({sourceRow});
        editor.Choose(ID_EDIT_COPY);
        const SGeneralRec& mask = editor.Frame().View()->PasteMask();
        // After the copy, the paste mask holds the source's item count and his three item kinds.
        QCOMPARE(mask.thingCount, kinds[0]);
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(mask.things[static_cast<size_t>(slot)], kinds[slot + 1]);

        // The two targets differ from the source. With the source at row 0 they are rows 1 and 2,
        // and with the source at row 5 they are rows 0 and 7.
        const std::vector<int> targetRows = {sourceRow == 0 ? 1 : 0, sourceRow + 2};
        const std::vector<int32_t> targetIds = IdsOfRows(page, targetRows);
        page.SelectRows(targetRows);
        const fixtures::Bytes beforeImage = editor.Image();
        // What the paste must give: the same operation on a second copy of the file.
        SSaveData expected;
        expected.context.nameTables = data.context.nameTables;
        // The demo file on disk still equals the loaded document, because nothing has been saved.
        // Applying the same paste to a fresh read of it gives the bytes the editor must reach.
        QVERIFY(ReadSave(expected, QFile::encodeName(editor.DemoPath()).toStdString(), false));
        SPasteGenerals(mask, editor.Frame().View()->GeneralClipboard(), targetIds, "").Apply(expected);
        const SGeneralRec& sourceBefore = data.generalTable.FindRecord(sourceId);
        const int32_t nameWord = data.generalTable.FindRecord(targetIds[0]).Word(12);

        editor.Choose(ID_EDIT_PASTE);

        // The whole file image must equal the one from the separate paste, not only the target
        // records.
        QVERIFY(editor.Image() == SerializeSave(expected));
        QVERIFY(editor.Image() != beforeImage);
        const SGeneralRec& target = data.generalTable.FindRecord(targetIds[0]);
        QCOMPARE(target.Word(12), nameWord);  // keeps his name
        QCOMPARE(target.Word(20), sourceBefore.Word(20));
        int32_t targetKinds[4] = {};
        GetEquipmentKinds(data.generalTable, targetIds[0], targetKinds);
        // Only the slots where the source has an item are checked.
        for (int slot = 1; slot <= 3; ++slot)
            if (kinds[slot] != 0)
                QCOMPARE(targetKinds[slot], kinds[slot]);
        QCOMPARE(editor.Action(ID_EDIT_UNDO).text(), QStringLiteral("撤销 粘贴武将(&U)\tCtrl+Z"));

        editor.Choose(ID_EDIT_UNDO);
        QVERIFY(editor.Image() == beforeImage);
        QCOMPARE(editor.Action(ID_EDIT_REDO).text(), QStringLiteral("重做 粘贴武将(&R)\tCtrl+Y"));
        editor.Choose(ID_EDIT_REDO);
        QVERIFY(editor.Image() == SerializeSave(expected));

        // Another file opened: nothing to undo or redo; the clipboard stays for the next paste.
        editor.answers = {QMessageBox::Discard};
        editor.chosenPaths = {editor.DemoPath()};
        editor.Choose(ID_FILE_OPEN);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
        QVERIFY(!editor.Action(ID_EDIT_UNDO).isEnabled());
        QVERIFY(!editor.Action(ID_EDIT_REDO).isEnabled());
        // The reopened file equals the image from before the paste, because the paste was never
        // saved.
        QVERIFY(editor.Image() == beforeImage);
        editor.SelectOn(kGeneralPage, targetRows);
        // The copied general is kept across the open, so paste is enabled again once targets are
        // selected.
        QVERIFY(editor.Action(ID_EDIT_PASTE).isEnabled());
    }

    // The * follows the undo stack: back at the saved state it goes and closing asks nothing; an
    // edit that changes nothing keeps the steps that can be redone.
    void undoBackToTheSavedStateNeedsNoSaving()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(kCityPage, {0});
        // With an empty value, 确定 is pressed and nothing is typed.
        const auto setMoney = [&](const QString& value) {
            return WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
                if (!value.isEmpty())
                    TypeValue(dialog, kMoneyRow, value);
                QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
            });
        };
        QVERIFY(setMoney(QStringLiteral("100")));
        editor.Choose(ID_FILE_SAVE);
        // These bytes on disk are the saved state that the undo must return to.
        const fixtures::Bytes saved = ReadFileBytes(editor.DemoPath());
        QVERIFY(!editor.Frame().isWindowModified());

        QVERIFY(setMoney(QStringLiteral("200")));
        QVERIFY(editor.Frame().isWindowModified());
        QCOMPARE(page.GetItemInt(0, 5), 200);
        // The frame is made active again after the modal dialog, so that Ctrl+Z reaches the page.
        QApplication::setActiveWindow(&editor.Frame());  // back from the dialog
        QVERIFY(QTest::qWaitForWindowActive(&editor.Frame()));
        QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier);
        // The undo is back at the saved state, so the * is cleared.
        QVERIFY(!editor.Frame().isWindowModified());
        QCOMPARE(page.GetItemInt(0, 5), 100);
        QVERIFY(editor.Image() == saved);

        // 确定 without a change after an undo: no step, and 重做 still there.
        QVERIFY(setMoney(QString()));
        QVERIFY(editor.Action(ID_EDIT_REDO).isEnabled());
        // Two steps remain: money set to 100, and the undone 200 that can still be redone.
        QCOMPARE(editor.Doc().UndoStack().count(), 2);

        // The document is at its saved state, so exit asks no question and the file stays as it
        // was saved.
        editor.Choose(ID_APP_EXIT);
        QVERIFY(editor.prompts.empty());
        QVERIFY(!editor.Frame().isVisible());
        QVERIFY(ReadFileBytes(editor.DemoPath()) == saved);
    }

    // 输出 writes what tarnedit-cli export writes for the same page, sort and filter; a name ending
    // in .csv or .xlsx gives the spreadsheet of --csv or --xlsx.
    void exportEqualsTheCommandLine_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("click");  // -1: none
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("format");  // "": the text export
        QTest::newRow("cities by population") << kCityPage << QStringLiteral("cities") << 3 << QString() << QString();
        QTest::newRow("generals by 武力") << kGeneralPage << QStringLiteral("generals") << 4 << QString() << QString();
        QTest::newRow("nations") << 1111 << QStringLiteral("nations") << -1 << QString() << QString();
        QTest::newRow("corps") << 1115 << QStringLiteral("corps") << -1 << QString() << QString();
        QTest::newRow("items (no rows)") << 1116 << QStringLiteral("items") << -1 << QString() << QString();
        // Two words in the filter, passed the same way to both the box and the command line.
        QTest::newRow("generals by 武力, filtered") << kGeneralPage << QStringLiteral("generals") << 4
                                                   << QStringLiteral("1 8") << QString();
        QTest::newRow("cities, filtered to none") << kCityPage << QStringLiteral("cities") << -1
                                                 << QStringLiteral("无此城") << QString();
        QTest::newRow("cities by population, CSV") << kCityPage << QStringLiteral("cities") << 3 << QString()
                                                   << QStringLiteral("csv");
        QTest::newRow("generals by 武力, filtered, workbook")
            << kGeneralPage << QStringLiteral("generals") << 4 << QStringLiteral("1 8") << QStringLiteral("xlsx");
    }

    void exportEqualsTheCommandLine()
    {
        QFETCH(int, pageId);
        QFETCH(QString, pageName);
        QFETCH(int, click);
        QFETCH(QString, filter);
        QFETCH(QString, format);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(pageId, {});
        // The command-line arguments are built alongside the GUI actions, so both sides export the
        // same page, sort and filter.
        QStringList args = {QStringLiteral("--tables"), editor.TablesDir(), QStringLiteral("export"),
                            editor.DemoPath(), pageName};
        if (!filter.isEmpty()) {
            // Filter bars are indexed from the first page, so page id 1111 is index 0.
            editor.Frame().View()->FilterBar(pageId - 1111).Box()->setText(filter);
            args << QStringLiteral("--filter") << filter;
            // The filter must hide some rows, or the filtered case would test nothing more.
            QVERIFY(page.GetItemCount() < page.PageRowCount());
        }
        if (click >= 0) {
            ClickHeader(page, click);
            args << QStringLiteral("--click") << QString::number(click);
            // Both pages sort: the header shows the first click's direction, largest first.
            QVERIFY(page.horizontalHeader()->isSortIndicatorShown());
            QCOMPARE(page.horizontalHeader()->sortIndicatorSection(), click);
            QCOMPARE(page.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        }
        const QString cliOut = editor.Path(QStringLiteral("cli.txt"));
        args << QStringLiteral("-o") << cliOut;
        QString guiOut = editor.Path(QStringLiteral("shown"));  // no extension is added
        if (!format.isEmpty()) {
            args << QStringLiteral("--") + format;
            // The format is chosen in two ways: by a flag for the command line, and by the file
            // extension for the GUI.
            guiOut += QStringLiteral(".") + format;
        }

        editor.chosenPaths = {guiOut};
        editor.Choose(ID_EXPORT);

        // One file dialog was shown, the one for export, and there was no prompt.
        QCOMPARE(editor.dialogs, std::vector<bool>{true});
        QVERIFY(editor.prompts.empty());
        // The command line must exit with 0 and write to cliOut.
        QCOMPARE(QProcess::execute(QStringLiteral(TARNEDIT_BIN_DIR "/tarnedit-cli"), args), 0);
        QVERIFY(QFile::exists(guiOut));
        if (format == QLatin1String("xlsx")) {
            // A workbook holds the time it was made: the cells are compared.
            STableSheet gui, cli;
            std::string error;
            const fixtures::Bytes guiBytes = ReadFileBytes(guiOut), cliBytes = ReadFileBytes(cliOut);
            QVERIFY(ReadTableSheet(guiBytes.data(), guiBytes.size(), gui, error));
            QVERIFY(ReadTableSheet(cliBytes.data(), cliBytes.size(), cli, error));
            // The workbook's sheet takes its name from the general page.
            QCOMPARE(gui.name, std::string("武将"));
            QCOMPARE(gui.titles, cli.titles);
            // The workbook has as many rows as the page shows after the filter.
            QCOMPARE(gui.rows.size(), size_t(page.GetItemCount()));
            for (size_t r = 0; r < gui.rows.size(); ++r)
                QVERIFY(gui.rows[r].cells == cli.rows[r].cells);
        } else {
            // Text and CSV output must be equal to the byte. An empty file goes with a page that
            // shows no rows.
            QVERIFY(ReadFileBytes(guiOut) == ReadFileBytes(cliOut));
            QCOMPARE(ReadFileBytes(guiOut).empty(), page.GetItemCount() == 0);
        }
        // Exporting does not mark the document modified.
        QVERIFY(!editor.Frame().isWindowModified());
    }

    void exportThatCannotWriteIsReported()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        editor.SelectOn(kCityPage, {});
        // The out directory exists, so writing a file at that path has to fail.
        QDir(editor.dir.path()).mkdir(QStringLiteral("out"));
        const QString intoMissingDir = editor.Path(QStringLiteral("missing/cities.txt"));
        const QString onADirectory = editor.Path(QStringLiteral("out"));
        const QStringList entriesBefore = QDir(editor.dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

        // One path answers each of the three dialogs. The empty string stands for the cancelled
        // dialog, which raises no prompt.
        editor.chosenPaths = {intoMissingDir, onADirectory, QString()};
        editor.Choose(ID_EXPORT);
        editor.Choose(ID_EXPORT);
        editor.Choose(ID_EXPORT);  // cancelled

        QCOMPARE(editor.dialogs.size(), size_t(3));
        QCOMPARE(editor.prompts.size(), size_t(2));
        for (size_t i = 0; i < 2; ++i) {
            const QString& text = editor.prompts[i].text;
            QCOMPARE(editor.prompts[i].kind, PromptKind::Error);
            QVERIFY2(text.contains(QDir::toNativeSeparators(i == 0 ? intoMissingDir : onADirectory)), qPrintable(text));
            // Each message has exactly one line break, with text after it.
            QVERIFY2(text.count(QLatin1Char('\n')) == 1 && !text.section(QLatin1Char('\n'), 1).isEmpty(),
                     qPrintable(text));
        }
        // The failed exports left no new entry in the test directory and no file inside out.
        QCOMPARE(QDir(editor.dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
        QVERIFY(QDir(onADirectory).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void exportDialogAsksForATextFileNameFirst()
    {
        const SFileDialogSpec spec = ExportDialogSpec();
        const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(nullptr, spec);
        // The text filter comes first, so it is the file type the dialog offers by default.
        QCOMPARE(dialog->nameFilters(), (QStringList{QStringLiteral("文本文件(*.TXT)"), QStringLiteral("CSV 文件(*.csv)"),
                                                     QStringLiteral("Excel 工作簿(*.xlsx)")}));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog->defaultSuffix().isEmpty());
        // A spreadsheet's type adds its extension to a name typed without one; the text file none.
        for (const auto& [filter, suffix] : {std::pair{2, "xlsx"}, {1, "csv"}, {0, ""}}) {
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            // The signal is emitted by hand, so whatever reacts to a change of filter updates
            // defaultSuffix as it would for a user.
            emit dialog->filterSelected(dialog->nameFilters().at(filter));
            QCOMPARE(dialog->defaultSuffix(), QString::fromLatin1(suffix));
        }
        // Overwrite confirmation stays on.
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(spec.suggestedPath.isEmpty());
    }

    // Set TARNEDIT_GRAB_DIR to look at 城市修改 over the main window and at the 编辑 menu naming
    // its steps (city-edit-dialog.png, edit-menu.png).
    void grabEditingForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        // Without the variable the test is skipped, so ordinary runs write no pictures.
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CMainFrame& frame = editor.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CListCtrlEx& page = editor.SelectOn(kCityPage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        const auto overFrame = [&](QWidget& top, QPoint at, const QString& caption, const QString& name) {
            QVERIFY(PictureOverFrame(frame, top, at, caption).save(QDir(dir).filePath(name)));
        };

        const bool shown = WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            TypeValue(dialog, kMoneyRow, QStringLiteral("54321"));
            Click(dialog.Grid(), CellPoint(dialog.Grid(), 0, 0));
            QApplication::processEvents();
            // This places the dialog in the middle of the frame, 20 pixels above centre.
            const QPoint at((frame.width() - dialog.width()) / 2, (frame.height() - dialog.height()) / 2 - 20);
            overFrame(dialog, at, dialog.windowTitle(), QStringLiteral("city-edit-dialog.png"));
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        });
        QVERIFY(shown);

        // 撤销 names the city edit, 重做 the paste that was undone.
        page.SelectRows({0});
        editor.Choose(ID_EDIT_COPY);
        page.SelectRows({20, 21});
        editor.Choose(ID_EDIT_PASTE);
        editor.Choose(ID_EDIT_UNDO);
        // The second action of the menu bar is the one whose menu is popped up and grabbed.
        QAction* editItem = frame.menuBar()->actions().value(1);
        QMenu* menu = editItem->menu();
        const QPoint at = frame.menuBar()->actionGeometry(editItem).bottomLeft() + frame.menuBar()->pos();
        menu->popup(frame.mapToGlobal(at));
        QApplication::processEvents();
        overFrame(*menu, at, QString(), QStringLiteral("edit-menu.png"));
        menu->close();
    }

    // With TARNEDIT_GRAB_DIR set: the 武将 page sorted by 武力 and filtered by a name, one row
    // selected, for a look at the filter box, the sort arrow and the counts (filter.png).
    void grabFilterForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CMainFrame& frame = editor.Frame();
        // A fixed size gives the same picture on every run.
        frame.resize(1000, 520);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CListCtrlEx& page = editor.SelectOn(kGeneralPage, {});
        // Column 4 is sorted, and the filter then keeps the rows that show the name.
        ClickHeader(page, 4);
        frame.View()->FilterBar(CTarnEditView::kGeneralPage).Box()->setText(QStringLiteral("曹"));
        page.SelectRows({1});
        QApplication::processEvents();
        QVERIFY(frame.grab().save(QDir(dir).filePath(QStringLiteral("filter.png"))));
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppEditing)
#include "test_app_editing.moc"
