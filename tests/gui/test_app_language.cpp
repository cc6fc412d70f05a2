// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in 简体中文, 繁體中文 and English: the language the system asks for at first, the
// player's choice at once and remembered, every dialog readable in each; and 繁体版, which is not
// the language: asked about once at the first start in 繁體中文, suggested above the grids when the
// file's names read as the other edition's.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "CutText.h"
#include "DemoEditor.h"
#include "DialogTestSupport.h"
#include "app/AppStrings.h"
#include "app/CAboutDlg.h"
#include "app/CEditionHintBar.h"
#include "app/CLicenseDlg.h"
#include "app/UiLanguage.h"
#include "savedata/SaveReader.h"
#include "widgets/controls/CPageFilterBar.h"
#include "widgets/dialogs/CGeneralEditDialog.h"
#include "widgets/dialogs/CInputGeneralDialog.h"
#include "widgets/dialogs/CTableImportDialog.h"

namespace {

int LanguageCommand(EUiLanguage language) { return ID_LANGUAGE_FIRST + static_cast<int>(language); }

QStringList MenuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (const QAction* menu : frame.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// 视图 → 语言 → `language`, and what it sets going: the change reaches every window, which lay
// their texts out anew.
void ChooseLanguage(SAppHarness& harness, EUiLanguage language)
{
    harness.Choose(LanguageCommand(language));
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

QSettings Profile() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")); }

// The demo's custom-general file with its names as the Traditional edition stores them (Big5).
fixtures::Bytes Big5Generals()
{
    SNameTables tables;
    SSaveData data;
    data.context.nameTables = &tables;
    if (!ReadSave(data, (DemoWorld() + QStringLiteral("/demo/generals.sav")).toStdString(), false))
        return {};
    for (int32_t i = 1; i <= data.generalTable.count; ++i)
        for (std::string& text : data.generalTable.records[static_cast<size_t>(i)].texts)
            if (!text.empty())
                text = StoreTypedText(GbkToUtf8(text), true).bytes;
    return SerializeSave(data);
}

QString WriteText(const SAppHarness& harness, const QString& name, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return harness.WriteFile(name, fixtures::Bytes(utf8.begin(), utf8.end()));
}

// At the dialog's smallest size, nothing it shows is cut.
void ExpectReadable(QWidget& window, const QString& what)
{
    window.resize(window.minimumSize().expandedTo(window.minimumSizeHint()));
    QApplication::processEvents();
    const QStringList cut = CutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(what + QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
}

}  // namespace

class TestAppLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }
    void init()
    {
        Profile().clear();
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }

    // 视图 → 语言 names each language in its own script; choosing one retitles at once what the
    // window shows (menus, tabs, the open page's headers, the status bar, tool tips, the steps of
    // the undo stack, the filter) and Qt's own texts, and is remembered.
    void choosingALanguageRetitlesTheWindowAtOnce()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CMainFrame& frame = editor.Frame();
        QCOMPARE(editor.Action(LanguageCommand(EUiLanguage::SimplifiedChinese)).text(), QStringLiteral("简体中文"));
        QCOMPARE(editor.Action(LanguageCommand(EUiLanguage::TraditionalChinese)).text(), QStringLiteral("繁體中文"));
        QCOMPARE(editor.Action(LanguageCommand(EUiLanguage::English)).text(), QStringLiteral("English"));
        QVERIFY(editor.Action(LanguageCommand(EUiLanguage::SimplifiedChinese)).isChecked());
        EditFirstCity(editor.Doc());
        editor.Tabs().SetCurrentIndex(CTarnEditView::kCityPage);
        CListCtrlEx& cities = editor.Page(kCityPage);
        cities.SelectRows({0});
        const QString replace = QStringLiteral("%1 already exists.\nDo you want to replace it?");

        const struct {
            EUiLanguage language;
            QStringList menus;
            QString tab, moneyTitle, idle, openTip, undo, filter, counts;
            bool qtTranslated;
        } languages[] = {
            {EUiLanguage::English, {"&File", "&Edit", "&View", "&Help"}, "Cities", "Gold", "Ready", "Open",
             "&Undo Edit 1 city\tCtrl+Z", "Filter", "Rows: 100, shown: 100, selected: 1", false},
            {EUiLanguage::TraditionalChinese, {"檔案(&F)", "編輯(&E)", "檢視(&V)", "說明(&H)"}, "城市", "金錢", "就緒",
             "開啟", "復原 修改 1 座城市(&U)\tCtrl+Z", "篩選", "共 100 列，顯示 100 列，已選取 1 列", true},
            {EUiLanguage::SimplifiedChinese, {"文件(&F)", "编辑(&E)", "视图(&V)", "帮助(&H)"}, "城市", "金钱", "就绪",
             "打开", "撤销 修改 1 座城市(&U)\tCtrl+Z", "筛选", "共 100 行，显示 100 行，已选 1 行", true},
        };
        for (const auto& expected : languages) {
            const QString what = LanguageCode(expected.language);
            ChooseLanguage(editor, expected.language);
            QCOMPARE(CurrentUiLanguage(), expected.language);
            QVERIFY(editor.Action(LanguageCommand(expected.language)).isChecked());
            QCOMPARE(MenuTitles(frame), expected.menus);
            QCOMPARE(editor.Tabs().TabBar()->tabText(CTarnEditView::kCityPage), expected.tab);
            QCOMPARE(cities.model()->headerData(5, Qt::Horizontal).toString(), expected.moneyTitle);
            QVERIFY2(cities.columnWidth(5) >= cities.TitleWidth(5, false), qPrintable(what));
            QCOMPARE(frame.statusBar()->findChild<QLabel*>(QStringLiteral("0"))->text(), expected.idle);
            QCOMPARE(frame.statusBar()->findChild<QLabel*>(QStringLiteral("rowCounts"))->text(), expected.counts);
            QCOMPARE(editor.Action(ID_FILE_OPEN).toolTip(), expected.openTip);
            QCOMPARE(editor.Action(ID_EDIT_UNDO).text(), expected.undo);
            QVERIFY2(cities.IsRowSelected(0), qPrintable(what));  // the selection stays
            auto& filter = *frame.findChildren<CPageFilterBar*>().constFirst();
            QCOMPARE(filter.findChild<QLabel*>()->text(), expected.filter);
            QCOMPARE(QCoreApplication::translate("QFileDialog", qPrintable(replace)) != replace, expected.qtTranslated);
            QCOMPARE(RememberedLanguage(), std::optional<EUiLanguage>(expected.language));
        }
    }

