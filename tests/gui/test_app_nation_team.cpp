// SPDX-License-Identifier: GPL-3.0-or-later
// Nations and teams in the main window: the 物品 page's nation chooser (filled from the open save,
// none chosen at first, emptied for a custom-general file) and a ruler chosen through Ctrl+E as
// one undo step.

#include <QComboBox>
#include <QTextStream>

#include "AppTestSupport.h"
#include "DialogTestSupport.h"
#include "pages/NationPage.h"
#include "savedata/Accessors.h"
#include "tables/NameTables.h"
#include "widgets/dialogs/CNationEditDialog.h"

namespace {

QString NationName(const SSaveData& data, int32_t nationId)
{
    return QString::fromStdString(GbkToUtf8(NationDisplayName(data, data.nationTable.FindRecord(nationId))));
}

// Chooses an entry as the keyboard does (a signal of the user's choice, not a programmatic one).
void ChooseNextNation(QComboBox& chooser) { QTest::keyClick(&chooser, Qt::Key_Down); }

}  // namespace

class TestAppNationTeam : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    void itemPageShowsTheTreasuryOfTheChosenNation()
    {
        SAppHarness harness;
        QFile thingTxt(harness.Path(QStringLiteral("tables/thing.txt")));
        QVERIFY(thingTxt.open(QIODevice::WriteOnly));
        const std::string line = Utf8ToGbk("20 宝剑 剑\r\n21 玉玺 道具\r\n");
        thingTxt.write(line.data(), static_cast<qint64>(line.size()));
        thingTxt.close();
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        const QString generals = harness.WriteFile(QStringLiteral("custom.sav"), fixtures::SmallGeneralsBytes(5));
        QVERIFY(harness.Start(save));

        CListCtrlEx& items = harness.Page(1116);
        auto* chooser = harness.Frame().findChild<QComboBox*>(QStringLiteral("thingNation"));
        QVERIFY(chooser);
        const SSaveData& data = harness.Doc().Data();
        QCOMPARE(chooser->count(), 3);
        QCOMPARE(chooser->itemText(0), NationName(data, 1));
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(items.GetItemCount(), 0);

        harness.Tabs().SetCurrentIndex(5);
        QVERIFY(chooser->isVisible());
        QVERIFY(items.geometry().top() >= chooser->parentWidget()->geometry().bottom());
        ChooseNextNation(*chooser);  // nation 1: one item of kind 20 (kind 0x7FFF is no kind)
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(items.GetItemCount(), 2);
        QCOMPARE(items.ItemText(0, 0), std::string("20"));
        QCOMPARE(items.ItemText(0, 2), std::string("1"));
        QCOMPARE(items.ItemText(1, 2), std::string("0"));
        ChooseNextNation(*chooser);  // nation 2 keeps nothing
        QCOMPARE(items.ItemText(0, 2), std::string("0"));
        harness.Tabs().SetCurrentIndex(0);
        QVERIFY(!chooser->isVisible());

        // A custom-general file has no nations; a save opened again starts with none chosen.
        harness.chosenPaths = {generals};
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(chooser->count(), 0);
        QVERIFY(!chooser->isEnabled());
        QCOMPARE(items.GetItemCount(), 0);
        harness.chosenPaths = {save};
        harness.Choose(ID_FILE_OPEN);
        QCOMPARE(chooser->count(), 3);
        QVERIFY(chooser->isEnabled());
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(items.GetItemCount(), 0);
    }

    void rulerChosenWithTheModifyKeyIsOneUndoStep()
    {
        SAppHarness harness;
        const QString save = harness.WriteFile(QStringLiteral("small.sav"), fixtures::SmallSaveBytes());
        QVERIFY(harness.Start(save));
        const SSaveData& data = harness.Doc().Data();
        auto* chooser = harness.Frame().findChild<QComboBox*>(QStringLiteral("thingNation"));
        CListCtrlEx& nations = harness.Page(1111);
        nations.SelectRows({0});
        QCOMPARE(data.nationTable.FindRecord(1).Word(4), 11);

        bool seen = false;
        WhenModal<CNationEditDialog>(
            [](CNationEditDialog& dialog) {
                auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("1008"));
                // Members 11, 12 (team 31), 13, 1999, 11, 12, 13 (team 70000): the ruler's last entry.
                QCOMPARE(combo->currentIndex(), 4);
                combo->setCurrentIndex(2);           // general 13, in team 70000
                QTest::keyClick(&dialog, Qt::Key_Return);
            },
            &seen);
        harness.Choose(ID_MODIFY);
        QVERIFY(seen);
        QCOMPARE(data.nationTable.FindRecord(1).Word(4), 13);
        QVERIFY(harness.Frame().isWindowModified());
        QVERIFY(harness.Action(ID_EDIT_UNDO).text().startsWith(QStringLiteral("撤销 更换君主")));
        QCOMPARE(chooser->itemText(0), NationName(data, 1));  // the chooser names him at once

        harness.Choose(ID_EDIT_UNDO);
        QCOMPARE(data.nationTable.FindRecord(1).Word(4), 11);
        QVERIFY(!harness.Frame().isWindowModified());
        QCOMPARE(chooser->itemText(0), NationName(data, 1));
    }

    // Set TARNEDIT_GRAB_DIR to look at the two dialogs on the demo save (tarnedit-mkdemo run first):
    // it writes nation-edit-dialog.png, team-edit-dialog.png and item-page.png there.
    void grabDialogsForALook()
    {
        const QString dir = qEnvironmentVariable("TARNEDIT_GRAB_DIR");
        const QDir bin(QStringLiteral(TARNEDIT_BIN_DIR));
        const QString demo = bin.filePath(QStringLiteral("../demo/demo.sav"));
        if (dir.isEmpty() || !QFile::exists(demo))
            QSKIP("TARNEDIT_GRAB_DIR not set, or no demo save");
        SAppHarness harness;
        for (const QString& table : bin.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(bin.filePath(table), harness.Path(QStringLiteral("tables/") + table));
        QVERIFY(harness.Start(demo));
        const SSaveData& data = harness.Doc().Data();

        // The first nation with a treasury and generals to choose from.
        int row = 0;
        while (row < data.nationTable.count) {
            const SNationRec& nation = data.nationTable.records[static_cast<size_t>(row + 1)];
            if (nation.things.size() > 3 && CollectTeamMembers(data, nation.id, OWNER_NATION) > 3)
                break;
            ++row;
        }
        harness.Page(1111).SelectRows({row});
        WhenModal<CNationEditDialog>([&](CNationEditDialog& dialog) {
            QVERIFY(dialog.grab().save(QDir(dir).filePath(QStringLiteral("nation-edit-dialog.png"))));
        });
        harness.Choose(ID_MODIFY);

        harness.Tabs().SetCurrentIndex(3);
        harness.Page(1114).SelectRows({0});
        WhenModal<QDialog>([&](QDialog& dialog) {
            QVERIFY(dialog.grab().save(QDir(dir).filePath(QStringLiteral("team-edit-dialog.png"))));
        });
        harness.Choose(ID_MODIFY);

        harness.Tabs().SetCurrentIndex(5);
        auto* chooser = harness.Frame().findChild<QComboBox*>(QStringLiteral("thingNation"));
        for (int i = 0; i <= row; ++i)
            ChooseNextNation(*chooser);
        harness.Frame().resize(900, 560);
        QVERIFY(harness.Frame().grab().save(QDir(dir).filePath(QStringLiteral("item-page.png"))));
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppNationTeam)
#include "test_app_nation_team.moc"
