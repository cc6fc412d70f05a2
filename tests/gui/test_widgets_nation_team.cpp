// SPDX-License-Identifier: GPL-3.0-or-later
// The nation and team pages' 修改 through their real dialogs: the ruler chosen in the combo, the
// treasury shown read-only, the team lists' double-click limits, 确定 and 取消.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "../unit/PagesFixture.h"
#include "../unit/SaveFixtures.h"
#include "DialogTestSupport.h"
#include "GridTestSupport.h"
#include "widgets/controls/GridCommands.h"
#include "widgets/dialogs/CNationEditDialog.h"
#include "widgets/dialogs/CTeamEditDialog.h"
#include "widgets/grids/CNationListCtrl.h"
#include "widgets/grids/CTeamListCtrl.h"
#include "widgets/grids/CThingListCtrl.h"

namespace {

// The small save of the page tests with free generals 15 and 16, a full team 103 (20 ... 24) and
// two items of kind 17 in nation 1's treasury.
struct SNationTeamFixture {
    // Every test declares its own fixture, so edits made through one test's dialogs never reach
    // another test's data.
    SPagesFixture f;

    SNationTeamFixture()
    {
        f.data.head = fixtures::SaveHead();
        FillSmallSave(f);
        f.AddGeneral(15, 15, "典韦");
        // 乐进 gets word 246 set to 1, yet the team dialog still lists him among the candidates
        // together with 典韦.
        f.AddGeneral(16, 16, "乐进").SetWord(246, 1);
        // Generals 20 to 24 exist so that team 103 can start with the five members the full-team
        // checks rely on.
        for (int32_t g = 20; g <= 24; ++g)
            f.AddGeneral(g, g);
        f.AddTeam(103, 9, 1, {20, 21, 22, 23, 24});
        // Names are stored GBK-encoded; the dialog and grid decode them, so 赤兔马 at kind 17 is the
        // text the treasury rows show.
        f.names.thingTxt[1] = Utf8ToGbk("青龙刀");
        f.names.thingTxt[17] = Utf8ToGbk("赤兔马");
        SNationRec& wei = f.data.nationTable.FindRecord(1);
        // Two calls for the same kind give the treasury grid two rows, and afterwards
        // treasuryCounts[17].count reads 2; the tests check that this count survives every edit.
        f.AddTreasuryThing(wei, 1, 17);
        f.AddTreasuryThing(wei, 2, 17);
    }