    // Until the player chooses, the system's language decides: Chinese in Traditional script is
    // 繁體中文, any other Chinese 简体中文, anything else English. A choice made once wins.
    void theSystemsLanguageDecidesUntilOneIsChosen_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("expected");
        const auto simplified = static_cast<int>(EUiLanguage::SimplifiedChinese);
        const auto traditional = static_cast<int>(EUiLanguage::TraditionalChinese);
        const auto english = static_cast<int>(EUiLanguage::English);
        for (const char* name : {"zh_CN", "zh_SG", "zh_Hans_HK"})
            QTest::newRow(name) << name << simplified;
        for (const char* name : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"})
            QTest::newRow(name) << name << traditional;
        for (const char* name : {"en_US", "de_DE", "ja_JP", "C"})
            QTest::newRow(name) << name << english;
    }

    void theSystemsLanguageDecidesUntilOneIsChosen()
    {
        QFETCH(QString, system);
        QFETCH(int, expected);
        QCOMPARE(static_cast<int>(LanguageForSystem({system})), expected);
        QLocale::setDefault(QLocale(system));
        {
            SAppHarness harness;
            QVERIFY(harness.Start());
            QCOMPARE(static_cast<int>(CurrentUiLanguage()), expected);
            QCOMPARE(RememberedLanguage(), std::nullopt);
        }
        RememberLanguage(EUiLanguage::English);
        SAppHarness harness;
        QVERIFY(harness.Start());
        QCOMPARE(CurrentUiLanguage(), EUiLanguage::English);
    }

    // The first start in 繁體中文 asks once whether the saves are the Traditional edition's and
    // sets 繁体版 by the answer; "later" asks again at the next start, 简体中文 never asks.
    void theFirstStartInTraditionalAsksForTheEdition()
    {
        const auto questions = [](const SAppHarness& harness) {
            return std::count_if(harness.prompts.begin(), harness.prompts.end(),
                                 [](const SPrompt& prompt) { return prompt.kind == PromptKind::TraditionalSaves; });
        };
        {
            SAppHarness simplified;
            QVERIFY(simplified.Start());
            QCOMPARE(questions(simplified), 0);
        }
        RememberLanguage(EUiLanguage::TraditionalChinese);
        const struct {
            QMessageBox::StandardButton answer;
            bool traditional;  // 繁体版 after it
            int asked;         // questions at the next start
        } cases[] = {{QMessageBox::Cancel, true, 1}, {QMessageBox::No, false, 0}};
        for (const auto& c : cases) {
            SAppHarness harness;
            harness.answers = {c.answer};
            QVERIFY(harness.Start());
            QCOMPARE(questions(harness), 1);
            QCOMPARE(harness.app->NameTables().traditional, c.traditional);
            QCOMPARE(harness.Action(ID_TRADITIONAL).isChecked(), c.traditional);
            SAppHarness again;
            QVERIFY(again.Start());
            QCOMPARE(questions(again), c.asked);
            if (c.answer == QMessageBox::No) {
                QCOMPARE(QSettings(harness.Path(QStringLiteral("TarnEdit.ini")), QSettings::IniFormat)
                             .value(QStringLiteral("TarnEdit/Language"))
                             .toString(),
                         QStringLiteral("0"));
            }
        }
    }

