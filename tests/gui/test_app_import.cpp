// SPDX-License-Identifier: GPL-3.0-or-later
// 导入新武将: offered only while a custom-general file is open; the picker lists the other file's
// generals without the 君主 column and returns the selected ids in row order; the whole command
// appends them as one undo step, reports a file it cannot read, and never writes the source.

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

#include "AppTestSupport.h"
#include "DemoSupport.h"
#include "GridTestSupport.h"
#include "app/LocalPath.h"
#include "savedata/SaveReader.h"
#include "widgets/dialogs/CGeneralEditDialog.h"
#include "widgets/dialogs/CInputGeneralDialog.h"
#include "widgets/grids/CGeneralListCtrl.h"

namespace {

// The other file as the import reads it while a custom-general file is open.
struct SSource {
    explicit SSource(const fixtures::Bytes& bytes)
    {
        // The name tables are hooked into the context before reading; because data keeps a pointer
        // to this object's own tables, a copy of an SSource would point at the original's tables.
        data.context.nameTables = &tables;
        // The trailing true matches the flag ReadSave is given in the unreadable-source test.
        loaded = ReadSaveBytes(data, bytes.data(), bytes.size(), true);
    }
    SNameTables tables;
    SSaveData data;
    // Stays false when the bytes cannot be read; tests check it before building a picker over
    // data.
    bool loaded = false;
};

// Buttons carry their numeric id as object name: 1 is 确定 and 2 is 取消, as the picker test checks.
// The result is dereferenced unchecked, so an absent button ends the test run.
QPushButton& Button(const QDialog& dialog, int id)
{
    return *dialog.findChild<QPushButton*>(QString::number(id));
}

// Runs `act` on the picking dialog once the command shows it. A dialog that never comes leaves
// nothing behind: the answer is dropped with this object.
class SPickerAnswer : public QObject {
public:
    // The timer is posted before the command runs, so it fires inside whatever modal loop the
    // command opens; with this object as context it never fires after the object is gone.
    explicit SPickerAnswer(std::function<void(CInputGeneralDialog&)> act)
    {
        QTimer::singleShot(0, this, [this, act] {
            // Any other modal widget, or none, skips act and leaves shown false; the
            // unreadable-source test relies on this to prove no picker came.
            if (auto* dialog = qobject_cast<CInputGeneralDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                act(*dialog);
            }
        });
    }
    bool shown = false;
};

// An editor whose names are stored as they are shown (the Traditional switch off).
bool StartSimplified(SAppHarness& harness, const QString& file)
{
    // The language is written into the harness's ini before Start, so the app reads it at startup;
    // the result is false if the tables still come up Traditional.
    QSettings(harness.Path(QStringLiteral("TarnEdit.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("TarnEdit/Language"), 0);
    return harness.Start(file) && !harness.app->NameTables().traditional;
}

// 武力 of the general in `row` set through the picking grid's own 修改: the general dialog, a value
// typed into its attribute grid, 确定.
void EditStrengthInPicker(CGeneralListCtrl& grid, int row, const QString& value)
{
    grid.SelectRows({row});
    bool edited = false;
    // The signal hands over the general dialog while it is opening; a timer posted with that
    // dialog as context fires inside its modal loop and is dropped if the dialog goes first.
    const auto connection =
        QObject::connect(&grid, &CGeneralListCtrl::editDialogOpening, [&edited, value](CGeneralEditDialog* dialog) {
            QTimer::singleShot(0, dialog, [&edited, dialog, value] {
                auto& attributes = *dialog->findChild<CListCtrlEx*>(
                    QString::number(CGeneralEditDialog::IDC_ATTRIBUTES));
                Click(attributes, CellPoint(attributes, 0, 1));  // 武力
                QTest::keyClicks(attributes.InPlaceEdit(), value);
                QTest::mouseClick(&Button(*dialog, 1), Qt::LeftButton);
                edited = true;
            });
        });
    // EditSelected blocks while the general dialog is open, so by the time it returns the lambda
    // has run; the connection is dropped so later edits on this grid are not driven too.
    grid.EditSelected();
    QObject::disconnect(connection);
    QVERIFY(edited);
}

}  // namespace

class TestAppImport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    // Started untitled the command is disabled, enabled once a custom-general file is open, and
    // disabled again after a plain save replaces it.
    void offeredOnlyForACustomGeneralFile()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString generals = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(5));
        QVERIFY(harness.Start());
        QVERIFY(!harness.Action(ID_IMPORT_GENERALS).isEnabled());

        harness.chosenPaths = {generals};
        harness.Choose(ID_FILE_OPEN);
        QVERIFY(harness.Action(ID_IMPORT_GENERALS).isEnabled());

        harness.chosenPaths = {save};
        harness.Choose(ID_FILE_OPEN);
        QVERIFY(!harness.Action(ID_IMPORT_GENERALS).isEnabled());
        // Reached another way (a key, a stale menu) it does nothing: no file dialog.
        harness.Frame().RunCommand(ID_IMPORT_GENERALS);
        // Each open made one file dialog; a third entry would mean the disabled command still
        // asked for a file.
        QCOMPARE(harness.dialogs.size(), size_t(2));
    }

