// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and unsaved edits: the * in the title, 保存 / 不保存 / 取消 before the document is closed
// or replaced, Save and Save As, a save that fails, and a file the user may not write.

#include <cstdio>

#include <QToolBar>

#include "AppTestSupport.h"
#include "DialogTestSupport.h"
#include "NonRootUser.h"


// Each case builds its own SAppHarness, writes fixture saves into the harness folder, and often
// edits them with EditFirstCity. It then checks what the harness recorded: prompts in the order
// they were raised, one entry in dialogs per file dialog shown, the frame's title and visibility,
// and the bytes left on disk.
class TestAppSaving : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any case, so every harness here uses a profile inside profileDir, a
    // temporary folder that QTemporaryDir removes when the test object is destroyed.
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    // Qt shows the * only while isWindowModified is true, so windowTitle keeps the literal [*]
    // placeholder and the unsaved state is checked through isWindowModified before the edit, after
    // it and after the save.
    void titleShowsUnsavedEdits()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        QVERIFY(!harness.Frame().isWindowModified());
        EditFirstCity(harness.Doc());
        QVERIFY(harness.Frame().isWindowModified());
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("small.sav[*] - TarnEdit"));

        harness.Choose(ID_FILE_SAVE);
        QVERIFY(!harness.Frame().isWindowModified());
        QVERIFY(harness.prompts.empty());
        QVERIFY(ReadFileBytes(save) == SerializeSave(harness.Doc().Data()));
        // Keeps the previous check from passing vacuously: if EditFirstCity changed nothing, the
        // serialised document would equal the fixture and no write would be proven.
        QVERIFY(ReadFileBytes(save) != fixtures::SmallSaveBytes());
    }

    // Rows of (modified, answer, closed, written). A clean document closes without asking, so its
    // Cancel is never consumed. A modified one stays open on Cancel and closes on Discard or Save,
    // and only Save changes the file.
    void closingAsksOnlyWhenModified_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("clean") << false << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << false;
        QTest::newRow("save") << true << int(QMessageBox::Save) << true << true;
    }

    void closingAsksOnlyWhenModified()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        SAppHarness harness;
        const fixtures::Bytes original = fixtures::SmallSaveBytes();
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), original);
        QVERIFY(harness.Start(save));
        if (modified)
            EditFirstCity(harness.Doc());
        // The column is declared int, so the answer is cast back to a button here. The answer is
        // queued before the exit command, and in the clean row it stays unused, as the prompt
        // count of zero confirms.
        harness.answers = {static_cast<QMessageBox::StandardButton>(answer)};

        harness.Choose(ID_APP_EXIT);

        QCOMPARE(harness.prompts.size(), size_t(modified ? 1 : 0));
        if (modified) {
            QCOMPARE(harness.prompts[0].kind, PromptKind::SaveChanges);
            QVERIFY(harness.prompts[0].text.contains(QStringLiteral("small.sav")));
        }
        // A hidden frame means the editor closed, so Cancel must leave it visible.
        QCOMPARE(harness.Frame().isVisible(), !closed);
        // written is measured against the fixture bytes: the edit makes the serialised document
        // differ, so only a real save changes the file.
        QCOMPARE(ReadFileBytes(save) != original, written);
    }

    void openingAnotherFileAsksFirst()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString other = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes());
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());

        // The question comes before the file dialog: 取消 shows none.
        harness.answers = {QMessageBox::Cancel};
        // A path is queued anyway, so a file dialog wrongly shown after Cancel would open
        // custom.sav and change the path name, which the next checks would catch.
        harness.chosenPaths = {other};
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::SaveChanges);
        QVERIFY(harness.dialogs.empty());
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(save));
        QVERIFY(harness.Doc().IsModified());

        // 不保存, then the file dialog cancelled: the edits are still there.
        harness.answers = {QMessageBox::Discard};
        // With no path queued, the file dialog comes back without a file; dialogs then holds a
        // single false, whereas Save As with a chosen path records true.
        harness.chosenPaths = {};
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(harness.prompts.size(), size_t(2));
        QCOMPARE(harness.dialogs, std::vector<bool>{false});
        // Discard alone does not drop the edits: the document is only replaced once a file is
        // chosen, so the path and the modified flag survive the cancelled dialog.
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(save));
        QVERIFY(harness.Doc().IsModified());

        harness.answers = {QMessageBox::Discard};
        harness.chosenPaths = {other};
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(harness.prompts.size(), size_t(3));
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(other));
        QVERIFY(!harness.Doc().IsModified());
        // The kind FILE_KIND_GENERALS shows custom.sav was actually read, not just given as the
        // new path name.
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_GENERALS);
    }

    void saveAsTakesTheNewPath()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        // Path only builds the name, so copy.sav does not exist until Save As writes it.
        const QString copy = harness.Path(QStringLiteral("copy.sav"));
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        harness.chosenPaths = {copy};
        harness.Choose(ID_FILE_SAVE_AS);
        QCOMPARE(harness.dialogs, std::vector<bool>{true});
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(copy));
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("copy.sav[*] - TarnEdit"));
        QVERIFY(!harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(copy) == SerializeSave(harness.Doc().Data()));
        // The old file keeps the fixture bytes, because Save As writes only to the new path.
        QVERIFY(ReadFileBytes(save) == fixtures::SmallSaveBytes());
    }

    // 另存为 over another existing file keeps it as NAME.bak first, once: later saves over it are
    // the editor's own. A backup that cannot be made stops the save with the reason.
    void saveAsOverAnotherFileKeepsItFirst()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const fixtures::Bytes theirs = fixtures::SmallGeneralsBytes();
        const QString other = harness.WriteFile(QStringLiteral("other.sav"), theirs);
        const QString blocked = harness.WriteFile(QStringLiteral("blocked.sav"), theirs);
        // A folder sits where the backup of blocked.sav would go, so making blocked.sav.bak fails
        // before the save writes anything.
        QVERIFY(QDir(harness.dir.path()).mkdir(QStringLiteral("blocked.sav.bak")));
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());

        harness.chosenPaths = {blocked};
        harness.Choose(ID_FILE_SAVE_AS);
        // The only prompt is the error naming 备份, and the target file, the document path and the
        // modified flag are all unchanged.
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        QVERIFY2(harness.prompts[0].text.contains(QStringLiteral("备份")), qPrintable(harness.prompts[0].text));
        QVERIFY(ReadFileBytes(blocked) == theirs);
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(save));
        QVERIFY(harness.Doc().IsModified());

        harness.chosenPaths = {other};
        harness.Choose(ID_FILE_SAVE_AS);
        // The count stays at one, so saving over other.sav with a working backup raises no new
        // prompt.
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(other));
        QVERIFY(ReadFileBytes(other + QStringLiteral(".bak")) == theirs);
        EditFirstCity(harness.Doc());
        harness.Choose(ID_FILE_SAVE);
        QVERIFY(ReadFileBytes(other) == SerializeSave(harness.Doc().Data()));
        // A later Save over other.sav does not refresh its backup: other.sav.bak still holds their
        // bytes, not the editor's first output.
        QVERIFY(ReadFileBytes(other + QStringLiteral(".bak")) == theirs);
        QVERIFY(ReadFileBytes(save) == fixtures::SmallSaveBytes());
        // Saving elsewhere never backs up the document's former file.
        QVERIFY(!QFile::exists(save + QStringLiteral(".bak")));
    }

    // Nothing opened, nothing to save: while the editor is untitled (started without a file, or
    // after the first file failed to open) 保存 and 另存为 are disabled, and neither Ctrl+S, the
    // toolbar button nor the commands ask for a file or write one, however a save is chosen and
    // whatever the file dialog would answer. Opening a file enables both.
    void untitledEditorHasNothingToSave_data()
    {
        QTest::addColumn<bool>("failedOpen");
        QTest::newRow("started without a file") << false;
        QTest::newRow("first file rejected") << true;
    }

    void untitledEditorHasNothingToSave()
    {
        QFETCH(bool, failedOpen);
        SAppHarness harness;
        const fixtures::Bytes existing = fixtures::SmallSaveBytes();
        const QString victim = harness.WriteFile(QStringLiteral("victim.sav"), existing);
        // Two bytes that are not a save, so opening this file fails and the editor stays untitled.
        const QString damaged = harness.WriteFile(QStringLiteral("damaged.sav"), fixtures::Bytes{'x', 'y'});
        // Start returns false only for the damaged file; with an empty path it starts without a
        // document and succeeds.
        QCOMPARE(harness.Start(failedOpen ? damaged : QString()), !failedOpen);
        // Drops the error raised by the failed open, so the loop below sees only prompts raised by
        // the save routes.
        harness.prompts.clear();
        CMainFrame& frame = harness.Frame();
        QCOMPARE(frame.windowTitle(), QStringLiteral("无标题[*] - TarnEdit"));
        // Ctrl+S reaches a window as a shortcut only while it is active, so the frame is activated
        // first.
        QVERIFY(Activate(frame));
        // The toolbar is found by its object name, which is ID_VIEW_TOOLBAR written as a number.
        auto* toolBar = frame.findChild<QToolBar*>(QString::number(ID_VIEW_TOOLBAR));
        QWidget* saveButton = toolBar->widgetForAction(&harness.Action(ID_FILE_SAVE));
        QVERIFY(saveButton);

        // The routes are the shortcut on page 1111, the toolbar button, both menu commands through
        // Choose, RunCommand, and the document's DoFileSave and DoSaveAs, which must both return
        // false.
        const std::function<void()> ways[] = {
            [&] { QTest::keyClick(&harness.Page(1111), Qt::Key_S, Qt::ControlModifier); },
            [&] { QTest::mouseClick(saveButton, Qt::LeftButton); },
            [&] { harness.Choose(ID_FILE_SAVE); },
            [&] { harness.Choose(ID_FILE_SAVE_AS); },
            [&] { frame.RunCommand(ID_FILE_SAVE_AS); },
            [&] { QVERIFY(!harness.Doc().DoFileSave()); },
            [&] { QVERIFY(!harness.Doc().DoSaveAs()); },
        };
        for (const auto& way : ways) {
            harness.chosenPaths = {victim};
            // Each pass queues a path plus Yes and Save, so any dialog or prompt that did appear
            // would be answered in a way that writes victim.sav.
            harness.answers = {QMessageBox::Yes, QMessageBox::Save};
            QVERIFY(!harness.Action(ID_FILE_SAVE).isEnabled());
            QVERIFY(!harness.Action(ID_FILE_SAVE_AS).isEnabled());
            QVERIFY(!saveButton->isEnabled());
            way();
            QVERIFY(harness.dialogs.empty());
            QVERIFY(harness.prompts.empty());
        }
        QVERIFY(ReadFileBytes(victim) == existing);
        QVERIFY(!QFile::exists(victim + QStringLiteral(".bak")));
        // Only victim.sav and damaged.sav remain, so no route left a backup, a temporary file or a
        // new file behind.
        QCOMPARE(QDir(harness.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        harness.chosenPaths = {victim};
        // Opening a real file ends the untitled state, and both actions and the toolbar button
        // become enabled.
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(victim));
        QVERIFY(harness.Action(ID_FILE_SAVE).isEnabled());
        QVERIFY(harness.Action(ID_FILE_SAVE_AS).isEnabled());
        QVERIFY(saveButton->isEnabled());
    }

    void failedSaveIsReportedAndKeepsTheEdits()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        // missing-folder is never created, so writing out.sav there must fail.
        const QString unwritable = harness.Path(QStringLiteral("missing-folder/out.sav"));
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());

        harness.chosenPaths = {unwritable};
        harness.Choose(ID_FILE_SAVE_AS);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        const QString message = harness.prompts[0].text;
        QVERIFY2(message.contains(QDir::toNativeSeparators(unwritable)), qPrintable(message));
        // The message must have text on its second line: the path appears, and the reason follows
        // on the next line.
        QVERIFY2(message.split(QLatin1Char('\n')).value(1).size() > 0, qPrintable(message));  // the reason
        QVERIFY(harness.Doc().IsModified());
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(save));
        QVERIFY(!QFile::exists(unwritable));

        // Exit: the failed save keeps the window open rather than losing the edits.
        harness.answers = {QMessageBox::Save};
        QFile::remove(save);
        // Replacing small.sav with a folder makes the Save chosen at exit fail.
        QVERIFY(QDir(harness.dir.path()).mkdir(QStringLiteral("small.sav")));  // the path is now a folder
        harness.Choose(ID_APP_EXIT);
        QVERIFY(harness.Frame().isVisible());
        // The three prompts are the earlier error, the save-changes question at exit, and the new
        // error, after which the window stays open.
        QCOMPARE(harness.prompts.size(), size_t(3));
        QCOMPARE(harness.prompts[2].kind, PromptKind::Error);
        QVERIFY(QFileInfo(save).isDir());
    }

    // A file the user may not write is not replaced (renaming over it would need only the
    // folder's permission): 另存为 is offered instead, and no backup is made.
    void writeProtectedFileOffersSaveAs_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("另存为") << int(QMessageBox::Save);
        QTest::newRow("取消") << int(QMessageBox::Cancel);
    }

    void writeProtectedFileOffersSaveAs()
    {
        QFETCH(int, answer);
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString copy = harness.Path(QStringLiteral("copy.sav"));
        // Read bits alone for owner, group and others leave the user unable to write the file;
        // main leaves root first, because permission bits do not bind root.
        QVERIFY(QFile::setPermissions(save, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());

        harness.answers = {static_cast<QMessageBox::StandardButton>(answer)};
        harness.chosenPaths = {copy};
        harness.Choose(ID_FILE_SAVE);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::WriteProtectedFile);
        QVERIFY2(harness.prompts[0].text.contains(QStringLiteral("只读")), qPrintable(harness.prompts[0].text));
        // The detail holds the native path alone, with nothing added.
        QCOMPARE(harness.prompts[0].detail, QDir::toNativeSeparators(save));
        QVERIFY(ReadFileBytes(save) == fixtures::SmallSaveBytes());
        // In both rows the file keeps its fixture bytes and no .bak appears, so the refusal comes
        // before any backup is taken.
        QVERIFY(!QFile::exists(save + QStringLiteral(".bak")));
        // Save here is the 另存为 button: it opens the file dialog, which answers with copy.
        if (answer == QMessageBox::Save) {
            QCOMPARE(harness.dialogs, std::vector<bool>{true});
            QVERIFY(ReadFileBytes(copy) == SerializeSave(harness.Doc().Data()));
            QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(copy));
            QVERIFY(!harness.Doc().IsModified());
        } else {
            QVERIFY(harness.dialogs.empty());
            QVERIFY(harness.Doc().IsModified());
        }
    }

private:
    QTemporaryDir profileDir;
};

// Run as a user whom permissions bind when started as root (root may write any file).
int main(int argc, char** argv)
{
    // Runs before QApplication, so every file the cases create and every permission check happen
    // as the non-root user. If it cannot switch, the run stops with status 1 rather than passing
    // permission cases as root.
    if (!LeaveRoot()) {
        std::fprintf(stderr, "test_app_saving: cannot leave root\n");
        return 1;
    }
    QApplication app(argc, argv);
    // Fixing 96 DPI keeps widget sizes independent of the machine's screen setting.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAppSaving test;
    // Without QTEST_MAIN, this records the source path by hand for QFINDTESTDATA.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_saving.moc"
