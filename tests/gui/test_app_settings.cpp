// SPDX-License-Identifier: GPL-3.0-or-later
// The Traditional switch: its check mark, its setting in TarnEdit.ini, and when it is read.

#include <QCommandLineParser>
#include <QProcess>
#include <QProcessEnvironment>

#include "AppTestSupport.h"
#include "app/DisplayCheck.h"
#include "app/EditorOptions.h"

namespace {

// Turns CR LF into LF and trims, so the comparisons match on every platform; a file that cannot be
// opened yields an empty string.
QString ReadIni(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Windows ends its lines with CR LF.
    return QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
}

// QVERIFY in a void helper only returns from the helper on failure, so the caller goes on and
// fails later on the settings it reads.
void WriteIni(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

// The cases cover the ini's place and contents, how the Traditional switch reads and writes it,
// command-line parsing, and the one-line report when no display is available.
class TestAppSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    void settingsFileLiesBesideTheExecutable()
    {
        const QString exeDir = QCoreApplication::applicationDirPath();
        QTemporaryDir elsewhere;
        const QString saved = QDir::currentPath();
        // The working directory is moved elsewhere while the app is built, to show the ini path
        // follows the executable's folder, not the current directory. It is restored right after,
        // so later cases are unaffected.
        QDir::setCurrent(elsewhere.path());
        CTarnEditApp app;
        QDir::setCurrent(saved);
        QCOMPARE(QFileInfo(app.IniPath()).absoluteFilePath(), QDir(exeDir).filePath(QStringLiteral("TarnEdit.ini")));
        QCOMPARE(QFileInfo(app.TablesDirectory()).absoluteFilePath(), QFileInfo(exeDir).absoluteFilePath());
    }

    void commandLineNamesTablesAndFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("file");
        // --tables takes its value either as the next argument or after =, and the remaining
        // positional argument is the file.
        QTest::newRow("nothing") << QStringList{} << "" << "";
        QTest::newRow("file") << QStringList{"a.sav"} << "" << "a.sav";
        QTest::newRow("tables and file") << QStringList{"--tables", "/games/tarn", "b.sav"} << "/games/tarn" << "b.sav";
        QTest::newRow("tables only") << QStringList{"--tables=/games/tarn"} << "/games/tarn" << "";
    }

    void commandLineNamesTablesAndFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, tables);
        QFETCH(QString, file);
        QCommandLineParser parser;
        AddEditorOptions(parser);
        // The program name goes first, since the parser treats the first entry as argv[0].
        QVERIFY(parser.parse(QStringList{"tarnedit"} + arguments));
        const SEditorOptions options = ReadEditorOptions(parser);
        QCOMPARE(options.tablesDirectory, tables);
        QCOMPARE(options.file, file);
        // No row passes a quit option, so quitAfterPaint stays false.
        QVERIFY(!options.quitAfterPaint);
    }

    void missingDisplayIsToldInOneLine_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("reason");
        // Only with neither a platform nor DISPLAY set is a display reported missing; naming
        // either gives an empty reason.
        QTest::newRow("no DISPLAY") << QByteArray() << QByteArray() << "no display (DISPLAY is not set)";
        QTest::newRow("display named") << QByteArray() << QByteArray(":87") << "";
        QTest::newRow("platform named") << QByteArray("offscreen") << QByteArray() << "";
    }

    void missingDisplayIsToldInOneLine()
    {
        if (!DisplayCanBeMissing())
            QSKIP("a Windows session always has its desktop: there is no display to miss");
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QString, reason);
        const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray savedDisplay = qgetenv("DISPLAY");
        const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
        qputenv("QT_QPA_PLATFORM", platform);
        qputenv("DISPLAY", display);
        // WAYLAND_DISPLAY is removed, so only QT_QPA_PLATFORM and DISPLAY decide the reason.
        qunsetenv("WAYLAND_DISPLAY");
        const QString told = QString::fromStdString(MissingDisplayReason());
        qputenv("QT_QPA_PLATFORM", savedPlatform);
        qputenv("DISPLAY", savedDisplay);
        // WAYLAND_DISPLAY is put back only when it had a value, while the other two are always
        // restored so later cases see their earlier values.
        if (!savedWayland.isEmpty())
            qputenv("WAYLAND_DISPLAY", savedWayland);
        QCOMPARE(told, reason);
    }

    // The editor itself, started where no window can open: one line on stderr and status 1,
    // whether DISPLAY is unset or names a server that is not there.
    void editorWithoutADisplaySaysSoInOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("told");
        QTest::newRow("no DISPLAY") << QString() << "tarnedit: no display (DISPLAY is not set)";
        QTest::newRow("no server") << ":87" << "tarnedit: cannot reach the display \":87\"";
    }

    void editorWithoutADisplaySaysSoInOneLine()
    {
        if (!DisplayCanBeMissing())
            QSKIP("a Windows session always has its desktop: there is no display to miss");
        QFETCH(QString, display);
        QFETCH(QString, told);
        // Starts from this process's environment with the three display variables removed, then
        // adds DISPLAY only for the no server row.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(TARNEDIT_BIN_DIR "/tarnedit"), {});
        // Waits up to 30 seconds for the editor to give up and exit.
        QVERIFY(editor.waitForFinished(30000));
        const QString err = QString::fromUtf8(editor.readAllStandardError());
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 1);
        // A single newline means a single line of output, which must begin with the expected text
        // and mention xvfb-run.
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.startsWith(told), qPrintable(err));
        QVERIFY(err.contains(QLatin1String("xvfb-run")));
    }

    void firstStartIsTraditionalAndEachToggleWritesTheSetting()
    {
        SAppHarness harness;
        const QString ini = harness.Path(QStringLiteral("TarnEdit.ini"));
        QVERIFY(harness.Start());
        // No ini exists until the first toggle, and the switch starts on.
        QVERIFY(!QFile::exists(ini));
        QVERIFY(harness.app->NameTables().traditional);
        QVERIFY(harness.Action(ID_TRADITIONAL).isChecked());

        harness.Choose(ID_TRADITIONAL);
        QVERIFY(!harness.app->NameTables().traditional);
        QVERIFY(!harness.Action(ID_TRADITIONAL).isChecked());
        // Each toggle writes the whole file again: Language=0 when off, 1 when on.
        QCOMPARE(ReadIni(ini), QStringLiteral("[TarnEdit]\nLanguage=0"));

        harness.Choose(ID_TRADITIONAL);
        QVERIFY(harness.app->NameTables().traditional);
        QVERIFY(harness.Action(ID_TRADITIONAL).isChecked());
        QCOMPARE(ReadIni(ini), QStringLiteral("[TarnEdit]\nLanguage=1"));
    }

    void storedValueDecidesTheSwitch_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("afterToggle");
        // Any nonzero number counts as on. A Language key in another section is ignored, so the
        // default on holds. Text that is not a number reads as off. Each toggle then stores the
        // opposite state.
        QTest::newRow("0") << QByteArray("[TarnEdit]\r\nLanguage=0\r\n") << false << "1";
        QTest::newRow("5") << QByteArray("[TarnEdit]\r\nLanguage=5\r\n") << true << "0";
        QTest::newRow("other section") << QByteArray("[Other]\r\nLanguage=0\r\n") << true << "0";
        QTest::newRow("not a number") << QByteArray("[TarnEdit]\r\nLanguage=abc\r\n") << false << "1";
    }

    void storedValueDecidesTheSwitch()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, on);
        QFETCH(QString, afterToggle);
        SAppHarness harness;
        const QString ini = harness.Path(QStringLiteral("TarnEdit.ini"));
        WriteIni(ini, stored);
        QVERIFY(harness.Start());
        QCOMPARE(harness.app->NameTables().traditional, on);
        QCOMPARE(harness.Action(ID_TRADITIONAL).isChecked(), on);
        harness.Choose(ID_TRADITIONAL);
        // Read back through QSettings, so the check ignores line endings and layout.
        QSettings written(ini, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("TarnEdit/Language")).toString(), afterToggle);
    }

    void commandLineFileIsReadBeforeTheSwitch()
    {
        SAppHarness harness;
        WriteIni(harness.Path(QStringLiteral("TarnEdit.ini")), "[TarnEdit]\nLanguage=1\n");
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        // The app is built by hand rather than through Start, so a listener can be connected
        // before InitInstance runs.
        harness.app = std::make_unique<CTarnEditApp>(harness.Path(QStringLiteral("tables")));
        harness.app->SetIniPath(harness.Path(QStringLiteral("TarnEdit.ini")));
        std::vector<bool> switchWhenRead;
        // Each new document is hooked as it is created, so its PathUsed during the first read is
        // caught.
        QObject::connect(harness.app.get(), &CTarnEditApp::DocumentCreated, [&](CTarnEditDoc* document) {
            QObject::connect(document, &CTarnEditDoc::PathUsed,
                             [&] { switchWhenRead.push_back(harness.app->NameTables().traditional); });
        });
        QVERIFY(!harness.app->NameTables().traditional);
        QVERIFY(harness.app->InitInstance(save, false));
        // The file was read exactly once, while the switch was still off, although the ini says
        // Language=1; the stored setting takes effect only afterwards.
        QCOMPARE(switchWhenRead, std::vector<bool>{false});
        QVERIFY(harness.app->NameTables().traditional);
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("small.sav[*] - TarnEdit"));
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppSettings)
#include "test_app_settings.moc"
