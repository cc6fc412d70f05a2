// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a file: menus, keys, toolbar, status bar, tabs, title, about box and its
// license window.

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "AppTestSupport.h"
#include "Version.h"
#include "app/CAboutDlg.h"
#include "app/CLicenseDlg.h"

namespace {

// Qt Test suite that starts the application with no file and checks what the main window offers:
// tabs and their layout, the paste mask, menus, toolbar, key table, status bar, the about box and
// the license window. Each main-window test builds its own SAppHarness and calls Start before
// touching the frame, so no state carries from one test to the next beyond the profile prepared
// once in initTestCase. Commands are matched by number: every expected action is looked up by its
// id, which the tests require in both the action's data and its objectName. The about and license
// dialogs are built on their own without the harness. The last test only writes screenshots and is
// skipped unless an environment variable names a folder.
struct SMenuItem {
    int id;  // 0: separator
    const char* text;
};

}  // namespace

// Each private slot is one test, run by QTEST_MAIN in declaration order; profileDir is the only
// state shared between them.
class TestAppMainFrame : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot, so all harnesses use the scratch profile in profileDir
    // and start from empty stored settings rather than whatever the machine already holds.
    void initTestCase()
    {
        UseScratchProfile(profileDir.path());
        QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")).clear();
    }

    // A fresh start must show no modified mark and raise no prompt; the "[*]" in the expected
    // title is Qt's placeholder for the modified mark, which stays hidden while isWindowModified
    // is false.
    void startsUntitledOnTheNationTabWithEmptyGrids()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        CMainFrame& frame = harness.Frame();
        QCOMPARE(frame.windowTitle(), QStringLiteral("无标题[*] - TarnEdit"));
        QVERIFY(!frame.isWindowModified());
        QVERIFY(harness.prompts.empty());

        CTabListCtrl& tabs = harness.Tabs();
        const QStringList captions = {"国家", "城市", "武将", "队伍", "军团", "物品"};
        QCOMPARE(tabs.PageCount(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tabs.TabBar()->tabText(i), captions.at(i));
            // Pages are named 1111 to 1116 in tab order, so page i of the tab bar is the one
            // harness.Page(1111 + i) returns.
            QCOMPARE(tabs.PageAt(i)->objectName(), QString::number(1111 + i));
            QCOMPARE(harness.Page(1111 + i).GetItemCount(), 0);
            QVERIFY(harness.Page(1111 + i).GetColumnCount() > 0);
        }
        QCOMPARE(tabs.CurrentIndex(), 0);
        QCOMPARE(tabs.GetCurrentPage(), &harness.Page(1111));

        // The visible page and its filter bar above it fill the view less 2 pixels at the sides
        // and bottom, 21 at the top.
        frame.resize(900, 600);
        // Lets the resize reach the layouts before any geometry is read; without it the rectangles
        // would still reflect the earlier size.
        QApplication::processEvents();
        CListCtrlEx& nations = harness.Page(1111);
        QVERIFY(nations.isVisible());
        QWidget* filterBar = tabs.PageBar(0);
        QVERIFY(filterBar && filterBar->isVisible());
        // The union of the filter bar and the grid must equal the inset rectangle exactly: with a
        // tab control rect of (0,0) sized 900×H, the union must run from (2,21) to (897,H−3).
        QCOMPARE(filterBar->geometry().united(nations.geometry()), tabs.rect().adjusted(2, 21, -2, -2));
        // QRect::bottom() is top + height − 1, so this adding one and matching the grid's top
        // means the grid starts on the very next pixel row, with no gap and no overlap.
        QCOMPARE(filterBar->geometry().bottom() + 1, nations.geometry().top());
        for (int id = 1112; id <= 1116; ++id)
            QVERIFY(!harness.Page(id).isVisible());
    }

    // Every page shows the same document data rather than a copy, and that data's name tables are
    // the application's own.
    void viewHoldsThePasteMaskAndTheDocumentItsData()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        for (int page = 1111; page <= 1116; ++page)
            QCOMPARE(harness.Page(page).BoundData(), &harness.Doc().Data());
        QCOMPARE(harness.Doc().Data().context.nameTables, &harness.app->NameTables());

        const SGeneralRec& mask = harness.Frame().View()->PasteMask();
        // Expected paste mask as inclusive word ranges: for example, every word from 126 to 171
        // must read −1 and words 9 to 12 must read 0; the failure message gives the word number.
        const struct {
            int first, last;
            int32_t value;
        } ranges[] = {{0, 8, 1}, {9, 12, 0}, {13, 125, 1}, {126, 171, -1}, {172, 201, 1}, {202, 210, 0}, {211, 244, 1}};
        for (const auto& range : ranges)
            for (int word = range.first; word <= range.last; ++word)
                QVERIFY2(mask.Word(word) == range.value, qPrintable(QString::number(word)));
        // Words 245 to 248 lie past the last range and must all be zero.
        for (int word = 245; word < 249; ++word)
            QCOMPARE(mask.Word(word), 0);
        // A value-initialised array holds three zeros, so every entry of things must be zero.
        QCOMPARE(mask.things, (std::array<int32_t, 3>{}));
    }

    void menusHoldEveryItemWithItsTextAndId()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        const QList<QAction*> menus = harness.Frame().menuBar()->actions();
        const QStringList titles = {"文件(&F)", "编辑(&E)", "视图(&V)", "帮助(&H)"};
        // One inner list per menu in menu-bar order; an id of 0 stands for a separator, and the
        // text after the tab is the shortcut Qt shows at the right of the item.
        const std::vector<std::vector<SMenuItem>> items = {
            {{57601, "打开(&O)...\tCtrl+O"}, {57603, "保存(&S)\tCtrl+S"}, {57604, "另存为(&A)..."}, {0, ""},
             {32796, "从表格导入修改(&I)..."}, {0, ""}, {57616, "最近的文件"}, {0, ""}, {57665, "退出(&X)"}},
            {{57643, "撤销(&U)\tCtrl+Z"}, {57644, "重做(&R)\tCtrl+Y"}, {0, ""},
             {57634, "复制(&C)\tCtrl+C"}, {57637, "粘贴(&P)\tCtrl+V"}, {32789, "导入新武将(&I)"}, {0, ""},
             {32797, "历史记录(&H)"}},
            {{59392, "工具栏(&T)"}, {59393, "状态栏(&S)"}, {32777, "繁体版(&F)"}, {32774, "输出(&O)\tCtrl+Shift+E"},
             {0, ""}, {32795, "游戏目录(&G)..."}, {32798, "语言/Language(&L)"}},
            {{57664, "关于 TarnEdit(&A)..."}},
        };
        QCOMPARE(menus.size(), titles.size());
        for (int m = 0; m < menus.size(); ++m) {
            QCOMPARE(menus.at(m)->text(), titles.at(m));
            const QList<QAction*> actions = menus.at(m)->menu()->actions();
            // Counts are compared before items so that an added or missing entry fails here
            // instead of shifting every later comparison.
            QCOMPARE(actions.size(), static_cast<qsizetype>(items[m].size()));
            for (size_t i = 0; i < items[m].size(); ++i) {
                QAction* action = actions.at(static_cast<qsizetype>(i));
                if (items[m][i].id == 0) {
                    QVERIFY(action->isSeparator());
                    continue;
                }
                QCOMPARE(action->text(), QString::fromUtf8(items[m][i].text));
                QCOMPARE(action->data().toInt(), items[m][i].id);
                QCOMPARE(action->objectName(), QString::number(items[m][i].id));
            }
        }
    }

    void commandsWithoutWorkAreDisabled()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        // Refreshes every action's enabled and checked state from the current document before the
        // checks read it.
        harness.Frame().UpdateCommandUI();
        for (int id : {57601, 57665, 59392, 59393, 32777, 57664, 32772, 32774})
            QVERIFY2(harness.Action(id).isEnabled(), qPrintable(QString::number(id)));
        // No handler (cut, print, panes), no file to save, nothing to undo or redo, nothing selected
        // to copy or paste, or not offered yet (import).
        for (int id : {57635, 57607, 57603, 57604, 57643, 57644, 57680, 57681, 57634, 57637, 32789})
            QVERIFY2(!harness.Action(id).isEnabled(), qPrintable(QString::number(id)));
        // With an empty recent-file list the single placeholder entry stays disabled.
        QVERIFY(!harness.Action(57616).isEnabled());  // the empty recent-file list

        QVERIFY(harness.Action(59392).isChecked());
        QVERIFY(harness.Action(59393).isChecked());
        // Choosing the status bar command hides the bar and clears its check mark; the toolbar
        // command below does the same for the toolbar.
        harness.Choose(59393);
        QVERIFY(harness.Frame().statusBar()->isHidden());
        QVERIFY(!harness.Action(59393).isChecked());
        harness.Choose(59392);
        QVERIFY(harness.Frame().findChild<QToolBar*>(QStringLiteral("59392"))->isHidden());
        QVERIFY(!harness.Action(59392).isChecked());
    }

    // A command without a handler is disabled wherever it is offered (menu, toolbar, keys), with
    // or without a file, on any page; the toolbar shows its buttons disabled as their commands
    // are. A disabled button's picture is grey and faint, so that 打印, whose picture is grey
    // anyway, is seen to be unavailable; a click on it does nothing.
    void commandsWithoutAHandlerAreDisabledAndLookIt()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        CMainFrame& frame = harness.Frame();
        auto* toolBar = frame.findChild<QToolBar*>(QString::number(ID_VIEW_TOOLBAR));
        // Checks only one direction: a command without a handler must be disabled; a command with
        // a handler may be either, since that depends on document and selection.
        const auto checkEveryCommand = [&](const QString& state) {
            // Gathered anew each time: opening a file replaces the recent files' actions.
            QList<QAction*> offered = toolBar->actions();
            for (QAction* menu : frame.menuBar()->actions())
                offered += menu->menu()->actions();
            for (QAction* action : offered) {
                const int id = action->data().toInt();
                // Recent-file entries are skipped by id range ID_FILE_MRU_FILE1 up to but not
                // including ID_FILE_MRU_FILE1 + kRecentFileCount.
                if (action->isSeparator() || (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileCount))
                    continue;
                const QString what = state + QLatin1Char(' ') + action->text();
                if (!frame.HasCommandHandler(id))
                    QVERIFY2(!action->isEnabled(), qPrintable(what));
                // widgetForAction returns null for actions found only in menus, so the button
                // check applies only to toolbar entries.
                if (QWidget* button = toolBar->widgetForAction(action))
                    QVERIFY2(button->isEnabled() == action->isEnabled(), qPrintable(what));
            }
        };
        checkEveryCommand(QStringLiteral("untitled"));
        // Setting chosenPaths before choosing open gives the open command a file to load, so the
        // checks are repeated with a document present.
        harness.chosenPaths = {harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes())};
        harness.Choose(ID_FILE_OPEN);
        for (int page = 0; page < CTarnEditView::kPageCount; ++page) {
            harness.Tabs().SetCurrentIndex(page);
            // Selecting row 0 on each page puts selection-dependent commands into their with-data
            // state before the sweep.
            harness.Page(CTarnEditView::kFirstPageId + page).SelectRows({0});
            checkEveryCommand(QStringLiteral("page %1").arg(page));
        }

        QVERIFY(!frame.HasCommandHandler(ID_FILE_PRINT));
        QWidget* print = toolBar->widgetForAction(&harness.Action(ID_FILE_PRINT));
        QVERIFY(print && !print->isEnabled());
        // A disabled button must not trigger its action; the spy counts triggered signals and must
        // stay at 0 after the click.
        QSignalSpy printed(&harness.Action(ID_FILE_PRINT), &QAction::triggered);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(printed.count(), 0);

        for (QAction* action : toolBar->actions()) {
            if (action->isSeparator())
                continue;
            // Both images are converted to ARGB32 so that pixel() returns comparable channel
            // values whatever format the icon engine produced.
            const QImage normal = action->icon().pixmap(16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage faded = action->icon().pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(faded.size(), normal.size());
            for (int y = 0; y < normal.height(); ++y)
                for (int x = 0; x < normal.width(); ++x) {
                    const QRgb before = normal.pixel(x, y), after = faded.pixel(x, y);
                    // Every disabled pixel must be grey, meaning red, green and blue equal.
                    QVERIFY2(qRed(after) == qGreen(after) && qGreen(after) == qBlue(after), qPrintable(action->text()));
                    // Alpha must fall to at most half by integer division: an opaque pixel (255)
                    // may keep at most 127, and a fully transparent one must stay 0.
                    QVERIFY2(qAlpha(after) <= qAlpha(before) / 2, qPrintable(action->text()));
                }
        }
    }

    void acceleratorTableGivesEveryKey()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        // Keys are listed in the order each action's shortcuts() returns them, since QStringList
        // equality is order-sensitive; PortableText yields English names like "Ctrl+Ins"
        // regardless of locale.
        const struct {
            int id;
            QStringList keys;
        } table[] = {
            {57634, {"Ctrl+C", "Ctrl+Ins"}},        {57635, {"Shift+Del", "Ctrl+X"}},
            {57637, {"Ctrl+V", "Shift+Ins"}},       {57643, {"Alt+Backspace", "Ctrl+Z"}},
            {57644, {"Ctrl+Y", "Ctrl+Shift+Z"}},
            {32772, {"Ctrl+E"}},                    {57601, {"Ctrl+O"}},
            {32774, {"Ctrl+Shift+E"}},              {32787, {"Ctrl+N"}},
            {57603, {"Ctrl+S"}},                    {57680, {"F6"}},
            {57681, {"Shift+F6"}},
        };
        for (const auto& entry : table) {
            QStringList keys;
            for (const QKeySequence& key : harness.Action(entry.id).shortcuts())
                keys << key.toString(QKeySequence::PortableText);
            QCOMPARE(keys, entry.keys);
        }
    }

    void modifyKeyReachesTheCommandFromTheFocusedPage()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        CMainFrame& frame = harness.Frame();
        // Application shortcuts are only delivered to an active window, so the frame is activated
        // and the test waits until it is before sending keys.
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        // Tab index 4 shows page 1115, which must take focus on becoming current so the keys below
        // start from the grid.
        harness.Tabs().SetCurrentIndex(4);
        CListCtrlEx& page = harness.Page(1115);
        QVERIFY(page.hasFocus());

        // The grid must not keep Ctrl+E (or the other keys of the table) for itself.
        QSignalSpy modify(&harness.Action(ID_MODIFY), &QAction::triggered);
        QTest::keyClick(&page, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(modify.count(), 1);
        QSignalSpy open(&harness.Action(ID_FILE_OPEN), &QAction::triggered);
        QTest::keyClick(&page, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(open.count(), 1);
        // The Ctrl+O press opened exactly one dialog through the harness, recorded as false.
        QCOMPARE(harness.dialogs, std::vector<bool>{false});

        // Keys of commands without a handler do nothing.
        for (int id : {ID_EDIT_CUT, ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE}) {
            QSignalSpy triggered(&harness.Action(id), &QAction::triggered);
            // Every shortcut of the command is sent, so both keys of a pair (Ctrl+Z and
            // Alt+Backspace, say) are checked.
            for (const QKeySequence& key : harness.Action(id).shortcuts())
                QTest::keySequence(&page, key);
            QCOMPARE(triggered.count(), 0);
        }
        // F6 and Shift+F6 must not switch tabs or move focus when their commands have no handler.
        QCOMPARE(harness.Tabs().CurrentIndex(), 4);
        QVERIFY(page.hasFocus());
    }

    void toolbarAndStatusBarShowThePrompts()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        auto* toolBar = harness.Frame().findChild<QToolBar*>(QStringLiteral("59392"));
        QVERIFY(toolBar);
        QVERIFY(!toolBar->isMovable());
        // ids and tips run in parallel with the toolbar's actions, with 0 and an empty tip marking
        // a separator.
        const QList<int> ids = {57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664};
        const QStringList tips = {"打开", "保存", "", "剪切", "复制", "粘贴", "", "打印", "关于"};
        const QList<QAction*> buttons = toolBar->actions();
        QCOMPARE(buttons.size(), ids.size());
        for (int i = 0; i < ids.size(); ++i) {
            if (ids.at(i) == 0) {
                QVERIFY(buttons.at(i)->isSeparator());
                continue;
            }
            QCOMPARE(buttons.at(i)->data().toInt(), ids.at(i));
            QCOMPARE(buttons.at(i)->toolTip(), tips.at(i));
            QVERIFY(!buttons.at(i)->icon().isNull());
        }
        QCOMPARE(harness.Action(57601).statusTip(), QStringLiteral("打开现有文档"));
        QCOMPARE(harness.Action(57665).statusTip(), QStringLiteral("退出应用程序；提示保存文档"));

        QStatusBar* bar = harness.Frame().statusBar();
        // The status bar carries the status-bar command's number as its name, the same one the
        // toolbar uses for the toolbar command.
        QCOMPARE(bar->objectName(), QStringLiteral("59393"));
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("0"))->text(), QStringLiteral("就绪"));
        const QStringList indicators = {"CAP", "NUM", "SCRL"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bar->findChild<QLabel*>(QString::number(59137 + i))->text(), indicators.at(i));
    }

    // The version, the license with its no-warranty sentence, and every component of the
    // notices with its version and license, all in sight; 许可 opens the full texts at the
    // chosen component, 确定 closes.
    void aboutBoxShowsVersionLicenseAndComponents()
    {
        // Built without the harness; the about box needs no main window.
        CAboutDlg about;
        QCOMPARE(about.objectName(), QStringLiteral("100"));
        QCOMPARE(about.windowTitle(), QStringLiteral("关于 TarnEdit"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("version"))->text(),
                 QStringLiteral("TarnEdit " TARNEDIT_VERSION " 版"));
        const QString license = about.findChild<QLabel*>(QStringLiteral("license"))->text();
        QVERIFY2(license.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(license));
        QVERIFY2(license.contains(QStringLiteral("不提供任何担保")), qPrintable(license));

        auto* components = about.findChild<QTreeWidget*>(QStringLiteral("components"));
        QVERIFY(components);
        QStringList names;
        for (int row = 0; row < components->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = components->topLevelItem(row);
            names << item->text(0);
            // Each version must be dotted numbers with at least two parts: "6.4.2" and "1.2" pass,
            // "3" and "1.2a" fail.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(item->text(1)).hasMatch(),
                     qPrintable(item->text(0) + QStringLiteral(": ") + item->text(1)));
            QVERIFY2(!item->text(2).isEmpty(), qPrintable(item->text(0)));
        }
        for (const char* library : {"Qt", "ICU", "zlib", "minizip", "libxlsxwriter", "pugixml"})
            QVERIFY2(names.contains(QString::fromUtf8(library)), qPrintable(names.join(QLatin1Char(','))));
        // The containment loop above has already failed the test if Qt is absent, so indexOf
        // cannot return −1 here.
        const int qt = static_cast<int>(names.indexOf(QStringLiteral("Qt")));
        QCOMPARE(components->topLevelItem(qt)->text(2), QStringLiteral("LGPL-3.0-only"));

        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // A scroll bar maximum of 0 means every row and column fits without scrolling.
        QCOMPARE(components->verticalScrollBar()->maximum(), 0);
        QCOMPARE(components->horizontalScrollBar()->maximum(), 0);
        const QAbstractItemView& view = *components;  // where the column's size hint is public
        for (int column = 0; column < components->columnCount(); ++column)
            QVERIFY2(components->columnWidth(column) >= view.sizeHintForColumn(column),
                     qPrintable(QStringLiteral("column %1: %2 < %3")
                                    .arg(column)
                                    .arg(components->columnWidth(column))
                                    .arg(view.sizeHintForColumn(column))));

        // Selecting the Qt row makes the license window open at Qt's notice, which the check on
        // shownText relies on.
        components->setCurrentItem(components->topLevelItem(qt));
        QString shownText;
        QString firstEntry;
        // The license window runs modally inside the button click, so the click does not return
        // until it closes; this zero-delay timer fires within that modal loop, reads the window
        // and rejects it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The guard leaves things alone if no other modal dialog is up, so the test fails on
            // the comparisons below instead of crashing.
            if (dialog && dialog != &about) {
                shownText = dialog->findChild<QPlainTextEdit*>(QStringLiteral("text"))->toPlainText();
                firstEntry = dialog->findChild<QListWidget*>(QStringLiteral("entries"))->item(0)->text();
                dialog->reject();
            }
        });
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("licenses")), Qt::LeftButton);
        // The list still starts with TarnEdit's own entry even though the text shown is the chosen
        // component's.
        QCOMPARE(firstEntry, QStringLiteral("TarnEdit"));
        QVERIFY2(shownText.startsWith(QStringLiteral("Component: Qt\n")), qPrintable(shownText.left(200)));
        QVERIFY(shownText.contains(QStringLiteral("Debian source: qt6-base ")));
        QVERIFY(shownText.contains(QStringLiteral("qt6-base-directwrite-needs-direct2d.patch")));

        auto* ok = about.findChild<QPushButton*>(QStringLiteral("1"));
        QCOMPARE(ok->text(), QStringLiteral("确定"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // Clicking 确定 must end the dialog with Accepted, not merely hide it.
        QCOMPARE(about.result(), static_cast<int>(QDialog::Accepted));
    }

    // The 许可 window: TarnEdit's GPL text first, then each component's notice and the common
    // licenses they refer to.
    void licenseWindowShowsTheFullTexts()
    {
        // Opened with no component chosen, the window shows TarnEdit's GPL text first.
        CLicenseDlg dialog;
        auto* entries = dialog.findChild<QListWidget*>(QStringLiteral("entries"));
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QVERIFY(text->isReadOnly());
        QVERIFY(text->toPlainText().contains(
            QStringLiteral("GNU GENERAL PUBLIC LICENSE\n                       Version 3")));
        QStringList titles;
        for (int row = 0; row < entries->count(); ++row)
            titles << entries->item(row)->text();
        QVERIFY2(titles.contains(QStringLiteral("许可证全文：LGPL-3")), qPrintable(titles.join(QLatin1Char(','))));
        // Selecting a list row replaces the text with that entry's content.
        entries->setCurrentRow(static_cast<int>(titles.indexOf(QStringLiteral("许可证全文：LGPL-3"))));
        QVERIFY(text->toPlainText().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
        // ShowComponent picks the entry whose title starts with the component name and a space,
        // and shows its notice.
        dialog.ShowComponent(QStringLiteral("ICU"));
        QVERIFY(entries->currentItem()->text().startsWith(QStringLiteral("ICU ")));
        QVERIFY(text->toPlainText().contains(QStringLiteral("UNICODE, INC. LICENSE AGREEMENT")));
    }

    // Set TARNEDIT_GRAB_DIR to look at the main window on the demo save (made by tarnedit-mkdemo
    // beside the tables): one PNG per tab, per menu, the about box and its license window.
    void grabWindowForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        const QString bin = QCoreApplication::applicationDirPath();
        // TARNEDIT_GRAB_FILE overrides the save to open; otherwise the demo save in ../demo beside
        // the test binary is used.
        const QString file =
            qEnvironmentVariable("TARNEDIT_GRAB_FILE", QDir(bin).filePath(QStringLiteral("../demo/demo.sav")));
        // Runs the real application object rather than the harness so the shots show genuine
        // start-up.
        CTarnEditApp app;  // the tables and TarnEdit.ini beside the test, as tarnedit-mkdemo left them
        QVERIFY(app.InitInstance(file));
        CMainFrame& frame = *app.MainFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const auto save = [&](QWidget& widget, const QString& name) {
            QVERIFY(widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
        };
        // The tab control is found by its name "1000"; each tab is made current and events are
        // processed before the grab, so the shot shows the new page.
        CTabListCtrl& tabs = *frame.findChild<CTabListCtrl*>(QStringLiteral("1000"));
        for (int i = 0; i < tabs.PageCount(); ++i) {
            tabs.SetCurrentIndex(i);
            QApplication::processEvents();
            save(frame, QStringLiteral("tab%1").arg(i));
        }
        const QList<QAction*> menus = frame.menuBar()->actions();
        for (int m = 0; m < menus.size(); ++m) {
            QMenu* menu = menus.at(m)->menu();
            // A menu only has a picture once popped up; it is opened at the frame's top-left
            // corner, grabbed, then closed before the next.
            menu->popup(frame.mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            save(*menu, QStringLiteral("menu%1").arg(m));
            menu->close();
        }
        CAboutDlg about(&frame);
        about.show();
        QApplication::processEvents();
        save(about, QStringLiteral("about"));
        about.close();
        CLicenseDlg licenses(&frame);
        licenses.ShowComponent(QStringLiteral("Qt"));
        licenses.show();
        QApplication::processEvents();
        save(licenses, QStringLiteral("licenses"));
        licenses.close();

        // The real message boxes, grabbed and closed as they show.
        const auto grabNextBox = [&](const QString& name) {
            // Message boxes block until closed, so the grab is scheduled first and runs from
            // inside the box's loop 100 ms later; name is captured by value because the lambda
            // outlives the call that set it.
            QTimer::singleShot(100, [&, name] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    save(*box, name);
                    box->close();
                }
            });
        };
        grabNextBox(QStringLiteral("error"));
        // Grabbed as "error"; the next box is grabbed as "savechanges".
        ShowError(&frame, QStringLiteral("无法打开文件“/home/player/bad.sav”。\n文件太短，不是存档。"));
        grabNextBox(QStringLiteral("savechanges"));
        AskSaveChanges(&frame, QStringLiteral("demo.sav"));
    }

private:
    // Lives as long as the test object, so the scratch profile stays on disk through every test
    // and is removed when the object is destroyed.
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppMainFrame)
#include "test_app_mainframe.moc"
