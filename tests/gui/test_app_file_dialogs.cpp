// SPDX-License-Identifier: GPL-3.0-or-later
// Where the file dialogs open: in the open file's folder, then in the folder of the file last
// chosen in a file dialog (remembered from one run to the next), then in the game's folder; never
// in whatever folder the program happened to be started from.

#include "AppTestSupport.h"

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

class TestAppFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }
    void init() { QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")).clear(); }

    void folderIsTheOpenFilesThenTheLastThenTheGames_data()
    {
        QTest::addColumn<QString>("openFile");
        QTest::addColumn<QString>("lastFolder");
        QTest::addColumn<QString>("gameFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a file open") << "saves/a.sav" << "last" << "game" << "saves";
        QTest::newRow("untitled") << "" << "last" << "game" << "last";
        QTest::newRow("the open file's folder gone") << "gone/a.sav" << "last" << "game" << "last";
        QTest::newRow("no folder used yet") << "" << "" << "game" << "game";
        QTest::newRow("the last folder gone") << "" << "gone" << "game" << "game";
        QTest::newRow("the last folder a file") << "" << "saves/a.sav" << "game" << "game";
        QTest::newRow("nothing known") << "" << "" << "" << "";
        QTest::newRow("nothing there") << "gone/a.sav" << "gone" << "gone" << "";
    }

    void folderIsTheOpenFilesThenTheLastThenTheGames()
    {
        QFETCH(QString, openFile);
        QFETCH(QString, lastFolder);
        QFETCH(QString, gameFolder);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QDir root(dir.path());
        for (const char* folder : {"saves", "last", "game"})
            QVERIFY(root.mkdir(QString::fromLatin1(folder)));
        QFile(root.filePath(QStringLiteral("saves/a.sav"))).open(QIODevice::WriteOnly);
        const auto under = [&root](const QString& name) { return name.isEmpty() ? name : root.filePath(name); };
        QCOMPARE(FileDialogFolder(under(openFile), under(lastFolder), under(gameFolder)),
                 expected.isEmpty() ? expected : Native(root.filePath(expected)));
    }

    // Every file dialog of the window opens in the open file's folder, also after a file was
    // chosen elsewhere, and follows a second file opened from another folder; 另存为 opens on the
    // file itself. Untitled, the dialogs that are offered open where a file was last chosen, in
    // this run or the one before.
    void everyFileDialogOpensInTheOpenFilesFolder_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("offeredUntitled");
        QTest::newRow("打开") << int(ID_FILE_OPEN) << true;
        QTest::newRow("另存为") << int(ID_FILE_SAVE_AS) << false;
        QTest::newRow("输出") << int(ID_EXPORT) << true;
        QTest::newRow("从表格导入修改") << int(ID_IMPORT_TABLE) << true;
        QTest::newRow("导入新武将") << int(ID_IMPORT_GENERALS) << false;
    }

    void everyFileDialogOpensInTheOpenFilesFolder()
    {
        QFETCH(int, command);
        QFETCH(bool, offeredUntitled);
        QTemporaryDir scratch;
        const QDir root(scratch.path());
        for (const char* folder : {"saves", "more", "sheets"})
            QVERIFY(root.mkdir(QString::fromLatin1(folder)));
        const QString first = root.filePath(QStringLiteral("saves/first.sav"));
        const QString second = root.filePath(QStringLiteral("more/second.sav"));
        {
            SAppHarness harness;
            const QString generals = harness.WriteFile(QStringLiteral("g.sav"), fixtures::SmallGeneralsBytes());
            QVERIFY(QFile::copy(generals, first) && QFile::copy(generals, second));
            QVERIFY(harness.Start(first));
            // A file chosen in another folder (an export into the sheets folder) changes nothing.
            const QString sheet = root.filePath(QStringLiteral("sheets/generals.csv"));
            harness.chosenPaths = {sheet};
            harness.Choose(ID_EXPORT);
            QVERIFY(QFile::exists(sheet));
            const auto expected = [command](const QString& file) {
                return Native(command == ID_FILE_SAVE_AS ? file : QFileInfo(file).absolutePath());
            };

            harness.Choose(command);  // cancelled
            QCOMPARE(harness.dialogFolders.size(), size_t(2));
            QCOMPARE(harness.dialogFolders.back(), expected(first));

            harness.chosenPaths = {second};
            harness.Choose(ID_FILE_OPEN);
            QCOMPARE(harness.Doc().GetPathName(), Native(second));
            harness.Choose(command);
            QCOMPARE(harness.dialogFolders.size(), size_t(4));
            QCOMPARE(harness.dialogFolders.back(), expected(second));
            QVERIFY(harness.prompts.empty());
        }

        // The next run, untitled: where a file was last chosen (second.sav, in more/).
        SAppHarness untitled;
        QVERIFY(untitled.Start());
        QCOMPARE(untitled.Action(command).isEnabled(), offeredUntitled);
        untitled.Choose(command);
        if (offeredUntitled) {
            QCOMPARE(untitled.dialogFolders, std::vector<QString>{Native(root.filePath(QStringLiteral("more")))});
        } else {
            QVERIFY(untitled.dialogFolders.empty());
        }
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppFileDialogs)
#include "test_app_file_dialogs.moc"