    // Only the first memberCount slots of the record's members array are copied, so stale slots
    // past the count never show; after the first team edit, team 101 yields {15, 16}.
    std::vector<int32_t> MembersOf(int32_t team) const
    {
        const STeamRec& record = f.data.teamTable.FindRecord(team);
        return {record.members.begin(), record.members.begin() + record.memberCount};
    }
};

template <class Page>
struct SShownPage {
    Page page;
    // Sets a page up the way the main view does: object name, columns, bound data, edit sink, then
    // rows from RefreshList, shown at a fixed size so the cell points used for clicks fall on a
    // laid-out viewport.
    SShownPage(int id, SSaveData& data)
    {
        page.setObjectName(QString::number(id));
        page.SetupColumns();
        page.BindData(&data);
        // The sink is built over the same data the page is bound to, so an accepted dialog's edits
        // land in the fixture's tables, where the tests read them after the modal closes.
        page.SetEditSink(CListCtrlEx::DirectEdits(data, page));
        page.RefreshList();
        page.resize(800, 300);
        page.show();
    }
    // Selects the row showing this id and opens the dialog as a double-click does.
    void DoubleClickRowOf(int32_t id)
    {
        // The scan matches the id in column 0 and stops at the first hit. It selects that row
        // before double-clicking column 1, so the page's own double-click path opens the dialog
        // for that selection.
        for (int r = 0; r < page.GetItemCount(); ++r)
            if (page.GetItemInt(r, 0) == id) {
                page.SelectRows({r});
                const QPoint pos = CellPoint(page, r, 1);
                SendMouse(page.viewport(), QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
                return;
            }
        // QFAIL returns from this helper only; the caller's later QVERIFY(seen) is what then fails
        // the test.
        QFAIL("no such row");
    }
};

// Finds a dialog button by object name, or returns null. In these tests "1" is the button whose
// click applies the edits and "2" the one that leaves the data unchanged.
QPushButton* Button(QDialog& dialog, const char* id) { return dialog.findChild<QPushButton*>(id); }

}  // namespace

class TestListsNationTeam : public QObject {
    Q_OBJECT

private slots:
    // The ruler combo lists only the nation's members, the current ruler is preselected, and the
    // treasury grid ignores clicks. Picking an entry and pressing 确定 writes that choice to the
    // first selected nation only, and the page row updates.
    void nationDialogSetsTheChosenRulerAndShowsTheTreasuryReadOnly()
    {
        SNationTeamFixture t;
        SShownPage<CNationListCtrl> nations(1111, t.f.data);
        nations.page.SelectRows({0, 1});  // only the first selected nation is edited
        bool seen = false;
        // The hook is armed before the dialog opens: once the dialog runs modally, the test cannot
        // reach it any other way, and the lambda sets seen when it runs.
        WhenModal<CNationEditDialog>(
            [&](CNationEditDialog& dialog) {
                QCOMPARE(dialog.objectName(), QStringLiteral("135"));
                // The title carries the ruler's name as it stands when the dialog opens, before
                // any choice is made.
                QCOMPARE(dialog.windowTitle(), QStringLiteral("国家修改 — 曹操"));
                auto* combo = dialog.findChild<QComboBox*>("1008");
                QVERIFY(combo);
                QCOMPARE(combo->count(), 5);  // the members of cities 5 and 7, then of army corps 3
                QCOMPARE(combo->itemText(0), QStringLiteral("曹操"));
                QCOMPARE(combo->itemText(2), QStringLiteral("未知5000"));
                QCOMPARE(combo->itemText(3), QStringLiteral("许褚"));
                QCOMPARE(combo->itemText(4), QStringLiteral("张辽"));
                // The preselected index is the nation's current ruler, so pressing 确定 without
                // touching the combo keeps the ruler.
                QCOMPARE(combo->currentIndex(), 0);

                auto* grid = dialog.findChild<CThingListCtrl*>("1024");
                QVERIFY(grid);
                // There is one row for each AddTreasuryThing call, and the count column of row 1
                // shows 2.
                QCOMPARE(grid->GetItemCount(), 2);
                QCOMPARE(grid->ItemText(1, 2), std::string("2"));
                QCOMPARE(grid->toolTip(), QStringLiteral("国库数量仅供查看"));
                Click(*grid, CellPoint(*grid, 1, 2));
                QVERIFY(!grid->findChild<QLineEdit*>());  // no edit box over the counts

                // Index 3 is 许褚; the checks after the dialog closes expect his choice to be
                // written.
                combo->setCurrentIndex(3);
                QTest::mouseClick(Button(dialog, "1"), Qt::LeftButton);
            },
            &seen);
        // The modify command opens the dialog for the first selected row, which is nation 1, and
        // it blocks until the hook clicks 确定.
        nations.page.OnCommand(CMD_MODIFY);
        QVERIFY(seen);
        // Choosing 许褚 writes 14 into word 4 of nation 1, while nation 2, also selected, keeps 0.
        QCOMPARE(t.f.data.nationTable.FindRecord(1).Word(4), 14);
        QCOMPARE(t.f.data.nationTable.FindRecord(2).Word(4), 0);
        // The page's own row now shows the new ruler, so the list is refreshed after the write.
        QCOMPARE(nations.page.model()->data(nations.page.model()->index(0, 1)).toString(), QStringLiteral("许褚"));
        // The count is still 2 after the click and the 确定, because the treasury grid only displays
        // counts.
        QCOMPARE(t.f.data.treasuryCounts[17].count, 2);
    }

    void nationWithoutMembersOffersNoRulerAndWritesNothing()
    {
        SNationTeamFixture t;
        SShownPage<CNationListCtrl> nations(1111, t.f.data);
        // A byte snapshot of the whole save lets the final check prove that nothing at all was
        // written, not just the ruler word.
        const fixtures::Bytes before = fixtures::Serialize(t.f.data);
        bool seen = false;
        WhenModal<CNationEditDialog>(
            [&](CNationEditDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("国家修改 — 国家2"));
                auto* combo = dialog.findChild<QComboBox*>("1008");
                QCOMPARE(combo->count(), 0);
                // An empty combo has no current index, and pressing 确定 from that state must leave
                // the save untouched.
                QCOMPARE(combo->currentIndex(), -1);
                QTest::keyClick(&dialog, Qt::Key_Return);  // 确定 with nothing chosen
            },
            &seen);
        // This test opens the dialog by double-clicking the row rather than through the modify
        // command; both paths reach the same dialog.
        nations.DoubleClickRowOf(2);
        QVERIFY(seen);
        QCOMPARE(fixtures::Serialize(t.f.data), before);
    }