    // A Simplified custom-general file opened with 繁体版 on, or a Traditional one with it off:
    // the bar above the grids says so and switches with one click; it never switches by itself.
    // Closed, it stays closed until another file is opened.
    void namesOfTheOtherEditionAreToldAboveTheGrid()
    {
        const fixtures::Bytes big5 = Big5Generals();
        QVERIFY(!big5.empty());
        SAppHarness harness;  // no TarnEdit.ini: 繁体版 on
        const QString simplified = harness.Path(QStringLiteral("simplified.sav"));
        QVERIFY(QFile::copy(DemoWorld() + QStringLiteral("/demo/generals.sav"), simplified));
        const QString traditional = harness.WriteFile(QStringLiteral("traditional.sav"), big5);
        QVERIFY(harness.Start(simplified));
        CEditionHintBar& hint = harness.Frame().View()->EditionHint();
        auto& button = *hint.findChild<QPushButton*>(QStringLiteral("editionHintSwitch"));
        QVERIFY(hint.isVisibleTo(&harness.Frame()));
        QVERIFY(harness.app->NameTables().traditional);
        QCOMPARE(button.text(), QStringLiteral("关闭繁体版"));
        const QString garbled = harness.Page(kGeneralPage).model()->index(0, 1).data().toString();

        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!harness.app->NameTables().traditional);
        QVERIFY(!harness.Action(ID_TRADITIONAL).isChecked());
        QVERIFY(hint.isHidden());
        QVERIFY(harness.Page(kGeneralPage).model()->index(0, 1).data().toString() != garbled);

