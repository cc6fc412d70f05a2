// SPDX-License-Identifier: GPL-3.0-or-later
// The editor and the file on disk: the reload offer when another program (the game) wrote the
// open file, the question before saving over it, the backup of the file as opened, a file dropped
// on the window, and the game's folder when no tables lie beside the program.

#include <QMimeData>
#include <QUrl>

#include "AppTestSupport.h"
#include "NonRootUser.h"
#include "savedata/FileBackup.h"

namespace {

// What the game writes: another valid save.
fixtures::Bytes GameBytes()
{
    fixtures::Bytes bytes = fixtures::SmallSaveBytes();
    bytes[100] ^= 0xFF;
    return bytes;
}

// The player comes back to the editor's window.
void ComeBack(CMainFrame& frame)
{
    // Waiting for the window to be active first makes the explicit ActivationChange that follows
    // reach a shown, focused frame. Sending that event directly makes the frame's check of the
    // file on disk run even when the window never lost activation. The processEvents call lets any
    // prompt it queues be answered before the caller counts prompts.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&frame, &activation);
    QCoreApplication::processEvents();
}

void Drop(CMainFrame& frame, const QString& path)
{
    // The MIME data lives on the stack and both events point at it, so it must outlive the two
    // sendEvent calls below.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint where(frame.width() / 2, frame.height() / 2);
    // The drag-enter is sent and checked before the drop, as in a real drag; a frame that refuses
    // local file URLs fails here rather than silently ignoring the drop.
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    QVERIFY(drop.isAccepted());
    QCoreApplication::processEvents();
}

// Returns the path on success and an empty string when the file cannot be opened; the tests here
// ignore the result and rely on later checks of what the app read.
QString WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text);
    return path;
}

}  // namespace

