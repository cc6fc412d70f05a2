// SPDX-License-Identifier: GPL-3.0-or-later
// What a player reads, on the demo save: Qt's own dialogs in Chinese, no name cut in the general
// dialog, the edit dialogs resizable and opening at the size last given, and a name for every
// control that a screen reader (or a UI test) looks for.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <numeric>

#include "AccessibleWalk.h"
#include "DemoEditor.h"
#include "DialogTestSupport.h"
#include "GridTestSupport.h"
#include "widgets/controls/CCheckListBox.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/dialogs/CCityEditDialog.h"
#include "widgets/dialogs/CGeneralEditDialog.h"

namespace {

bool HasChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

int WidestEntry(const QComboBox& combo)
{
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(i)));
    return widest;
}

// The part of a combo that shows the chosen entry.
QRect ShownTextRect(QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
}

}  // namespace

class TestAppReadable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseScratchProfile(profileDir.path());
        QVERIFY(!DemoWorld().isEmpty());
    }
    void init() { QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")).clear(); }

    // Qt's translations are loaded at start: the file dialog's buttons and columns and its question
    // before a file is replaced are Chinese, whatever the locale.
    void qtsOwnDialogsSpeakChinese()
    {
        SAppHarness harness;
        QVERIFY(harness.Start());
        const char* const question = "%1 already exists.\nDo you want to replace it?";
        const QString replace = QCoreApplication::translate("QFileDialog", question);
        QVERIFY(replace != QLatin1String(question));
        QVERIFY(HasChinese(replace) && replace.contains(QStringLiteral("%1")));

        QFileDialog dialog(&harness.Frame());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QVERIFY2(HasChinese(buttons->button(QDialogButtonBox::Cancel)->text()),
                 qPrintable(buttons->button(QDialogButtonBox::Cancel)->text()));
        QVERIFY(HasChinese(buttons->button(QDialogButtonBox::Open)->text()));
        auto* files = dialog.findChild<QTreeView*>();
        QVERIFY(files);
        QVERIFY(HasChinese(files->model()->headerData(0, Qt::Horizontal).toString()));
    }

    // Every skill name, every entry of the small drop-down lists and the chosen entry of each is
    // shown whole (the demo has 强行军 and 步将甲（剧情）).
    void generalDialogShowsEveryNameWhole()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        editor.SelectOn(kGeneralPage, {0});
        const bool shown = WithModal<CGeneralEditDialog>([&] { editor.Choose(ID_MODIFY); },
                                                         [&](CGeneralEditDialog& dialog) {
            auto& tabs = *dialog.findChild<CTabListCtrl*>(QStringLiteral("1005"));
            for (int tab = 0; tab < tabs.PageCount(); ++tab) {
                tabs.SetCurrentIndex(tab);
                auto& page = *qobject_cast<CCheckListBox*>(tabs.PageAt(tab));
                QVERIFY(page.count() > 0);
                for (int row = 0; row < page.count(); ++row) {
                    const QModelIndex index = page.model()->index(row, 0);
                    QVERIFY2(page.visualRect(index).width() >= page.sizeHintForIndex(index).width(),
                             qPrintable(page.item(row)->text()));
                }
            }
            for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
                if (combo->isHidden() || combo->count() == 0)
                    continue;
                const int widest = WidestEntry(*combo);
                if (widest <= 200)  // longer ones are read in the popup
                    QVERIFY2(ShownTextRect(*combo).width() >= widest, qPrintable(combo->accessibleName()));
                combo->showPopup();
                QVERIFY2(combo->view()->viewport()->width() >= widest, qPrintable(combo->accessibleName()));
                combo->hidePopup();
            }
        });
        QVERIFY(shown);

        // The item page's nation chooser shows its whole invitation before a nation is chosen, in a
        // save and, disabled, in a custom-general file.
        for (const QString& file : {QString(), QDir(DemoWorld()).filePath(QStringLiteral("demo/generals.sav"))}) {
            if (!file.isEmpty())
                QVERIFY(editor.app->OpenDocumentFile(file));
            editor.Tabs().SetCurrentIndex(CTarnEditView::kThingPage);
            QApplication::processEvents();
            auto& chooser = *editor.Frame().findChild<QComboBox*>(QStringLiteral("thingNation"));
            QCOMPARE(chooser.currentIndex(), -1);
            QVERIFY(ShownTextRect(chooser).width() >=
                    chooser.fontMetrics().horizontalAdvance(chooser.placeholderText()));
        }
    }

    // Every grid shows each column's title whole, in its header's font: a column narrower than
    // its title is widened, the others keep the page's widths. A column sorted keeps its title
    // whole beside the arrow, growing if it must.
    void everyColumnShowsItsWholeTitle()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowExposed(&editor.Frame()));
        const auto textWidth = [](const CListCtrlEx& grid, int column) {
            const QHeaderView& header = *grid.horizontalHeader();
            return header.fontMetrics().horizontalAdvance(
                header.model()->headerData(column, Qt::Horizontal).toString());
        };
        const auto checkTitles = [&](const CListCtrlEx& grid, bool pageWidths) {
            const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
            for (int column = 0; column < grid.GetColumnCount(); ++column) {
                const QString what = grid.objectName() + QLatin1Char(' ') + QString::number(column);
                const int need = textWidth(grid, column) + 2 * margin;
                QVERIFY2(grid.columnWidth(column) >= need, qPrintable(what));
                const int given = grid.ColumnTable().at(static_cast<size_t>(column)).width;
                if (pageWidths && given >= need)
                    QVERIFY2(grid.columnWidth(column) == given, qPrintable(what));
            }
        };
        for (int page = 0; page < CTarnEditView::kPageCount; ++page)
            checkTitles(editor.Page(CTarnEditView::kFirstPageId + page), true);
        CListCtrlEx& generals = editor.Page(kGeneralPage);
        for (const int column : {16, 17})  // 初始体力, 初始技力: once cut off
            QVERIFY(generals.columnWidth(column) > generals.ColumnTable().at(static_cast<size_t>(column)).width);
        for (int page = 0; page <= CTarnEditView::kTeamPage; ++page) {
            editor.SelectOn(CTarnEditView::kFirstPageId + page, {0});
            QVERIFY(WithModal<QDialog>([&] { editor.Choose(ID_MODIFY); }, [&](QDialog& dialog) {
                for (const CListCtrlEx* grid : dialog.findChildren<CListCtrlEx*>())
                    checkTitles(*grid, false);
            }));
        }

        editor.Tabs().SetCurrentIndex(CTarnEditView::kGeneralPage);
        QHeaderView& header = *generals.horizontalHeader();
        const int strength = 4;  // 武力: its title and the arrow fit the page's width
        for (int column = 0; column < generals.GetColumnCount(); ++column) {
            const int before = generals.columnWidth(column);
            ClickHeader(generals, column);
            QCOMPARE(header.sortIndicatorSection(), column);
            QStyleOptionHeader option;
            option.initFrom(&header);
            option.state |= QStyle::State_Horizontal;
            option.orientation = Qt::Horizontal;
            option.sortIndicator = QStyleOptionHeader::SortDown;
            option.rect = QRect(0, 0, generals.columnWidth(column), header.height());
            const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
            QVERIFY2(label.width() >= textWidth(generals, column), qPrintable(QString::number(column)));
            if (column == strength)
                QCOMPARE(generals.columnWidth(column), before);
        }
    }

    // 城市修改 and 武将修改 grow with the frame the player drags, their grids with them, and open
    // the next time at that size.
    void editDialogsGrowAndOpenAtTheSizeLastGiven()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        const QSize bigger(90, 160);
        QSize cityGiven, generalGiven;
        editor.SelectOn(kCityPage, {0});
        QVERIFY(WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CCityEditDialog& dialog) {
            const int gridHeight = dialog.Grid().height();
            cityGiven = dialog.size() + bigger;
            dialog.resize(cityGiven);
            QApplication::processEvents();
            QCOMPARE(dialog.Grid().height(), gridHeight + bigger.height());
        }));
        QVERIFY(WithModal<CCityEditDialog>([&] { editor.Choose(ID_MODIFY); },
                                           [&](CCityEditDialog& dialog) { QCOMPARE(dialog.size(), cityGiven); }));

        editor.SelectOn(kGeneralPage, {0});
        QVERIFY(WithModal<CGeneralEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CGeneralEditDialog& dialog) {
            auto& attributes = *dialog.findChild<CListCtrlEx*>(QStringLiteral("1003"));
            const int gridHeight = attributes.height();
            generalGiven = dialog.size() + bigger;
            dialog.resize(generalGiven);
            QApplication::processEvents();
            QVERIFY(attributes.height() >= gridHeight + bigger.height() / 2);
        }));
        QVERIFY(WithModal<CGeneralEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CGeneralEditDialog& dialog) {
            QCOMPARE(dialog.size(), generalGiven);
        }));
    }

    // The main window with its history panel and the four edit dialogs: no button, box, list, grid
    // or tab without a name.
    void everyControlHasAName()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        QVERIFY(QTest::qWaitForWindowExposed(&editor.Frame()));
        editor.Choose(ID_VIEW_HISTORY);  // with the history panel open
        for (int page = 0; page < CTarnEditView::kPageCount; ++page) {
            editor.Tabs().SetCurrentIndex(page);
            const QStringList unnamed = UnnamedControls(editor.Frame());
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        }
        for (int page = 0; page <= CTarnEditView::kTeamPage; ++page) {
            editor.SelectOn(CTarnEditView::kFirstPageId + page, {0});
            QVERIFY(WithModal<QDialog>([&] { editor.Choose(ID_MODIFY); }, [&](QDialog& dialog) {
                const QStringList unnamed = UnnamedControls(dialog);
                QVERIFY2(unnamed.isEmpty(), qPrintable(dialog.objectName() + QLatin1Char('\n') +
                                                       unnamed.join(QLatin1Char('\n'))));
            }));
        }
        // The name boxes of one custom general.
        SAppHarness custom;
        QVERIFY(custom.Start(custom.WriteFile(QStringLiteral("generals.sav"), fixtures::SmallGeneralsBytes())));
        custom.Page(kGeneralPage).SelectRows({0});
        QVERIFY(WithModal<CGeneralEditDialog>([&] { custom.Choose(ID_MODIFY); }, [&](CGeneralEditDialog& dialog) {
            QVERIFY(dialog.EditsNames());
            const QStringList unnamed = UnnamedControls(dialog);
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        }));
    }

    // With TARNEDIT_GRAB_DIR set: general-edit-dialog.png (one general) and
    // general-edit-dialog-many.png (200 generals), as the README shows them.
    void grabGeneralDialogForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("TARNEDIT_GRAB_DIR not set");
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        std::vector<int> many(200);
        std::iota(many.begin(), many.end(), 0);
        const std::pair<std::vector<int>, QString> shots[] = {{{5}, QStringLiteral("general-edit-dialog.png")},
                                                             {many, QStringLiteral("general-edit-dialog-many.png")}};
        for (const auto& shot : shots) {
            const QString& name = shot.second;
            editor.SelectOn(kGeneralPage, shot.first);
            QVERIFY(WithModal<CGeneralEditDialog>([&] { editor.Choose(ID_MODIFY); }, [&](CGeneralEditDialog& dialog) {
                QVERIFY(PictureWithCaption(dialog, dialog.windowTitle()).save(QDir(dir).filePath(name)));
            }));
        }
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppReadable)
#include "test_app_readable.moc"
