// SPDX-License-Identifier: GPL-3.0-or-later
// The editor on a player's Windows: a save another program holds for a moment or too long
// (重试 / 另存为 / 取消), the copy of a save the game really reads (VirtualStore), a save deep in
// long folders, and paths in messages spelled with backslashes only.

#include <QMessageBox>
#include <QPushButton>

#include <windows.h>

#include <functional>

#include "AppTestSupport.h"
#include "DeepFolders.h"
#include "DialogTestSupport.h"
#include "FakeGameFolder.h"
#include "FileHolder.h"
#include "app/CRecentFileList.h"
#include "app/LocalPath.h"
#include "savedata/FileBackup.h"
#include "tables/WidePath.h"

namespace {

using fixtures::Bytes;

QString Put(const std::string& path, const Bytes& bytes)
{
    QFile file(FromLocalPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
}

// Runs `open`, which shows a message box of the program's own (not the test's answer), and
// presses the button called `answer`; the texts of its buttons, in order.
QStringList PressOnRealBox(const std::function<void()>& open, const QString& answer)
{
    SetPromptHandler({});
    QStringList buttons;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            buttons << button->text();
        for (QAbstractButton* button : box.buttons())
            if (button->text() == answer)
                button->click();
    });
    open();
    return buttons;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

}  // namespace

class TestAppSavesWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    // An antivirus scanner, the indexer, a sync client or the game holding the save for a moment
    // only delays the save: no question, saved, backed up.
    void saveWaitsForAProgramHoldingTheFileForAMoment()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("第一关.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        const SFileHolder holder(LocalPath(save), 300);
        QVERIFY(holder.Holding());
        harness.Choose(ID_FILE_SAVE);
        QVERIFY(harness.prompts.empty());
        QVERIFY(!harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(save) == SerializeSave(harness.Doc().Data()));
        QVERIFY(ReadFileBytes(save + QStringLiteral(".bak")) == fixtures::SmallSaveBytes());
    }

    // Held past the retries: the message says why, with backslashes only, and offers 重试 / 另存为 /
    // 取消. 取消 leaves the save as it was (its backup complete, no temporary file) and the edits
    // unsaved; 重试 once the other program let go saves.
    void saveHeldTooLongOffersRetrySaveAsAndCancel()
    {
        SAppHarness harness;
        const Bytes original = fixtures::SmallSaveBytes();
        const QString save = harness.WriteFile(QStringLiteral("第一关.sav"), original);
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        auto holder = std::make_unique<SFileHolder>(LocalPath(save), 20000);
        QVERIFY(holder->Holding());

        harness.answers = {QMessageBox::Cancel};
        harness.Choose(ID_FILE_SAVE);
        QCOMPARE(harness.prompts.size(), size_t(1));
        const QString text = harness.prompts[0].text;
        QCOMPARE(harness.prompts[0].kind, PromptKind::FileInUse);
        QVERIFY2(text.contains(QStringLiteral("正被其他程序使用（例如游戏、杀毒软件或同步软件）")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(save)), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1Char('/')), qPrintable(text));
        QVERIFY(harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(save) == original);
        QVERIFY(ReadFileBytes(save + QStringLiteral(".bak")) == original);
        QCOMPARE(QDir(harness.dir.path()).entryList({QStringLiteral(".tarnedit-*")}, QDir::Files | QDir::Hidden),
                 QStringList());

        // The box itself: its three buttons, 取消 pressed.
        const QStringList buttons = PressOnRealBox([&] { harness.Choose(ID_FILE_SAVE); }, QStringLiteral("取消"));
        QCOMPARE(Sorted(buttons), Sorted({QStringLiteral("重试"), QStringLiteral("另存为"), QStringLiteral("取消")}));
        QVERIFY(ReadFileBytes(save) == original);

        SetPromptHandler([&](const SPrompt& prompt) {
            harness.prompts.push_back(prompt);
            holder.reset();  // the other program lets go while the player reads the message
            return QMessageBox::Retry;
        });
        harness.Choose(ID_FILE_SAVE);
        QCOMPARE(harness.prompts.size(), size_t(2));
        QVERIFY(!harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(save) == SerializeSave(harness.Doc().Data()));
        QVERIFY(ReadFileBytes(save + QStringLiteral(".bak")) == original);
    }

    // A save under Program Files (x86) that the game reads from Windows' copy: opening it tells so,
    // with both files and their times, and offers the copy; the title and the recent files then
    // name the file open. The copy itself, and a save without a copy, open without a question.
    void openingASaveTheGameKeepsACopyOfOffersTheCopy()
    {
        const SFakeGameFolder game;
        QVERIFY(game.Ready());
        const QString original = Put(game.Original("第一关.sav"), fixtures::SmallSaveBytes());
        const QString copy = Put(game.Copy("第一关.sav"), fixtures::SmallGeneralsBytes());
        const QString alone = Put(game.Original("第二关.sav"), fixtures::SmallSaveBytes());
        QVERIFY(!original.isEmpty() && !copy.isEmpty() && !alone.isEmpty());
        const QString nativeOriginal = QDir::toNativeSeparators(original);
        const QString nativeCopy = QDir::toNativeSeparators(copy);

        SAppHarness harness;
        QVERIFY(harness.Start());
        harness.answers = {QMessageBox::Yes};
        QVERIFY(harness.app->OpenDocumentFile(original));
        QCOMPARE(harness.prompts.size(), size_t(1));
        const SPrompt& prompt = harness.prompts[0];
        QCOMPARE(prompt.kind, PromptKind::GameUsesCopy);
        QVERIFY2(prompt.text.contains(QStringLiteral("游戏使用的不是这个文件")), qPrintable(prompt.text));
        QVERIFY2(prompt.text.contains(QStringLiteral("Windows")), qPrintable(prompt.text));
        const QString when = QFileInfo(copy).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (const QString& shown : {nativeCopy, nativeOriginal, when})
            QVERIFY2(prompt.detail.contains(shown), qPrintable(prompt.detail));
        QCOMPARE(harness.Doc().GetPathName(), nativeCopy);
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_GENERALS);
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("第一关.sav[*] - TarnEdit"));
        QCOMPARE(harness.app->RecentFiles()->Files().value(0), nativeCopy);

        harness.answers = {QMessageBox::No};
        QVERIFY(harness.app->OpenDocumentFile(original));
        QCOMPARE(harness.prompts.size(), size_t(2));
        QCOMPARE(harness.Doc().GetPathName(), nativeOriginal);
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_SAVE);
        QCOMPARE(harness.app->RecentFiles()->Files().value(0), nativeOriginal);

        for (const QString& quiet : {copy, alone}) {
            QVERIFY(harness.app->OpenDocumentFile(quiet));
            QCOMPARE(harness.prompts.size(), size_t(2));
            QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(quiet));
        }

        // The box itself: its two buttons, 仍然打开此文件 pressed.
        const QStringList buttons =
            PressOnRealBox([&] { harness.app->OpenDocumentFile(original); }, QStringLiteral("仍然打开此文件"));
        QCOMPARE(Sorted(buttons), Sorted({QStringLiteral("打开游戏使用的副本"), QStringLiteral("仍然打开此文件")}));
        QCOMPARE(harness.Doc().GetPathName(), nativeOriginal);
    }

    // Saving into Program Files without the rights to it is refused, saying why and where the
    // game's copy is.
    void savingIntoAFolderOnlyAdministratorsMayChangeSaysWhy()
    {
        const SFakeGameFolder game;
        QVERIFY(game.Ready());
        const QString original = Put(game.Original("第一关.sav"), fixtures::SmallSaveBytes());
        const QString copy = Put(game.Copy("第一关.sav"), fixtures::SmallSaveBytes());
        // No rights to the file: what the Users group has under Program Files, as wine shows it.
        QVERIFY(::SetFileAttributesW(WidePath(game.Original("第一关.sav")).c_str(), FILE_ATTRIBUTE_READONLY));

        SAppHarness harness;
        harness.answers = {QMessageBox::No};  // the original, not the copy
        QVERIFY(harness.Start(original));
        EditFirstCity(harness.Doc());
        harness.answers = {QMessageBox::Cancel};
        harness.Choose(ID_FILE_SAVE);
        QCOMPARE(harness.prompts.size(), size_t(2));
        const SPrompt& prompt = harness.prompts[1];
        QCOMPARE(prompt.kind, PromptKind::WriteProtectedFile);
        QVERIFY2(prompt.text.contains(QStringLiteral("需要管理员权限")), qPrintable(prompt.text));
        QVERIFY2(prompt.text.contains(QDir::toNativeSeparators(copy)), qPrintable(prompt.text));
        QVERIFY(harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(original) == fixtures::SmallSaveBytes());
        QVERIFY(!QFile::exists(original + QStringLiteral(".bak")));
    }

    // A save whose whole path is 300 characters, in folders with Chinese names: opened, edited,
    // saved with its backup, and exported.
    void saveDeepInLongFoldersRoundTrips()
    {
        SAppHarness harness;
        const std::string path = MakeDeepFolders(LocalPath(harness.dir.path()), "第一关.sav", 300);
        QCOMPARE(PathLength(path), size_t(300));
        const QString save = Put(path, fixtures::SmallSaveBytes());
        QVERIFY(!save.isEmpty());
        QVERIFY(harness.Start(save));
        EditFirstCity(harness.Doc());
        harness.Choose(ID_FILE_SAVE);
        QVERIFY(harness.prompts.empty());
        QVERIFY(!harness.Doc().IsModified());
        QVERIFY(ReadFileBytes(save) == SerializeSave(harness.Doc().Data()));
        QVERIFY(ReadFileBytes(save + QStringLiteral(".bak")) == fixtures::SmallSaveBytes());

        const QString exported = QFileInfo(save).absolutePath() + QStringLiteral("/城市.txt");
        harness.chosenPaths = {exported};
        harness.Tabs().SetCurrentIndex(1);
        harness.Choose(ID_EXPORT);
        QVERIFY(harness.prompts.empty());
        QVERIFY(!ReadFileBytes(exported).empty());
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppSavesWindows)
#include "test_app_saves_windows.moc"
