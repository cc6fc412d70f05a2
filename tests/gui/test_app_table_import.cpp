// SPDX-License-Identifier: GPL-3.0-or-later
// 文件 → 从表格导入修改: the dialog shows what a spreadsheet would change or what it cannot, 确定
// makes the changes as one undo step, anything else changes nothing. 编辑 → 历史记录: every step
// listed, the saved state marked, a click on a step brings its state back.

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QUndoView>

#include "DemoEditor.h"
#include "savedata/GeneralLayout.h"
#include "widgets/dialogs/CTableImportDialog.h"

namespace {

constexpr int kCityPage = 1112;

// Runs `act` on the import dialog once the command shows it (after the table was read behind a
// progress dialog); returns whether it showed. A dialog that never comes leaves nothing behind.
bool WithImportDialog(SDemoEditor& editor, const std::function<void(CTableImportDialog&)>& act)
{
    // The timer fires every 5 ms while the command runs. `shown` lets `act` run once, even if a
    // tick is already queued when the timer stops.
    bool shown = false;
    // The timer is a local. It ticks only inside the nested event loops that `editor.Choose`
    // enters, which are the progress dialog's loop and then the import dialog's modal loop. Choose
    // returns only after those close.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // While the table is read, the active modal widget can be the progress dialog.
        // qobject_cast gives null for it, so polling goes on until the import dialog itself is on
        // top.
        auto* dialog = qobject_cast<CTableImportDialog*>(QApplication::activeModalWidget());
        if (!dialog || shown)
            return;
        shown = true;
        poll.stop();
        act(*dialog);
        // If `act` left the dialog open, rejecting it lets Choose return. The rejection is the way
        // out that the tests below check changes nothing.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    editor.Choose(ID_IMPORT_TABLE);
    // This is false when the command finished without the import dialog, for example after a
    // notice, an error or an empty path.
    return shown;
}

// Buttons are found by an objectName equal to their number. The tests use 1 as 确定 and 2 as the way
// out (取消, or 关闭 when nothing can be applied).
QPushButton& Button(const QDialog& dialog, int id) { return *dialog.findChild<QPushButton*>(QString::number(id)); }

// The text is stored as UTF-8 bytes through the editor's WriteFile. The path it returns is what
// the tests put into `chosenPaths`.
QString WriteText(const SDemoEditor& editor, const QString& name, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return editor.WriteFile(name, fixtures::Bytes(utf8.begin(), utf8.end()));
}

}  // namespace