        QVERIFY(harness.app->OpenDocumentFile(traditional));
        QVERIFY(!hint.isHidden());
        QCOMPARE(button.text(), QStringLiteral("开启繁体版"));
        QVERIFY(!harness.app->NameTables().traditional);  // told, not switched
        QTest::mouseClick(hint.findChild<QToolButton*>(QStringLiteral("editionHintClose")), Qt::LeftButton);
        QVERIFY(hint.isHidden());
        harness.Choose(ID_TRADITIONAL);  // on: they read well
        harness.Choose(ID_TRADITIONAL);  // off again: the hint was closed for this file
        QVERIFY(hint.isHidden());
        QVERIFY(harness.app->OpenDocumentFile(traditional));
        QVERIFY(!hint.isHidden());
    }

    // The file dialogs in the editor's language: Qt's own buttons, the file types, and the files'
    // dates as the language writes them (Qt's dialog would write them as the system does).
    void fileDialogsSpeakTheUiLanguage()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        const QString file = harness.WriteFile(QStringLiteral("game.sav"), fixtures::SmallSaveBytes());
        const QDateTime modified = QFileInfo(file).lastModified();
        const struct {
            EUiLanguage language;
            QLocale locale;
            QString openFilter, importFilter, cancel;
        } cases[] = {
            {EUiLanguage::SimplifiedChinese, QLocale(QLocale::Chinese, QLocale::China), "TarnEdit 存档文件 (*.sav)",
             "存档文件(*.sav)", "取消"},
            {EUiLanguage::TraditionalChinese, QLocale(QLocale::Chinese, QLocale::Taiwan), "TarnEdit 存檔 (*.sav)",
             "存檔(*.sav)", "取消"},
            {EUiLanguage::English, QLocale(QLocale::English, QLocale::UnitedStates), "TarnEdit saves (*.sav)",
             "Save files (*.sav)", "Cancel"},
        };
        for (const auto& c : cases) {
            ChooseLanguage(harness, c.language);
            QCOMPARE(AppStrings::FileFilter(), c.openFilter);
            const std::unique_ptr<QFileDialog> dialog =
                CreateFileDialog(&harness.Frame(), ImportDialogSpec(harness.dir.path()));
            QCOMPARE(dialog->nameFilters(), QStringList{c.importFilter});
            auto* files = dialog->findChild<QTreeView*>();
            if (!files)
                continue;  // the platform's own dialog (Windows'), in the system's language
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), c.cancel);
            const auto dateShown = [&]() -> QString {
                const QModelIndex root = files->rootIndex();
                for (int row = 0; row < files->model()->rowCount(root); ++row)
                    if (files->model()->index(row, 0, root).data().toString() == QStringLiteral("game.sav"))
                        return files->model()->index(row, 3, root).data().toString();
                return {};
            };
            QTRY_VERIFY(!dateShown().isEmpty());
            QCOMPARE(dateShown(), c.locale.toString(modified, QLocale::ShortFormat));
        }
    }

    // The main window and every dialog, in each language at its smallest size: no label, button,
    // tab or column title cut.
    void everyDialogIsReadableInEveryLanguage()
    {
        for (const EUiLanguage language : kUiLanguages) {
            SDemoEditor editor;
            QVERIFY(editor.StartOnDemo());
            ChooseLanguage(editor, language);
            const QString code = LanguageCode(language) + QLatin1Char(' ');
            for (int page = 0; page < CTarnEditView::kPageCount; ++page) {
                editor.Tabs().SetCurrentIndex(page);
                QApplication::processEvents();
                const QStringList cut = CutTexts(editor.Frame());
                QVERIFY2(cut.isEmpty(), qPrintable(code + cut.join(QLatin1Char('\n'))));
            }
            // The edit dialogs of the four pages that have one.
            for (int page = 0; page <= CTarnEditView::kTeamPage; ++page) {
                editor.SelectOn(CTarnEditView::kFirstPageId + page, {0});
                QVERIFY(WithModal<QDialog>([&] { editor.Choose(ID_MODIFY); }, [&](QDialog& dialog) {
                    ExpectReadable(dialog, code + dialog.objectName());
                }));
            }
            QVERIFY(WithModal<CAboutDlg>([&] { editor.Choose(ID_APP_ABOUT); }, [&](CAboutDlg& about) {
                ExpectReadable(about, code + QStringLiteral("about"));
                QVERIFY(WithModal<CLicenseDlg>(
                    [&] { about.findChild<QPushButton*>(QStringLiteral("licenses"))->click(); },
                    [&](CLicenseDlg& licenses) { ExpectReadable(licenses, code + QStringLiteral("licenses")); }));
            }));
            // The table import: what would change, and what cannot.
            for (const QString& table : {QStringLiteral("编号,金钱\r\n7,30000\r\n"), QStringLiteral("编号,君主\r\n7,X\r\n")}) {
                editor.chosenPaths = {WriteText(editor, QStringLiteral("c.csv"), table)};
                editor.Tabs().SetCurrentIndex(CTarnEditView::kCityPage);
                QVERIFY(WithModal<CTableImportDialog>([&] { editor.Choose(ID_IMPORT_TABLE); },
                                                      [&](CTableImportDialog& dialog) {
                    ExpectReadable(dialog, code + QStringLiteral("table import"));
                }));
            }
            // A custom-general file: its general dialog with the name boxes, the import picker.
            QVERIFY(editor.app->OpenDocumentFile(DemoWorld() + QStringLiteral("/demo/generals.sav")));
            editor.SelectOn(kGeneralPage, {0});
            QVERIFY(WithModal<CGeneralEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CGeneralEditDialog& dialog) {
                ExpectReadable(dialog, code + QStringLiteral("general names"));
            }));
            editor.chosenPaths = {editor.DemoPath()};
            QVERIFY(WithModal<CInputGeneralDialog>([&] { editor.Choose(ID_IMPORT_GENERALS); },
                                                   [&](CInputGeneralDialog& dialog) {
                ExpectReadable(dialog, code + QStringLiteral("import"));
            }));
        }
    }

    // With TARNEDIT_GRAB_DIR set: the main window and the general dialog in 繁體中文 and in English
    // (screenshot-zh_TW.png, general-edit-dialog-en.png, ...), as the README shows them.
    void grabForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        for (const EUiLanguage language : {EUiLanguage::TraditionalChinese, EUiLanguage::English}) {
            SDemoEditor editor;
            QVERIFY(editor.StartOnDemo());
            ChooseLanguage(editor, language);
            editor.SelectOn(kGeneralPage, {5});
            QApplication::processEvents();
            const QString suffix = QLatin1Char('-') + LanguageCode(language) + QStringLiteral(".png");
            QVERIFY(editor.Frame().grab().save(QDir(dir).filePath(QStringLiteral("screenshot") + suffix)));
            QVERIFY(WithModal<CGeneralEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CGeneralEditDialog& dialog) {
                QVERIFY(PictureWithCaption(dialog, dialog.windowTitle())
                            .save(QDir(dir).filePath(QStringLiteral("general-edit-dialog") + suffix)));
            }));
        }
    }

    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        ApplyUiLanguage(EUiLanguage::SimplifiedChinese);
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppLanguage)
#include "test_app_language.moc"
