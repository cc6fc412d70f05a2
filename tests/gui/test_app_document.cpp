// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files: the pages show the rows, a custom-general file brings up 武将, a file that cannot
// be read is reported and changes nothing, the recent-file list follows.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "AppTestSupport.h"
#include "app/LocalPath.h"
#include "savedata/SaveReader.h"
#include "widgets/controls/CPageFilterBar.h"

namespace {

// The rows each page should show for the file: what its page logic makes of it.
std::vector<int> ExpectedRows(const QString& path)
{
    // The file is read on its own, apart from the harness, so the expected counts come from the
    // page logic and not from the window. The tables object must live as long as data, because the
    // context only keeps its address.
    SNameTables tables;
    SSaveData data;
    data.context.nameTables = &tables;
    // If the file cannot be read, the result is an empty vector. It never equals the six counts
    // that ShownRows returns, so the comparison fails instead of passing.
    if (!ReadSave(data, QFile::encodeName(path).toStdString(), false))
        return {};
    std::vector<int> rows;
    // The pages are listed in the same order as ids 1111 to 1116 in ShownRows, so the two vectors
    // compare element by element.
    for (PageKind kind : {PageKind::Nations, PageKind::Cities, PageKind::Generals, PageKind::Teams,
                          PageKind::Fields, PageKind::Things}) {
        auto page = MakePage(kind);
        page->Bind(&data);
        page->RefreshList();
        rows.push_back(page->RowCount());
    }
    return rows;
}

// Gives the row counts that the window's six list pages show, found by control id. The result
// lines up with ExpectedRows, so one QCOMPARE checks every page.
std::vector<int> ShownRows(const SAppHarness& harness)
{
    std::vector<int> rows;
    for (int id = 1111; id <= 1116; ++id)
        rows.push_back(harness.Page(id).GetItemCount());
    return rows;
}

// The rows of a page of the file that show the filter's words.
int MatchingRows(const QString& path, PageKind kind, const std::string& filter)
{
    SNameTables tables;
    SSaveData data;
    data.context.nameTables = &tables;
    // Returning -1 on a read failure gives a number that no row count can equal.
    if (!ReadSave(data, QFile::encodeName(path).toStdString(), false))
        return -1;
    auto page = MakePage(kind);
    page->Bind(&data);
    page->RefreshList();
    // The filter is set after RefreshList, so it works on the loaded rows. ShownCount is what
    // should match the item count of the filtered page in the window.
    page->SetFilter(filter);
    return page->ShownCount();
}

QString ReaderMessage(const QString& path)
{
    // The save is read into a throwaway object only to get the reader's own message for this
    // failure. The test then checks that the prompt contains that message. The result is ignored
    // because the file is known to be unreadable.
    SSaveData scratch;
    SReadError error;
    ReadSave(scratch, LocalPath(path), false, &error);  // the path as the program passes it
    return QString::fromStdString(error.messageZh);
}

}  // namespace

class TestAppDocument : public QObject {
    Q_OBJECT

private slots:
    // Every test in the class shares the scratch profile in profileDir, and it is set once before
    // the first test.
    void initTestCase() { UseScratchProfile(profileDir.path()); }
    // Each test starts with no recent files and nothing of ours on the system clipboard.
    void init()
    {
        // Clearing these settings removes the recent-file list saved by earlier tests. That way
        // recentFilesListTheOpenedFilesNewestFirst sees only the two files it opens itself.
        QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")).clear();
        QGuiApplication::clipboard()->clear();
    }