    void teamDialogKeepsOneToFiveMembersAndAppliesThemOnOk()
    {
        SNationTeamFixture t;
        SShownPage<CTeamListCtrl> teams(1114, t.f.data);
        bool seen = false;
        WhenModal<CTeamEditDialog>(
            [&](CTeamEditDialog& dialog) {
                QCOMPARE(dialog.objectName(), QStringLiteral("134"));
                QCOMPARE(dialog.windowTitle(), QStringLiteral("队伍修改 — 101"));
                QListWidget& members = *dialog.findChild<QListWidget*>("1011");
                QListWidget& candidates = *dialog.findChild<QListWidget*>("1012");
                // Team 101 starts with 张辽 as its only member.
                QCOMPARE(EntryTexts(members), QStringList{QStringLiteral("张辽")});
                // Free generals only (status below 2): no one serving in a team.
                QCOMPARE(EntryTexts(candidates), (QStringList{QStringLiteral("典韦"), QStringLiteral("乐进")}));

                DoubleClickEntry(members, 0);  // the last member stays
                QCOMPARE(members.count(), 1);
                DoubleClickEntry(candidates, 0);  // 典韦 joins
                DoubleClickEntry(candidates, 0);  // 乐进 joins
                QCOMPARE(EntryTexts(members),
                         (QStringList{QStringLiteral("张辽"), QStringLiteral("典韦"), QStringLiteral("乐进")}));
                DoubleClickEntry(members, 0);  // 张辽 leaves, to the end of the candidates
                QCOMPARE(EntryTexts(candidates), QStringList{QStringLiteral("张辽")});
                QTest::mouseClick(Button(dialog, "1"), Qt::LeftButton);
            },
            &seen);
        teams.DoubleClickRowOf(101);
        QVERIFY(seen);
        // Members are saved in the list's order: joiners follow in the order they joined, and 张辽
        // (general 12), who left, is gone.
        QCOMPARE(t.MembersOf(101), (std::vector<int32_t>{15, 16}));
        // Applying the edit also writes words on each affected general: the leaver's word 246 is
        // cleared, and the joiners get words 245 and 246 set.
        QCOMPARE(t.f.data.generalTable.FindRecord(12).Word(246), 0);
        QCOMPARE(t.f.data.generalTable.FindRecord(15).Word(245), 101);
        QCOMPARE(t.f.data.generalTable.FindRecord(16).Word(246), 4);

        // A full team takes no sixth member.
        WhenModal<CTeamEditDialog>([&](CTeamEditDialog& dialog) {
            QListWidget& members = *dialog.findChild<QListWidget*>("1011");
            QListWidget& candidates = *dialog.findChild<QListWidget*>("1012");
            QCOMPARE(members.count(), 5);
            QCOMPARE(candidates.count(), 1);  // 张辽, free again
            DoubleClickEntry(candidates, 0);
            QCOMPARE(members.count(), 5);
            QCOMPARE(candidates.count(), 1);
            DoubleClickEntry(members, 4);  // general 24 out, 张辽 in
            DoubleClickEntry(candidates, 0);
            QTest::mouseClick(Button(dialog, "1"), Qt::LeftButton);
        });
        teams.DoubleClickRowOf(103);
        // 张辽 is appended after the remaining members, taking the fifth place that general 24 left.
        QCOMPARE(t.MembersOf(103), (std::vector<int32_t>{20, 21, 22, 23, 12}));
        // The general removed from the team has word 246 cleared, as general 12 had in the first
        // edit.
        QCOMPARE(t.f.data.generalTable.FindRecord(24).Word(246), 0);
    }