// Each test builds its own SAppHarness, so documents, prompts and queued answers never carry over.
// Only the scratch profile in profileDir is shared, and init() clears its settings before every
// test.
class TestAppSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    // Clearing the settings matters for the game-folder tests: they expect RememberedGameFolder()
    // to be empty at start, and a folder remembered by an earlier test would skip the question.
    void init()
    {
        QSettings profile(QStringLiteral("Orvane"), QStringLiteral("TarnEdit"));
        profile.clear();
    }

    // Four activations in order. The first, with an unchanged file, asks nothing. The second,
    // after the game's write, asks, and No keeps the opened bytes. The third, with the same
    // change, asks nothing again. The fourth, with a newer change (byte 101 flipped too), asks
    // again, and Yes reloads the file and leaves the document unmodified.
    void changedFileWithoutEditsIsOfferedForReload()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        ComeBack(harness.Frame());
        QVERIFY(harness.prompts.empty());

        harness.WriteFile(QStringLiteral("small.sav"), GameBytes());
        // Answers are queued before the prompt that consumes them; each prompt takes the next
        // answer in order.
        harness.answers = {QMessageBox::No};
        ComeBack(harness.Frame());
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::ReloadChangedFile);
        QCOMPARE(harness.prompts[0].text, QStringLiteral("文件已被其他程序修改，是否重新载入？"));
        QCOMPARE(harness.prompts[0].detail, QDir::toNativeSeparators(save));
        QVERIFY(SerializeSave(harness.Doc().Data()) == fixtures::SmallSaveBytes());

        ComeBack(harness.Frame());  // the same change is not asked about twice
        QCOMPARE(harness.prompts.size(), size_t(1));

        fixtures::Bytes later = GameBytes();
        later[101] ^= 0xFF;
        harness.WriteFile(QStringLiteral("small.sav"), later);
        harness.answers = {QMessageBox::Yes};
        ComeBack(harness.Frame());
        QCOMPARE(harness.prompts.size(), size_t(2));
        QVERIFY(SerializeSave(harness.Doc().Data()) == later);
        QVERIFY(!harness.Doc().IsModified());
    }

    void changedFileWithEditsKeepsThem()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        const fixtures::Bytes edited = SerializeSave(harness.Doc().Data());

        harness.WriteFile(QStringLiteral("small.sav"), GameBytes());
        // The prompt raised when edits exist is ChangedFileKeptEdits, not a reload question.
        // Giving Yes checks that the answer cannot discard the edits or overwrite the game's bytes
        // on disk.
        harness.answers = {QMessageBox::Yes};  // must not be taken as a reload
        ComeBack(harness.Frame());
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::ChangedFileKeptEdits);
        QVERIFY(harness.Doc().IsModified());
        QVERIFY(SerializeSave(harness.Doc().Data()) == edited);
        QVERIFY(ReadFileBytes(save) == GameBytes());
    }

    void savingOverAChangedFileAsks_data()
    {
        QTest::addColumn<int>("answer");
        // The data rows are the three choices of the overwrite question: save over the file, save
        // as another file, or cancel.
        QTest::newRow("覆盖") << int(QMessageBox::Yes);
        QTest::newRow("另存为") << int(QMessageBox::Save);
        QTest::newRow("取消") << int(QMessageBox::Cancel);
    }

    void savingOverAChangedFileAsks()
    {
        QFETCH(int, answer);
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString copy = harness.Path(QStringLiteral("copy.sav"));
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        const fixtures::Bytes edited = SerializeSave(harness.Doc().Data());
        harness.WriteFile(QStringLiteral("small.sav"), GameBytes());

        // chosenPaths is read only when the Save answer opens a file dialog; with Yes or Cancel
        // the copy path stays unused.
        harness.answers = {static_cast<QMessageBox::StandardButton>(answer)};
        harness.chosenPaths = {copy};
        harness.Choose(ID_FILE_SAVE);

        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::OverwriteChangedFile);
        // The backup path is derived from the save's path. After an overwrite it must hold the
        // bytes as first opened, not the game's later bytes.
        const QString backup = QString::fromStdString(BackupPath(save.toStdString()));
        switch (answer) {
        case QMessageBox::Yes:
            QVERIFY(ReadFileBytes(save) == edited);
            QVERIFY(ReadFileBytes(backup) == fixtures::SmallSaveBytes());
            QVERIFY(!harness.Doc().IsModified());
            break;
        case QMessageBox::Save:
            // Exactly one file dialog is recorded for Save. The document then follows the copy,
            // and the changed original is left untouched with no backup written.
            QCOMPARE(harness.dialogs, std::vector<bool>{true});
            QVERIFY(ReadFileBytes(copy) == edited);
            QVERIFY(ReadFileBytes(save) == GameBytes());
            QVERIFY(!QFile::exists(backup));
            QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(copy));
            break;
        default:
            QVERIFY(ReadFileBytes(save) == GameBytes());
            QVERIFY(!QFile::exists(backup));
            QVERIFY(harness.Doc().IsModified());
        }

        // Once saved, the file on disk is the editor's own again: no question the next time.
        if (answer != QMessageBox::Cancel) {
            // After a save, a further edit and Ctrl+S raise no prompt: the count stays at the one
            // overwrite question. This shows the saved bytes became the reference for the next
            // change check.
            EditFirstCity(harness.Doc());
            harness.Choose(ID_FILE_SAVE);
            QCOMPARE(harness.prompts.size(), size_t(1));
            QVERIFY(!harness.Doc().IsModified());
        }
    }

    void firstSaveKeepsTheFileAsOpened()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString backup = QString::fromStdString(BackupPath(save.toStdString()));
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        harness.Choose(ID_FILE_SAVE);
        QVERIFY(ReadFileBytes(backup) == fixtures::SmallSaveBytes());
        const fixtures::Bytes firstSave = ReadFileBytes(save);
        EditFirstCity(harness.Doc());
        harness.Choose(ID_FILE_SAVE);
        QVERIFY(ReadFileBytes(backup) == fixtures::SmallSaveBytes());
        QVERIFY(ReadFileBytes(save) != firstSave);

        // A backup that cannot be written stops the save and says why.
        QVERIFY(QFile::remove(backup));
        // A directory at the backup path makes the backup impossible to write as a file.
        QVERIFY(QDir().mkdir(backup));
        // The file is opened again, so the edit and save that follow start from a fresh document
        // that must back up its file before writing. That failure must stop the save, raise one
        // error naming the backup, and keep the edits unsaved.
        QVERIFY(harness.app->OpenDocumentFile(save));
        EditFirstCity(harness.Doc());
        harness.Choose(ID_FILE_SAVE);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        QVERIFY2(harness.prompts[0].text.contains(QStringLiteral("备份")), qPrintable(harness.prompts[0].text));
        QVERIFY(harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(save) != SerializeSave(harness.Doc().Data()));
    }

    // A FIFO is never waited on: not when it is opened, not when the file opened became one and
    // the window is activated, not at Ctrl+S with unsaved edits.
    void fifoIsRefusedAtOnce()
    {
        SAppHarness harness;
        const QString fifo = harness.Path(QStringLiteral("fifo.sav"));
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        // MakeFifo failing is taken as a platform without named pipes, and the test is skipped
        // rather than failed.
        if (!MakeFifo(fifo.toStdString()))
            QSKIP("FIFOs are POSIX");
        QVERIFY(harness.Start(save));
        // Opening the FIFO is refused with one error, and the document still points at the save
        // that was already open.
        QVERIFY(!harness.app->OpenDocumentFile(fifo));
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        QVERIFY2(harness.prompts[0].text.contains(QStringLiteral("不是普通文件")), qPrintable(harness.prompts[0].text));
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(save));

        EditFirstCity(harness.Doc());
        // The open file is replaced by a FIFO of the same name. Coming back to the window must not
        // block on it, which is shown by the prompt count staying at 1. The later save must refuse
        // it without writing a .bak beside it.
        QVERIFY(QFile::remove(save));
        QVERIFY(MakeFifo(save.toStdString()));
        ComeBack(harness.Frame());
        QCOMPARE(harness.prompts.size(), size_t(1));
        harness.Choose(ID_FILE_SAVE);
        QCOMPARE(harness.prompts.size(), size_t(2));
        QCOMPARE(harness.prompts[1].kind, PromptKind::Error);
        QVERIFY2(harness.prompts[1].text.contains(QStringLiteral("不是普通文件")), qPrintable(harness.prompts[1].text));
        QVERIFY(harness.Doc().IsModified());
        QVERIFY(QFileInfo(save).exists() && !QFileInfo(save).isFile());
        QVERIFY(!QFile::exists(save + QStringLiteral(".bak")));
    }

    void droppedFileIsOpened()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString other = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes());
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());

        // Cancel on the save-changes question keeps the edited save open. Discard on the second
        // drop opens the custom-general file, whose title carries the [*] modified marker.
        harness.answers = {QMessageBox::Cancel};
        Drop(harness.Frame(), other);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::SaveChanges);
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(save));

        harness.answers = {QMessageBox::Discard};
        Drop(harness.Frame(), other);
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(other));
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_GENERALS);
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("custom.sav[*] - TarnEdit"));
    }

    // No tables beside the program: asked once, the chosen folder is checked, remembered and
    // used; the next start finds it without asking.
    void gameFolderIsAskedOnceAndRemembered()
    {
        SAppHarness harness;
        QDir(harness.dir.path()).mkpath(QStringLiteral("program"));
        QDir(harness.dir.path()).mkpath(QStringLiteral("game"));
        const QString program = harness.Path(QStringLiteral("program"));
        const QString game = harness.Path(QStringLiteral("game"));
        WriteText(game + QStringLiteral("/city.txt"), "7 Luoyang\n");

        harness.answers = {QMessageBox::Yes};
        // The folder dialog is answered twice. The first folder chosen holds no tables and draws
        // an error, and the dialog is shown again. The second holds city.txt, whose line "7
        // Luoyang" becomes cityTxt[7].
        harness.chosenFolders = {harness.Path(QStringLiteral("tables")), game};
        // The third argument is the empty program folder, so no tables lie beside the program and
        // the game-folder question is raised.
        harness.app = std::make_unique<CTarnEditApp>(QString(), nullptr, program);
        QVERIFY(harness.app->InitInstance(QString(), false));
        QCOMPARE(harness.folderDialogs, 2);
        QCOMPARE(harness.prompts.size(), size_t(2));
        QCOMPARE(harness.prompts[0].kind, PromptKind::ChooseGameFolder);
        QCOMPARE(harness.prompts[1].kind, PromptKind::Error);  // the first folder holds no tables
        QCOMPARE(harness.app->TablesDirectory(), game);
        QCOMPARE(harness.app->NameTables().cityTxt[7], std::string("Luoyang"));
        // The settings file follows the chosen tables folder, and the folder is remembered across
        // starts.
        QCOMPARE(harness.app->IniPath(), game + QStringLiteral("/TarnEdit.ini"));
        QCOMPARE(CTarnEditApp::RememberedGameFolder(), game);

        // A second app on the same empty program folder finds the remembered folder: no prompt is
        // added and no dialog opens.
        harness.app = std::make_unique<CTarnEditApp>(QString(), nullptr, program);
        QVERIFY(harness.app->InitInstance(QString(), false));
        QCOMPARE(harness.prompts.size(), size_t(2));
        QCOMPARE(harness.app->TablesDirectory(), game);
    }

    void declinedGameFolderStartsWithoutTables()
    {
        SAppHarness harness;
        QDir(harness.dir.path()).mkpath(QStringLiteral("program"));
        // Declining the question opens no folder dialog, raises only that one prompt, and leaves
        // nothing remembered.
        harness.answers = {QMessageBox::No};
        harness.app = std::make_unique<CTarnEditApp>(QString(), nullptr, harness.Path(QStringLiteral("program")));
        QVERIFY(harness.app->InitInstance(QString(), false));
        QCOMPARE(harness.folderDialogs, 0);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QVERIFY(CTarnEditApp::RememberedGameFolder().isEmpty());
    }

    void gameFolderCommandReloadsTheNames()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        // The custom-general names are captured before the folder change, to show that reloading
        // the table files leaves them as they were.
        const auto customNames = harness.app->NameTables().customGeneralNames;
        QDir(harness.dir.path()).mkpath(QStringLiteral("game"));
        const QString game = harness.Path(QStringLiteral("game"));
        WriteText(game + QStringLiteral("/city.txt"), "7 Luoyang\n");

        harness.chosenFolders = {game};
        harness.Choose(ID_GAME_FOLDER);
        QVERIFY(harness.prompts.empty());
        QCOMPARE(harness.app->NameTables().cityTxt[7], std::string("Luoyang"));
        QVERIFY(harness.app->NameTables().customGeneralNames == customNames);
        QCOMPARE(CTarnEditApp::RememberedGameFolder(), game);

        // chosenFolders is used up, so this second command sees a cancelled dialog and the tables
        // folder stays the game folder.
        harness.Choose(ID_GAME_FOLDER);  // cancelled: nothing changes
        QCOMPARE(harness.app->TablesDirectory(), game);
    }

    void settingsFileGoesToTheProfileWhenTheTablesFolderIsNotWritable()
    {
        SAppHarness harness;
        const QString missing = harness.Path(QStringLiteral("no-such-folder"));
        // A program folder that does not exist cannot hold the settings file, so its path must
        // fall in the QSettings user-scope folder. The check that this lies under profileDir
        // confirms UseScratchProfile redirected the profile.
        CTarnEditApp app(QString(), nullptr, missing);
        const QString profileFolder = QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope,
                                                          QStringLiteral("Orvane"), QStringLiteral("TarnEdit"))
                                                    .fileName())
                                          .absolutePath();
        QCOMPARE(QFileInfo(app.IniPath()).absolutePath(), profileFolder);
        QVERIFY(profileFolder.startsWith(profileDir.path()));
    }

    void settingThatCannotBeSavedIsToldOnce()
    {
        SAppHarness harness;
        // A plain file named "plain" makes the settings path "plain/TarnEdit.ini" impossible to
        // create.
        WriteText(harness.Path(QStringLiteral("plain")), "not a folder");
        harness.iniPath = harness.Path(QStringLiteral("plain/TarnEdit.ini"));
        QVERIFY(harness.Start());
        // Two toggles mean two failed writes. Only one error is expected, it must name the folder,
        // and the setting still takes effect in the loaded name tables.
        harness.Choose(ID_TRADITIONAL);
        harness.Choose(ID_TRADITIONAL);
        QCOMPARE(harness.prompts.size(), size_t(1));
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        QVERIFY(harness.prompts[0].text.contains(QStringLiteral("plain")));
        QVERIFY(harness.app->NameTables().traditional);
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppSafety)
#include "test_app_safety.moc"