    void fileOnTheCommandLineIsShownAtStart()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        // Start with a path opens the file as if it were given on the command line. A readable
        // file must raise no prompt.
        QVERIFY(harness.Start(save));
        QVERIFY(harness.prompts.empty());
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("small.sav[*] - TarnEdit"));
        const std::vector<int> expected = ExpectedRows(save);
        QCOMPARE(ShownRows(harness), expected);
        // This guards against a fixture whose pages load empty, where equal counts would prove
        // nothing.
        QVERIFY(expected[0] > 0 && expected[2] > 0);
        QCOMPARE(harness.Tabs().CurrentIndex(), 0);
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_SAVE);
    }

    void customGeneralFileSelectsTheGeneralTab()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString generals = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(5));
        // Started with no file, so the open below brings in the first document.
        QVERIFY(harness.Start());

        harness.chosenPaths = {generals};
        harness.Choose(ID_FILE_OPEN);
        // Exactly one file dialog was shown. The open dialog is recorded as false, while the
        // export dialog in the editing tests is recorded as true.
        QCOMPARE(harness.dialogs, std::vector<bool>{false});
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_GENERALS);
        // Index 2 is the tab that holds page 1113.
        QCOMPARE(harness.Tabs().CurrentIndex(), 2);
        QCOMPARE(harness.Tabs().GetCurrentPage(), &harness.Page(1113));
        QCOMPARE(harness.Page(1113).GetItemCount(), 5);
        QCOMPARE(ShownRows(harness), ExpectedRows(generals));
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("custom.sav[*] - TarnEdit"));
        QVERIFY(harness.Action(ID_FILE_SAVE).isEnabled());

        // A save opened afterwards leaves 武将 selected.
        harness.chosenPaths = {save};
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_SAVE);
        // Opening a save does not move the tab back to index 0, so the chosen tab survives the
        // change of document.
        QCOMPARE(harness.Tabs().CurrentIndex(), 2);
        QCOMPARE(ShownRows(harness), ExpectedRows(save));
        QVERIFY(harness.prompts.empty());
    }

    void unreadableFileIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        const fixtures::Bytes save = fixtures::SmallSaveBytes();
        QTest::newRow("missing") << QByteArray();
        // These are the first bytes of a good save, cut short.
        QTest::newRow("truncated") << QByteArray(reinterpret_cast<const char*>(save.data()), 3400);
        // Many bytes of one repeated character, which the reader must refuse.
        QTest::newRow("not a save") << QByteArray(5000, 'x');
    }

    void unreadableFileIsReportedAndChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QString bad = harness.Path(QStringLiteral("bad.sav"));
        // For the "missing" row, bad stays a path with nothing written behind it.
        if (!bytes.isEmpty())
            bad = harness.WriteFile(QStringLiteral("bad.sav"),
                                    fixtures::Bytes(bytes.begin(), bytes.end()));
        QVERIFY(harness.Start(save));
        const std::vector<int> rowsBefore = ShownRows(harness);
        // A byte image of the loaded data, taken before the failed open. It catches any change to
        // the document in memory, even one that the pages would not show.
        const fixtures::Bytes imageBefore = SerializeSave(harness.Doc().Data());
        const QString pathBefore = harness.Doc().GetPathName();

        harness.chosenPaths = {bad};
        harness.Choose(ID_FILE_OPEN);

        QCOMPARE(harness.prompts.size(), size_t(1));
        const QString message = harness.prompts[0].text;
        QCOMPARE(harness.prompts[0].kind, PromptKind::Error);
        // The message names the file with native separators, the form the user sees.
        QVERIFY2(message.contains(QDir::toNativeSeparators(bad)), qPrintable(message));
        const QString reason = ReaderMessage(bad);
        // An empty reason would let the contains check below pass with nothing checked.
        QVERIFY(!reason.isEmpty());
        QVERIFY2(message.contains(reason), qPrintable(message));

        QCOMPARE(harness.Doc().GetPathName(), pathBefore);
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("small.sav[*] - TarnEdit"));
        QCOMPARE(ShownRows(harness), rowsBefore);
        QVERIFY(SerializeSave(harness.Doc().Data()) == imageBefore);
        QCOMPARE(harness.Doc().Data().context.fileKind, FILE_KIND_SAVE);
        QVERIFY(!harness.Doc().IsModified());
    }

    // Rows selected in one file are no rows of the next: copy a general, select rows, open another
    // file, paste, save; nothing may reach the generals standing at those places.
    void aNewFileStartsWithNothingSelected_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("文件 → 打开") << QStringLiteral("open");
        QTest::newRow("a recent file") << QStringLiteral("recent");
        QTest::newRow("reload of the file another program changed") << QStringLiteral("reload");
    }

    void aNewFileStartsWithNothingSelected()
    {
        QFETCH(QString, road);
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString custom = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(5));
        QVERIFY(harness.Start(save));
        CTarnEditView& view = *harness.Frame().View();
        auto* counts = harness.Frame().findChild<QLabel*>(QStringLiteral("rowCounts"));
        QVERIFY(counts);
        harness.Tabs().SetCurrentIndex(CTarnEditView::kGeneralPage);
        CListCtrlEx& generals = harness.Page(1113);
        // One general is copied so that paste has something to offer. Then rows are selected on
        // every page, plus three on the general page.
        generals.SelectRows({0});
        harness.Choose(ID_EDIT_COPY);
        for (int id = 1111; id <= 1116; ++id)
            harness.Page(id).SelectRows({0, 1});
        generals.SelectRows({0, 1, 2});
        // This filters the city page to rows that show a 2. Its text must survive the change of
        // file.
        view.FilterBar(CTarnEditView::kCityPage).Box()->setText(QStringLiteral("2"));
        QVERIFY(harness.Action(ID_EDIT_PASTE).isEnabled());
        // The counts label follows the current tab: four general rows, all shown, with three
        // selected.
        QCOMPARE(counts->text(), QStringLiteral("共 4 行，显示 4 行，已选 3 行"));

        QString next = custom;
        if (road == QLatin1String("open")) {
            harness.chosenPaths = {custom};
            harness.Choose(ID_FILE_OPEN);
        } else if (road == QLatin1String("recent")) {
            harness.chosenPaths = {custom};
            harness.Choose(ID_FILE_OPEN);
            // The rows are selected again after this open, so the recent-file road also starts
            // from a file that has selections.
            for (int id = 1111; id <= 1116; ++id)
                harness.Page(id).SelectRows({0, 1});
            // custom.sav, opened last, sits in slot one, which leaves small.sav in slot two.
            harness.Action(ID_FILE_MRU_FILE1 + 1).trigger();  // small.sav again
            next = save;
        } else {
            fixtures::Bytes changed = fixtures::SmallSaveBytes();
            // Flipping any byte makes the copy on disk differ from the one loaded.
            changed[100] ^= 0xFF;
            harness.WriteFile(QStringLiteral("small.sav"), changed);
            // Yes answers the single reload question that CheckFileOnDisk raises.
            harness.answers = {QMessageBox::Yes};
            harness.Doc().CheckFileOnDisk();
            QCOMPARE(harness.prompts.size(), size_t(1));
            next = save;
        }
        // The document stores the path with native separators, so the expected path is converted
        // the same way.
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(next));

        for (int id = 1111; id <= 1116; ++id)
            QVERIFY2(harness.Page(id).GetSelectedRows().empty(), qPrintable(QString::number(id)));
        // The general page has no filter, so the label shows only the total, with no shown or
        // selected part.
        const int total = harness.Page(1113).PageRowCount();
        QCOMPARE(counts->text(), QStringLiteral("共 %1 行").arg(total));
        QVERIFY(!harness.Action(ID_EDIT_PASTE).isEnabled());
        const fixtures::Bytes before = SerializeSave(harness.Doc().Data());
        harness.Frame().RunCommand(ID_EDIT_PASTE);  // reached another way, it still finds no rows
        QVERIFY(SerializeSave(harness.Doc().Data()) == before);
        QVERIFY(!harness.Doc().IsModified());

        // The filter stays; the rows it shows are the new file's.
        QLineEdit& filter = *view.FilterBar(CTarnEditView::kCityPage).Box();
        QCOMPARE(filter.text(), QStringLiteral("2"));
        // The filter text stays in the box, and the city page's count must match what the page
        // logic gives for the new file under that filter.
        QCOMPARE(harness.Page(1112).GetItemCount(), MatchingRows(next, PageKind::Cities, "2"));
    }

    void rejectedFileOnTheCommandLineLeavesAnUntitledEditor()
    {
        SAppHarness harness;
        // A small file of repeated bytes, which the reader refuses.
        const QString bad = harness.WriteFile(QStringLiteral("bad.sav"), fixtures::Bytes(100, 1));
        // Start returns false when the file is refused, yet the window is still shown, untitled.
        QVERIFY(!harness.Start(bad));
        QCOMPARE(harness.prompts.size(), size_t(1));
        QVERIFY(harness.Frame().isVisible());
        QCOMPARE(harness.Frame().windowTitle(), QStringLiteral("无标题[*] - TarnEdit"));
    }

    void recentFilesListTheOpenedFilesNewestFirst()
    {
        SAppHarness harness;
        const QString first = harness.WriteFile(QStringLiteral("first.sav"), fixtures::SmallSaveBytes());
        const QString second = harness.WriteFile(QStringLiteral("second.sav"), fixtures::SmallGeneralsBytes());
        QVERIFY(harness.Start(first));
        harness.chosenPaths = {second};
        harness.Choose(ID_FILE_OPEN);

        QAction& newest = harness.Action(ID_FILE_MRU_FILE1);
        // The recent list is newest first: second.sav was opened last, so it is entry 1.
        QCOMPARE(newest.text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(second));
        QCOMPARE(harness.Action(ID_FILE_MRU_FILE1 + 1).text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(first));
        QVERIFY(newest.isEnabled());

        // Kept in the profile: a new editor lists them too; choosing one opens it.
        harness.app.reset();
        QVERIFY(harness.Start());
        // Choosing entry 2 opens first.sav and moves it to the top of the list.
        harness.Action(ID_FILE_MRU_FILE1 + 1).trigger();
        QCOMPARE(harness.Doc().GetPathName(), QDir::toNativeSeparators(first));
        QCOMPARE(harness.Action(ID_FILE_MRU_FILE1).text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(first));
    }

private:
    // This directory is removed when the test object goes away, and the scratch settings go with
    // it.
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppDocument)
#include "test_app_document.moc"