    // 加入 (Alt+A) and 移出 (Alt+R) move the selected entry as a double-click does, within 1 to 5
    // members, say why when they cannot, and the labels count; Enter is still 确定.
    void teamMembersMovedByKeyboard()
    {
        SNationTeamFixture t;
        SShownPage<CTeamListCtrl> teams(1114, t.f.data);
        bool seen = false;
        WhenModal<CTeamEditDialog>(
            [&](CTeamEditDialog& dialog) {
                // The dialog must be the active window, or the Alt shortcuts and Enter sent by
                // PressKey would not reach it.
                QVERIFY(Activate(dialog));
                QListWidget& members = *dialog.MemberList();
                QListWidget& candidates = *dialog.CandidateList();
                QPushButton& join = *dialog.JoinButton();
                QPushButton& leave = *dialog.LeaveButton();
                // The label texts are sorted, so the comparison does not depend on the order in
                // which the child labels are found.
                const auto labels = [&] {
                    QStringList texts;
                    for (const QLabel* label : dialog.findChildren<QLabel*>())
                        texts << label->text();
                    texts.sort();
                    return texts;
                };
                QCOMPARE(join.text(), QStringLiteral("加入(&A)"));
                QCOMPARE(leave.text(), QStringLiteral("移出(&R)"));
                QCOMPARE(labels(), (QStringList{QStringLiteral("可加入的武将 2"), QStringLiteral("队伍成员 1/5")}));
                QVERIFY(!leave.isEnabled());  // the last member stays
                QVERIFY(leave.toolTip().contains(QStringLiteral("至少")));
                // With 移出 disabled, the shortcut does nothing, and the single member stays.
                PressKey(Qt::Key_R, Qt::AltModifier);
                QCOMPARE(members.count(), 1);

                PressKey(Qt::Key_A, Qt::AltModifier);  // 典韦, the candidate selected from the start
                // QTRY_COMPARE polls, because the move can be processed through the event loop
                // after the key press returns.
                QTRY_COMPARE(EntryTexts(members), (QStringList{QStringLiteral("张辽"), QStringLiteral("典韦")}));
                PressKey(Qt::Key_A, Qt::AltModifier);  // 乐进, selected in his place
                QTRY_COMPARE(members.count(), 3);
                // Once both candidates have joined, the labels read 0 candidates and 3 of 5
                // members, and 加入 turns off with a tooltip saying why.
                QCOMPARE(labels(), (QStringList{QStringLiteral("可加入的武将 0"), QStringLiteral("队伍成员 3/5")}));
                QVERIFY(!join.isEnabled());
                QCOMPARE(join.toolTip(), QStringLiteral("没有可加入的武将"));
                PressKey(Qt::Key_R, Qt::AltModifier);  // the entry just moved in goes back
                QTRY_COMPARE(EntryTexts(candidates), QStringList{QStringLiteral("乐进")});
                // Enter still triggers 确定 even though focus has been on the lists and buttons, so
                // the dialog closes and the edit applies.
                PressKey(Qt::Key_Return);
                QVERIFY(!dialog.isVisible());
            },
            &seen);
        teams.DoubleClickRowOf(101);
        QVERIFY(seen);
        // The result is 张辽 plus 典韦: 乐进 was moved back out before 确定.
        QCOMPARE(t.MembersOf(101), (std::vector<int32_t>{12, 15}));

        // A full team: 加入 is off and says why, until a member leaves.
        WhenModal<CTeamEditDialog>([&](CTeamEditDialog& dialog) {
            QVERIFY(Activate(dialog));
            QCOMPARE(dialog.MemberList()->count(), 5);
            QVERIFY(!dialog.JoinButton()->isEnabled());
            QVERIFY(dialog.JoinButton()->toolTip().contains(QStringLiteral("5 名成员")));
            PressKey(Qt::Key_A, Qt::AltModifier);
            QCOMPARE(dialog.MemberList()->count(), 5);
            PressKey(Qt::Key_R, Qt::AltModifier);
            // After one member leaves, the team has room, so 加入 becomes enabled again.
            QTRY_COMPARE(dialog.MemberList()->count(), 4);
            QVERIFY(dialog.JoinButton()->isEnabled());
            // Rejecting discards the in-dialog removal, and the next check finds team 103 still
            // holds 20 to 24.
            dialog.reject();
        });
        teams.DoubleClickRowOf(103);
        QCOMPARE(t.MembersOf(103), (std::vector<int32_t>{20, 21, 22, 23, 24}));
    }

    void cancelAndEscapeWriteNothing()
    {
        SNationTeamFixture t;
        SShownPage<CTeamListCtrl> teams(1114, t.f.data);
        // Both pages are bound to the same data, so a single snapshot covers the team and nation
        // edits.
        SShownPage<CNationListCtrl> nations(1111, t.f.data);
        const fixtures::Bytes before = fixtures::Serialize(t.f.data);

        WhenModal<CTeamEditDialog>([&](CTeamEditDialog& dialog) {
            QListWidget& candidates = *dialog.findChild<QListWidget*>("1012");
            DoubleClickEntry(candidates, 0);
            // Button "2" closes the dialog after a member was added, and nothing of that addition
            // reaches the data.
            QTest::mouseClick(Button(dialog, "2"), Qt::LeftButton);
        });
        teams.DoubleClickRowOf(100);
        WhenModal<CTeamEditDialog>([&](CTeamEditDialog& dialog) {
            DoubleClickEntry(*dialog.findChild<QListWidget*>("1011"), 0);
            // Escape after a member was removed must also discard the change.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        teams.DoubleClickRowOf(100);
        WhenModal<CNationEditDialog>([&](CNationEditDialog& dialog) {
            dialog.findChild<QComboBox*>("1008")->setCurrentIndex(3);
            QTest::mouseClick(Button(dialog, "2"), Qt::LeftButton);
        });
        nations.DoubleClickRowOf(1);
        // All three dismissed dialogs together leave the save byte-identical to the snapshot.
        QCOMPARE(fixtures::Serialize(t.f.data), before);

        // With no row selected nothing opens.
        bool seen = false;
        WhenModal<CTeamEditDialog>([](CTeamEditDialog&) {}, &seen);
        teams.page.SelectRows({});
        teams.page.EditSelected();
        // Pending events are processed so that a dialog opened through a posted event would have
        // run the hook before seen is checked.
        QCoreApplication::processEvents();
        QVERIFY(!seen);
    }
};

QTEST_MAIN(TestListsNationTeam)
#include "test_widgets_nation_team.moc"