class TestAppTableImport : public QObject {
    Q_OBJECT

private slots:
    // Settings written while the tests run go into profileDir. That directory lasts for the whole
    // class, so a setting such as the history panel's visibility carries from one window to the
    // next within a test.
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    void okMakesTheChangesAsOneStep()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        // The bytes as opened are the reference that the undo at the end must restore exactly.
        const fixtures::Bytes opened = editor.Image();
        // Row 7 sets 金钱 to 30000 and repeats city 7's own 开发 value, so only its 金钱 changes. Row 8
        // changes both 金钱 and 开发. That gives 3 changed cells in 2 records, as the summary must
        // say.
        editor.chosenPaths = {WriteText(editor, QStringLiteral("c.csv"),
                                        QStringLiteral("编号,金钱,开发\r\n7,30000,%1\r\n8,31000,1\r\n")
                                            .arg(editor.City(7).Word(138)))};
        const bool shown = WithImportDialog(editor, [](CTableImportDialog& dialog) {
            QVERIFY2(dialog.Summary()->text().contains(QStringLiteral("3 项（2 条记录）")), qPrintable(dialog.Summary()->text()));
            QCOMPARE(dialog.List()->model()->rowCount(), 3);
            // Row 2 is the last change, city 8's 开发. Column 2 holds the field name and column 4
            // the value the table brings, 1.
            QCOMPARE(dialog.List()->model()->index(2, 2).data().toString(), QStringLiteral("开发"));
            QCOMPARE(dialog.List()->model()->index(2, 4).data().toString(), QStringLiteral("1"));
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        });
        QVERIFY(shown);
        // The 金钱 column lands in word 136 and the 开发 column in word 138 of each city.
        QCOMPARE(editor.City(7).Word(136), 30000);
        QCOMPARE(editor.City(8).Word(136), 31000);
        QCOMPARE(editor.City(8).Word(138), 1);
        QUndoStack& stack = editor.Doc().UndoStack();
        // All three cells form one undo command, so a single undo reverts the whole import.
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.undoText(), QStringLiteral("表格修改 3 项"));
        QVERIFY(editor.Frame().isWindowModified());
        stack.undo();
        QVERIFY(editor.Image() == opened);
    }

    void cancelEscapeAndRefusalsChangeNothing()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        const fixtures::Bytes opened = editor.Image();
        const QString good = WriteText(editor, QStringLiteral("good.csv"), QStringLiteral("编号,金钱\r\n7,30000\r\n"));
        const QString bad = WriteText(editor, QStringLiteral("bad.csv"),
                                      QStringLiteral("编号,金钱,城市\r\n7,30000,别处\r\n9999,1,\r\n"));
        // Each Choose takes the next path in this list. The first good.csv is cancelled, the
        // second is escaped, and bad.csv is refused.
        editor.chosenPaths = {good, good, bad};
        QVERIFY(WithImportDialog(editor, [](CTableImportDialog& dialog) {
            QTest::mouseClick(&Button(dialog, 2), Qt::LeftButton);
        }));
        QVERIFY(WithImportDialog(editor, [](CTableImportDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
        QVERIFY(WithImportDialog(editor, [](CTableImportDialog& dialog) {
            // Only a way out: the good cell beside the refused ones is not offered either.
            QVERIFY(Button(dialog, 1).isHidden());
            // When 确定 is hidden, the remaining button is relabelled 关闭.
            QCOMPARE(Button(dialog, 2).text(), QStringLiteral("关闭"));
            QVERIFY(dialog.Summary()->text().contains(QStringLiteral("2 处修改不能导入")));
            QCOMPARE(dialog.List()->model()->rowCount(), 2);
            QCOMPARE(dialog.List()->model()->index(0, 1).data().toString(), QStringLiteral("城市"));
            QCOMPARE(dialog.List()->model()->index(1, 0).data().toInt(), 3);
            // With 确定 hidden, Return only closes the dialog and applies nothing.
            QTest::keyClick(&dialog, Qt::Key_Return);
        }));
        QVERIFY(editor.Image() == opened);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
        // Refusals appear inside the dialog, not as separate prompts.
        QVERIFY(editor.prompts.empty());
    }

    void tablesThatChangeNothingOrCannotBeReadAreTold()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        // The table repeats city 7's current 金钱, so it changes nothing. The command reports this
        // as a notice instead of opening the dialog.
        const QString same = WriteText(editor, QStringLiteral("same.csv"),
                                       QStringLiteral("编号,金钱\r\n7,%1\r\n").arg(editor.City(7).Word(136)));
        const QString broken = WriteText(editor, QStringLiteral("broken.xlsx"), QStringLiteral("PK\x03\x04 damaged"));
        // The empty path makes the third Choose give neither a dialog nor a prompt. That is why
        // only two prompts are expected from three attempts.
        editor.chosenPaths = {same, broken, QString()};
        for (int i = 0; i < 3; ++i)
            QVERIFY(!WithImportDialog(editor, [](CTableImportDialog&) {}));
        QCOMPARE(editor.prompts.size(), size_t(2));
        QCOMPARE(editor.prompts[0].kind, PromptKind::Notice);
        QCOMPARE(editor.prompts[1].kind, PromptKind::Error);
        QVERIFY2(editor.prompts[1].text.contains(QStringLiteral("工作簿")), qPrintable(editor.prompts[1].text));
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
    }

    // Names exported with the Traditional switch on, brought into a custom-general file with it
    // off: the dialog says how the table was made and offers nothing to apply.
    void aTableOfTheOtherEditionIsRefusedWithTheReason()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        const QString generals = editor.Path(QStringLiteral("generals.sav"));
        QVERIFY(QFile::copy(DemoWorld() + QStringLiteral("/demo/generals.sav"), generals));
        QVERIFY(editor.Doc().OnOpenDocument(generals));
        const fixtures::Bytes opened = editor.Image();
        // Full name of general 1 as stored in the file.
        const std::string& name = editor.Doc().Data().generalTable.FindRecord(1).texts[generaltext::kFullName];
        // The same name bytes are read as Big5 and converted to simplified GBK, then to UTF-8.
        // This gives the text a table would hold if it had been exported with 繁体版 on.
        const QString readAsBig5 = QString::fromStdString(GbkToUtf8(Big5ToSimplifiedGbk(name)));
        editor.chosenPaths = {WriteText(editor, QStringLiteral("g.csv"), QStringLiteral("编号,姓名\r\n1,%1\r\n").arg(readAsBig5))};
        QVERIFY(WithImportDialog(editor, [](CTableImportDialog& dialog) {
            const QString summary = dialog.Summary()->text();
            QVERIFY2(summary.contains(QStringLiteral("“繁体版”开启时导出的")), qPrintable(summary));
            QVERIFY2(summary.contains(QStringLiteral("请在“视图”菜单中开启“繁体版”后再导入")), qPrintable(summary));
            QVERIFY(Button(dialog, 1).isHidden());
            QCOMPARE(dialog.List()->model()->rowCount(), 1);
        }));
        QVERIFY(editor.Image() == opened);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
    }

    void historyListsTheStepsAndAClickGoesBackToOne()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QDockWidget* history = editor.Frame().HistoryPanel();
        QVERIFY(history->isHidden());  // closed at first
        // The menu command toggles the panel and checks its action.
        editor.Choose(ID_VIEW_HISTORY);
        QVERIFY(!history->isHidden());
        QVERIFY(editor.Action(ID_VIEW_HISTORY).isChecked());

        // Here `states[k]` is the file image after k edits, and `states[0]` is the image as
        // opened.
        std::vector<fixtures::Bytes> states{editor.Image()};
        for (int step = 0; step < 3; ++step) {
            EditFirstCity(editor.Doc());
            states.push_back(editor.Image());
        }
        QVERIFY(editor.Doc().DoFileSave());  // the saved state: after the third step
        auto* steps = history->findChild<QUndoView*>(QStringLiteral("historySteps"));
        // QUndoView lists the state before any command as row 0, so three commands give four rows.
        QCOMPARE(steps->model()->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(steps->model()->index(row, 0).data(Qt::DecorationRole).isNull(), row != 3);

        const QModelIndex first = steps->model()->index(1, 0);
        QCOMPARE(first.data().toString(), QStringLiteral("修改 1 座城市"));
        // Clicking row 1 moves the stack index to 1, which undoes two commands and leaves the
        // state after the first edit.
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualRect(first).center());
        QCOMPARE(editor.Doc().UndoStack().index(), 1);
        QVERIFY(editor.Image() == states[1]);
        QVERIFY(editor.Frame().isWindowModified());
        // Row 3 is the saved state, so the window is no longer marked as modified.
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualRect(steps->model()->index(3, 0)).center());
        QVERIFY(editor.Image() == states[3]);
        QVERIFY(!editor.Frame().isWindowModified());

        // Its visibility is remembered: shown in the next window, closed again by its own button.
        SDemoEditor next;
        QVERIFY(next.StartOnDemo());
        QVERIFY(!next.Frame().HistoryPanel()->isHidden());
        next.Frame().HistoryPanel()->close();
        SDemoEditor third;
        QVERIFY(third.StartOnDemo());
        QVERIFY(third.Frame().HistoryPanel()->isHidden());
    }

    // With TARNEDIT_GRAB_DIR set: the import dialog over the main window with the history panel open
    // (table-import.png).
    void grabImportForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CMainFrame& frame = editor.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        editor.SelectOn(1113, {});
        editor.Choose(ID_VIEW_HISTORY);
        EditFirstCity(editor.Doc());
        QString table = QStringLiteral("编号,武力,忠诚\r\n");
        for (int32_t id = 1; id <= 6; ++id) {
            const SGeneralRec& general = editor.Doc().Data().generalTable.FindRecord(id);
            // Every general gets 武力 raised by 5. Odd ids get 忠诚 100, and even ids repeat their own
            // word 18, so the dialog lists a mix of rows.
            table += QStringLiteral("%1,%2,%3\r\n").arg(id).arg(general.Word(0) + 5).arg(id % 2 ? 100 : general.Word(18));
        }
        editor.chosenPaths = {WriteText(editor, QStringLiteral("武将.csv"), table)};
        QVERIFY(WithImportDialog(editor, [&](CTableImportDialog& dialog) {
            // Events are processed so that the dialog is laid out and painted before its size is
            // used to centre it over the frame.
            QApplication::processEvents();
            const QPoint at((frame.width() - dialog.width()) / 2, (frame.height() - dialog.height()) / 2);
            QVERIFY(PictureOverFrame(frame, dialog, at, dialog.windowTitle())
                        .save(QDir(dir).filePath(QStringLiteral("table-import.png"))));
        }));
    }

private:
    // The directory is removed when the test object is destroyed, and the profile goes with it.
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppTableImport)
#include "test_app_table_import.moc"