    void openDialogAsksForASaveOrCustomGeneralFile()
    {
        // The dialog is built from its spec and never shown, which is enough to read title, filter
        // and modes.
        const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(nullptr, ImportDialogSpec());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("打开Tarn存档文件或自建武将文件"));
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("存档文件(*.sav)")});
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    }

    void pickerHidesTheRulerAndReturnsIdsInRowOrder()
    {
        SSource source(fixtures::SmallGeneralsBytes(6, 11));
        QVERIFY(source.loaded);
        CInputGeneralDialog dialog(source.data);
        dialog.show();
        QCOMPARE(dialog.objectName(), QStringLiteral("137"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("导入新武将"));
        QCOMPARE(Button(dialog, 1).text(), QStringLiteral("确定"));
        QCOMPARE(Button(dialog, 2).text(), QStringLiteral("取消"));
        CGeneralListCtrl& grid = dialog.Grid();
        QCOMPARE(grid.objectName(), QStringLiteral("1024"));
        QCOMPARE(grid.GetColumnCount(), 26);
        QCOMPARE(grid.GetItemCount(), 6);
        // Of the 26 columns only column 2, the 君主 column, is hidden.
        for (int column = 0; column < 26; ++column)
            QCOMPARE(grid.horizontalHeader()->isSectionHidden(column), column == 2);
        QCOMPARE(grid.ItemText(0, 1), fixtures::kXingMing + "0");

        grid.OnHeaderClick(4);  // 武力, largest first
        for (int row = 1; row < 6; ++row)
            QVERIFY(grid.GetItemInt(row - 1, 4) >= grid.GetItemInt(row, 4));
        // Rows are selected out of order on purpose: the result follows row order 0, 2, 4, not the
        // order of selection.
        grid.SelectRows({4, 0, 2});
        std::vector<int32_t> expected;
        for (int row : {0, 2, 4})
            expected.push_back(grid.GetItemInt(row, 0));
        // In file order rows 0, 2 and 4 would hold ids 11, 13 and 15; differing from that proves
        // the sort moved the rows before selection was read.
        QVERIFY(expected != (std::vector<int32_t>{11, 13, 15}));  // the sort changed the order
        QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Result(), expected);
    }

    void pickerOverNoGeneralsAndWithoutSelection()
    {
        // A file with zero generals still loads and gives an empty picker.
        SSource empty(fixtures::SmallGeneralsBytes(0));
        QVERIFY(empty.loaded);
        CInputGeneralDialog dialog(empty.data);
        QCOMPARE(dialog.Grid().GetItemCount(), 0);
        // Accepting an empty grid returns no ids rather than failing.
        dialog.accept();
        QVERIFY(dialog.Result().empty());

        SSource some(fixtures::SmallGeneralsBytes(3));
        CInputGeneralDialog cancelled(some.data);
        cancelled.Grid().SelectRows({0, 1});
        // Rejecting discards the ids even though two rows were selected.
        cancelled.reject();
        QVERIFY(cancelled.Result().empty());
    }

    void importAppendsUpTo99AsOneUndoStep()
    {
        SAppHarness harness;
        // 97 generals leave room for two under the 99 cap, so of the five chosen below two are
        // imported and three are reported.
        const QString target = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(97));
        const QString sourcePath = harness.WriteFile(QStringLiteral("source.sav"), fixtures::SmallGeneralsBytes(5));
        const fixtures::Bytes sourceBytes = ReadFileBytes(sourcePath);
        QVERIFY(StartSimplified(harness, target));
        CListCtrlEx& page = harness.Page(1113);
        QCOMPARE(page.GetItemCount(), 97);

        harness.chosenPaths = {sourcePath};
        SPickerAnswer picker([](CInputGeneralDialog& dialog) {
            CGeneralListCtrl& grid = dialog.Grid();
            // The edit lands in the picker's copy of the other file's data; the source file's
            // bytes are compared unchanged further down.
            EditStrengthInPicker(grid, 4, QStringLiteral("77"));  // general 5, in the other file's data only
            // With ids descending, rows 0 to 4 hold generals 5 to 1, so the two that fit are 5
            // then 4: general 5 (name suffix 4, 武力 77) becomes row 97, general 4 (suffix 3)
            // becomes row 98.
            grid.OnHeaderClick(0);  // 编号, largest first: 5, 4, 3, 2, 1
            grid.SelectRows({0, 1, 2, 3, 4});
            QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
        });
        harness.Choose(ID_IMPORT_GENERALS);
        QVERIFY(picker.shown);
        QCOMPARE(harness.dialogs, std::vector<bool>{false});
        // The three that did not fit are told, once the page shows the two that did.
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Notice);
        QCOMPARE(harness.prompts[0].text,
                 QStringLiteral("已导入 2 名武将，另有 3 名没有导入：自建武将文件最多只能有 99 名武将。"));

        QCOMPARE(page.GetItemCount(), 99);
        // Imported generals get new ids that continue the file's own: after 97 come 98 and 99,
        // whatever their ids in the source.
        QCOMPARE(page.GetItemInt(97, 0), 98);
        QCOMPARE(page.ItemText(97, 1), fixtures::kXingMing + "4");
        QCOMPARE(page.GetItemInt(97, 4), 77);
        QCOMPARE(page.ItemText(98, 1), fixtures::kXingMing + "3");
        QCOMPARE(harness.Doc().Data().generalTable.FindRecord(98).texts[1], fixtures::kXingMing.substr(0, 2));
        QVERIFY(harness.Doc().IsModified());
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("custom.sav[*] - TarnEdit"));
        QVERIFY(harness.Frame().isWindowModified());
        QCOMPARE(harness.Doc().UndoStack().count(), 1);
        // The label counts the two generals added, not the five selected.
        QCOMPARE(harness.Action(ID_EDIT_UNDO).text(), QStringLiteral("撤销 导入 2 名武将(&U)\tCtrl+Z"));
        QVERIFY(ReadFileBytes(sourcePath) == sourceBytes);

        harness.Choose(ID_EDIT_UNDO);
        QCOMPARE(page.GetItemCount(), 97);
        QVERIFY(!harness.Doc().IsModified());
        // After undo the data serializes to exactly the target file still on disk.
        QVERIFY(SerializeSave(harness.Doc().Data()) == ReadFileBytes(target));
        harness.Choose(ID_EDIT_REDO);
        QCOMPARE(page.GetItemCount(), 99);
        QCOMPARE(page.GetItemInt(98, 0), 99);

        // Full: nothing more is added and no step is made.
        harness.chosenPaths = {sourcePath};
        // The file is now at 99, so any selection finds no room.
        SPickerAnswer again([](CInputGeneralDialog& dialog) {
            dialog.Grid().SelectRows({0});
            dialog.accept();
        });
        harness.Choose(ID_IMPORT_GENERALS);
        QVERIFY(again.shown);
        QCOMPARE(page.GetItemCount(), 99);
        // A full file adds nothing and pushes no step; only a second notice explains why.
        QCOMPARE(harness.Doc().UndoStack().count(), 1);
        QCOMPARE(harness.prompts.size(), size_t(2));
        QCOMPARE(harness.prompts[1].text,
                 QStringLiteral("没有导入任何武将：所选的 1 名都放不下。自建武将文件最多只能有 99 名武将。"));
    }

    void nothingIsImportedWhenTheUserStops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("file dialog cancelled") << QStringLiteral("no file");
        QTest::newRow("取消") << QStringLiteral("cancel");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("确定 without a selection") << QStringLiteral("empty");
    }

    void nothingIsImportedWhenTheUserStops()
    {
        QFETCH(QString, how);
        SAppHarness harness;
        const QString target = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(4));
        const QString sourcePath = harness.WriteFile(QStringLiteral("source.sav"), fixtures::SmallGeneralsBytes(5));
        QVERIFY(harness.Start(target));

        // Without a chosen path no file comes back and the picker never opens, which the shown
        // check below expects.
        if (how != QStringLiteral("no file"))
            harness.chosenPaths = {sourcePath};
        SPickerAnswer picker([how](CInputGeneralDialog& dialog) {
            if (how == QStringLiteral("empty")) {
                dialog.Grid().clearSelection();
                QTest::mouseClick(&Button(dialog, 1), Qt::LeftButton);
                return;
            }
            dialog.Grid().SelectRows({0, 1});
            if (how == QStringLiteral("escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(&Button(dialog, 2), Qt::LeftButton);
        });
        harness.Choose(ID_IMPORT_GENERALS);
        QCOMPARE(picker.shown, how != QStringLiteral("no file"));
        QCOMPARE(harness.Page(1113).GetItemCount(), 4);
        QVERIFY(!harness.Doc().IsModified());
        QCOMPARE(harness.Doc().UndoStack().count(), 0);
        QVERIFY(harness.prompts.empty());
    }

    void unreadableSourceIsReportedAndImportsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        const fixtures::Bytes generals = fixtures::SmallGeneralsBytes(5);
        QTest::newRow("missing") << QByteArray();
        // Cutting the last nine bytes leaves a file the reader must reject.
        QTest::newRow("truncated") << QByteArray(reinterpret_cast<const char*>(generals.data()),
                                                 static_cast<int>(generals.size()) - 9);
    }

    void unreadableSourceIsReportedAndImportsNothing()
    {
        QFETCH(QByteArray, bytes);
        SAppHarness harness;
        const QString target = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(4));
        QString bad = harness.Path(QStringLiteral("bad.sav"));
        // In the missing case bad is only a path; nothing is written there.
        if (!bytes.isEmpty())
            bad = harness.WriteFile(QStringLiteral("bad.sav"), fixtures::Bytes(bytes.begin(), bytes.end()));
        QVERIFY(harness.Start(target));

        harness.chosenPaths = {bad};
        SPickerAnswer picker([](CInputGeneralDialog& dialog) { dialog.accept(); });
        harness.Choose(ID_IMPORT_GENERALS);
        // Events are flushed so that the picker timer has had its chance; shown false then means
        // no picker came, not that the timer was still pending.
        QCoreApplication::processEvents();
        QVERIFY(!picker.shown);

        SSaveData scratch;
        SReadError error;
        // The same file is read again here only to learn the reason text the prompt must carry.
        ReadSave(scratch, LocalPath(bad), true, &error);  // the path as the program passes it
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        const QString reason = QString::fromStdString(error.messageZh);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(harness.prompts[0].text,
                 QStringLiteral("无法打开文件“%1”。\n%2").arg(QDir::toNativeSeparators(bad), reason));
        QCOMPARE(harness.Page(1113).GetItemCount(), 4);
        QVERIFY(!harness.Doc().IsModified());
        // A failed import leaves the open file a custom-general file.
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_GENERALS);
    }

    // Set TARNEDIT_GRAB_DIR to look at the picker over the main window (import-dialog.png): the
    // demo's generals.sav open, importing from demo.sav, sorted by 武力 with a few rows selected.
    void grabImportForALook()
    {
        // Without the variable the test is skipped, so normal runs write no picture.
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        const QString world = DemoWorld();
        QVERIFY(!world.isEmpty());
        SAppHarness harness;
        const QString generals = harness.Path(QStringLiteral("generals.sav"));
        QVERIFY(QFile::copy(world + QStringLiteral("/demo/generals.sav"), generals));
        // The app is built over the demo's bin folder and ini instead of Start, so the picture
        // shows the demo's own settings.
        harness.app = std::make_unique<CTarnEditApp>(world + QStringLiteral("/bin"));
        harness.app->SetIniPath(world + QStringLiteral("/bin/TarnEdit.ini"));
        QVERIFY(harness.app->InitInstance(generals, true));
        CMainFrame& frame = harness.Frame();
        frame.resize(1120, 760);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        harness.chosenPaths = {world + QStringLiteral("/demo/demo.sav")};
        bool saved = false;
        SPickerAnswer picker([&](CInputGeneralDialog& dialog) {
            dialog.Grid().OnHeaderClick(4);
            dialog.Grid().SelectRows({0, 1, 2, 4, 5});
            dialog.Grid().setFocus();
            QApplication::processEvents();
            // The picker is centred over the frame and lifted 20 pixels.
            const QPoint at((frame.width() - dialog.width()) / 2, (frame.height() - dialog.height()) / 2 - 20);
            saved = PictureOverFrame(frame, dialog, at, dialog.windowTitle())
                        .save(QDir(dir).filePath(QStringLiteral("import-dialog.png")));
            // Rejecting after the picture is taken leaves the open file unchanged.
            dialog.reject();
        });
        harness.Choose(ID_IMPORT_GENERALS);
        QVERIFY(picker.shown);
        QVERIFY(saved);
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppImport)
#include "test_app_import.moc"
