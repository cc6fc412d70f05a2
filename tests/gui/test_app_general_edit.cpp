// SPDX-License-Identifier: GPL-3.0-or-later
// 修改 on the 武将 tab of the whole editor: the dialog's 确定 is one step of the undo stack, named
// after the number of generals, and undoing it gives back the file's bytes. 增加 likewise in a
// custom-general file.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "AppTestSupport.h"
#include "GridTestSupport.h"
#include "widgets/controls/GridCommands.h"
#include "widgets/dialogs/CGeneralEditDialog.h"

namespace {

// The page id is the 武将 tab's index offset by the first page id; Page() looks pages up by this id,
// while Tabs().SetCurrentIndex takes the bare index.
constexpr int kGeneralPageId = CTarnEditView::kFirstPageId + CTarnEditView::kGeneralPage;

}  // namespace

class TestAppGeneralEdit : public QObject {
    Q_OBJECT

private slots:
    // Hands a temporary folder to UseScratchProfile once, before any test runs; the folder lives
    // as long as the test object does.
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    void OneOkIsOneUndoStepNamedAfterTheGenerals()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        const fixtures::Bytes original = SerializeSave(harness.Doc().Data());
        harness.Tabs().SetCurrentIndex(CTarnEditView::kGeneralPage);
        CListCtrlEx& page = harness.Page(kGeneralPageId);
        // Ctrl+A first shows that the fixture holds four generals, so narrowing the selection to
        // three gives the count the undo text must carry.
        QTest::keyClick(&page, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(page.GetSelectedRows().size(), size_t{4});  // Ctrl+A: every general
        page.SelectRows({0, 1, 2});

        bool shown = false;
        // A zero-delay timer fires only once the event loop spins, which happens inside the modal
        // dialog that Choose opens, so the lambda drives the dialog while Choose is still blocked;
        // shown proves it ran.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CGeneralEditDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shown = true;
            auto& grid = *dialog->findChild<CListCtrlEx*>(QStringLiteral("1003"));
            Click(grid, CellPoint(grid, 0, 1));
            QTest::keyClicks(grid.InPlaceEdit(), "88");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
        });
        harness.Choose(ID_MODIFY);
        QVERIFY(shown);

        // Three generals edited in one dialog make exactly one step, not one per general.
        QCOMPARE(harness.Doc().UndoStack().count(), 1);
        QVERIFY(harness.Action(ID_EDIT_UNDO).text().startsWith(QStringLiteral("撤销 修改 3 名武将")));
        QVERIFY(harness.Frame().isWindowModified());
        // Row 2 is the last of the three selected rows; the 88 typed into the dialog grid's first
        // row shows in column 4 of the page.
        QCOMPARE(page.ItemText(2, 4), std::string("88"));  // the page shows it

        harness.Choose(ID_EDIT_UNDO);
        // Undo must restore the data byte for byte, not just the shown cells.
        QVERIFY(SerializeSave(harness.Doc().Data()) == original);
        QVERIFY(!harness.Frame().isWindowModified());
    }

    void AddInACustomGeneralFileIsAnUndoStepToo()
    {
        SAppHarness harness;
        const QString file = harness.WriteFile(QStringLiteral("generals.sav"), fixtures::SmallGeneralsBytes());
        QVERIFY(harness.Start(file));
        CListCtrlEx& page = harness.Page(kGeneralPageId);
        // The default fixture gives five generals, so one add makes six.
        QCOMPARE(page.GetItemCount(), 5);
        // The add goes straight to the page's own command, not through a menu action.
        page.OnCommand(CMD_ADD);
        QCOMPARE(page.GetItemCount(), 6);
        QVERIFY(harness.Action(ID_EDIT_UNDO).text().startsWith(QStringLiteral("撤销 增加武将")));
        harness.Choose(ID_EDIT_UNDO);
        QCOMPARE(page.GetItemCount(), 5);
        // Undoing back to the loaded state also clears the window's modified mark.
        QVERIFY(!harness.Frame().isWindowModified());
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppGeneralEdit)
#include "test_app_general_edit.moc"
