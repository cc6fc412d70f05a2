// SPDX-License-Identifier: GPL-3.0-or-later
// 修改 and 增加 on the general page with the real 武将修改 dialog, on small files built in code:
// what a user touches reaches every selected general and nothing else does; each 确定 or 增加 is
// one edit that reverts to the file's bytes.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <QMap>

#include <bit>
#include <functional>
#include <numeric>

#include "../unit/SaveFixtures.h"
#include "DialogTestSupport.h"
#include "GridTestSupport.h"
#include "ScratchProfile.h"
#include "edits/EditOperation.h"
#include "savedata/Accessors.h"
#include "savedata/NameText.h"
#include "tables/NameTables.h"
#include "widgets/controls/CCheckListBox.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/controls/GridCommands.h"
#include "widgets/dialogs/CGeneralEditDialog.h"
#include "widgets/grids/CGeneralListCtrl.h"

namespace {

using Dialog = CGeneralEditDialog;

// Item kinds of the fixture's tables: 10, 12, 20 weapons; 11, 14 mounts; 13 a tool.
constexpr int kNewWeapon = 20;
// Tab indexes within the skill tabs. A test below checks that the page at the first index is the
// list named 1113.
constexpr int kSkillPageBFMagic = 5, kSkillPageSoldier = 3;

// A file in memory with hand-made tables, shown in a general page whose edits are recorded: each
// operation is applied as the document would and kept, so a test can undo it.
struct SGeneralWorld {
    // `data.context.nameTables` points at this member. That pointer holds only while the world
    // stays where it was built.
    SNameTables names;
    SSaveData data;
    CGeneralListCtrl grid;
    // Only operations that the sink found to change the data are kept, in the order they came.
    // Tests revert them to compare bytes.
    std::vector<std::unique_ptr<SEditOperation>> edits;

    // A custom file holds only `customCount` generals, with names of their own. Otherwise a small
    // save is built, and general 14 is added to it.
    explicit SGeneralWorld(bool customFile = false, int customCount = 5)
    {
        data.context.nameTables = &names;
        if (customFile) {
            fixtures::BuildSmallGenerals(data, customCount);
        } else {
            fixtures::BuildSmallSave(data);
            fixtures::AddRecord(data.generalTable, 14);
            fixtures::FillBlock(data.generalTable.FindRecord(14), 314);
            // Word 205 of general 11 is set to 1 and entry 1 of the name table becomes 关羽. The
            // title test below expects 关羽 for general 11. General 12, with no named entry, shows
            // as 未知 followed by its word 205.
            data.generalTable.FindRecord(11).SetWord(205, 1);
            names.generalNameTxt[1] = Utf8ToGbk("关羽");
            // Word 20 holds float bits, and 12.75 shows in the dialog truncated to "12".
            data.generalTable.FindRecord(12).SetWord(20, std::bit_cast<int32_t>(12.75f));
        }
        for (int kind : {10, 12, 20})
            names.itemCategories[static_cast<size_t>(kind)] = 1;
        for (int kind : {11, 14})
            names.itemCategories[static_cast<size_t>(kind)] = 2;
        names.itemCategories[13] = 3;
        // Each kind needs a name here, as "物品10" for example, to show up in the equipment lists.
        for (int kind : {10, 11, 12, 13, 14, 20})
            names.thingTxt[static_cast<size_t>(kind)] = Utf8ToGbk("物品") + std::to_string(kind);
        for (int id = 1; id <= 40; ++id)
            names.bfMagicTxt[static_cast<size_t>(id)] = Utf8ToGbk("技") + std::to_string(id);
        // Soldier types 1 to 98 are named except 3. The 兵种 page therefore lists type 4 in row 2.
        for (int id = 1; id <= 98; ++id)
            if (id != 3)  // an unnamed soldier type: the 兵种 page skips it
                names.soldierTxt[static_cast<size_t>(id)] = Utf8ToGbk("兵") + std::to_string(id);

        grid.SetupColumns();
        grid.BindData(&data);
        // The sink applies each operation as the document would. It refreshes the list only for
        // operations that change rows, such as 增加. Its return value tells the grid whether
        // anything changed.
        grid.SetEditSink([this](std::unique_ptr<SEditOperation> operation) {
            operation->Apply(data);
            const bool changed = operation->Changed(data);
            if (operation->ChangesRows())
                grid.RefreshList();
            if (changed)
                edits.push_back(std::move(operation));
            return changed;
        });
        grid.RefreshList();
        // The grid is shown so that clicks and visibility checks on it and its dialog behave as on
        // screen.
        grid.resize(900, 300);
        grid.show();
    }

    fixtures::Bytes Bytes() const { return fixtures::Serialize(data); }
    const SGeneralRec& General(int32_t id) const { return data.generalTable.FindRecord(id); }

    // Selects the rows, runs 修改 and, once the dialog shows, the actions (which must close it).
    void Edit(const std::vector<int>& rows, const std::function<void(Dialog&)>& actions)
    {
        // Rows are grid positions, not general ids. In the save world, rows 0 to 4 are generals
        // 11, 12, 13, 1999 and 14.
        grid.SelectRows(rows);
        bool ran = false;
        const auto connection = QObject::connect(&grid, &CGeneralListCtrl::editDialogOpening, [&](Dialog* dialog) {
            // EditSelected blocks in the dialog's modal loop, so the actions are queued to run
            // inside it. With the dialog as context, a queued call is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, dialog, [&, dialog] {
                ran = true;
                actions(*dialog);
                // A dialog left open would keep EditSelected from returning. It is rejected after
                // the failure is recorded.
                if (dialog->isVisible()) {
                    QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
                    dialog->reject();
                }
            });
        });
        grid.EditSelected();
        // Disconnecting keeps a later Edit from running this one's actions too.
        QObject::disconnect(connection);
        QVERIFY(ran);
    }
};

template <class W>
W* Control(QWidget& parent, int id)
{
    // Controls are found by an objectName equal to their decimal id.
    return parent.findChild<W*>(QString::number(id));
}

// The name edits share their ids with the grids' in-place boxes; they are the dialog's own.
QLineEdit* NameEdit(QWidget& dialog, int id)
{
    // This returns null when the dialog has no such direct child, as happens when several generals
    // are selected.
    return dialog.findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

CListCtrlEx& Grid(Dialog& d, int id) { return *Control<CListCtrlEx>(d, id); }
CTabListCtrl& Tabs(Dialog& d) { return *Control<CTabListCtrl>(d, Dialog::IDC_SKILL_TABS); }
CCheckListBox& SkillPage(Dialog& d, int tab)
{
    // The page is made current first so that it is visible and takes clicks.
    Tabs(d).SetCurrentIndex(tab);
    return *qobject_cast<CCheckListBox*>(Tabs(d).PageAt(tab));
}

void PressOk(Dialog& d) { QTest::mouseClick(Control<QPushButton>(d, 1), Qt::LeftButton); }

// Opens the in-place box on column 1 of a grid row and types the value; the box stays open.
void TypeIntoCell(CListCtrlEx& grid, int row, const QString& value)
{
    // The row is scrolled into view so that the click lands on its value cell in column 1.
    grid.scrollTo(grid.model()->index(row, 1));
    Click(grid, CellPoint(grid, row, 1));
    QVERIFY(grid.InPlaceEdit()->isVisible());
    QTest::keyClicks(grid.InPlaceEdit(), value);
}

// A choice in a drop-down list as the user makes it.
void Choose(QComboBox* combo, int position)
{
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction. It
    // is emitted by hand here so the dialog reacts as it would to a pick.
    combo->setCurrentIndex(position);
    emit combo->activated(position);
}

void ClickCheck(CCheckListBox& page, int row)
{
    page.scrollToItem(page.item(row));
    // The click goes to the centre of the check box itself, which toggles the check rather than
    // only selecting the entry.
    QTest::mouseClick(page.viewport(), Qt::LeftButton, Qt::NoModifier, page.CheckRect(row).center());
}

int RowOfId(CCheckListBox& page, int32_t id)
{
    for (int row = 0; row < page.count(); ++row)
        if (page.EntryId(row) == id)
            return row;
    // This returns -1 when the id has no entry, as for an unnamed soldier type.
    return -1;
}

// Bits run from the least significant bit of each byte. For example, id 17 in a field starting at
// byte 524 is byte 526, bit 1.
bool Bit(const SGeneralRec& g, int startByte, int id) { return (g.data[startByte + id / 8] >> (id % 8)) & 1; }

// The general with the bit of one skill toggled: what a change of that check alone gives.
SGeneralRec WithBit(SGeneralRec g, int startByte, int id, bool on)
{
    uint8_t& byte = g.data[startByte + id / 8];
    byte = static_cast<uint8_t>(on ? byte | (1u << (id % 8)) : byte & ~(1u << (id % 8)));
    return g;
}

// Answers the next message box with OK and returns its text through `text`.
void AnswerNextMessage(QString& text)
{
    // This is queued before the press that opens the message box, so it runs inside that box's
    // modal loop. If no message box is up then, it does nothing and `text` stays empty.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
}

}  // namespace

class TestListsGeneralEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }

    void StrengthAloneReachesThreeGeneralsWithTheBoxStillOpen()
    {
        SGeneralWorld w;
        // These are rows 0 to 2 of the grid, taken before the edit to build the expected records.
        std::vector<SGeneralRec> before = {w.General(11), w.General(12), w.General(13)};
        QString title;
        w.Edit({0, 1, 2}, [&](Dialog& d) {
            title = d.windowTitle();
            // Row 0 of the attribute grid is 武力, which the edit writes to word 0.
            QCOMPARE(Grid(d, Dialog::IDC_ATTRIBUTES).ItemText(0, 0), Utf8ToGbk("武力"));
            TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 0, "95");
            PressOk(d);  // the in-place box is still open
        });
        QCOMPARE(title, QStringLiteral("关羽等共3名武将"));
        QCOMPARE(w.edits.size(), size_t{1});
        QCOMPARE(w.edits[0]->Text(), std::string("修改 3 名武将"));
        // The whole buffer and the carried things are compared, so a stray write to any other
        // field fails the test.
        for (SGeneralRec& expected : before) {
            expected.SetWord(0, 95);
            const SGeneralRec& general = w.General(expected.id);
            QVERIFY2(general.buffer == expected.buffer, "only 武力 changes; isEvent and the rest stay");
            QCOMPARE(general.things, expected.things);
        }
    }

    void EnterInAnInPlaceBoxCommitsAndMovesOnASecondEnterIsOk()
    {
        SGeneralWorld w;
        SGeneralRec expected = w.General(12);
        w.Edit({1}, [&](Dialog& d) {
            CListCtrlEx& soldiers = Grid(d, Dialog::IDC_SOLDIER_GRID);
            TypeIntoCell(soldiers, 40, "777");
            // Return in the value box commits it and moves to the next row, and the dialog stays
            // open.
            QTest::keyClick(soldiers.InPlaceEdit(), Qt::Key_Return);
            QVERIFY(soldiers.InPlaceEdit()->isHidden() && d.isVisible());
            QCOMPARE(soldiers.currentIndex().row(), 41);
            // A second Return, on the grid itself, acts as 确定.
            QTest::keyClick(&soldiers, Qt::Key_Return);
        });
        // Soldier grid row r is word 28 + r, so row 40 is word 68.
        expected.SetWord(28 + 40, 777);
        QVERIFY(w.General(12).buffer == expected.buffer);
        // This opens 修改 again and rejects it, so no edit is added.
        QCOMPARE(WindowTitleOfOne(w), QStringLiteral("未知%1").arg(w.General(12).Word(205)));
    }

    // The skill tabs' keys work wherever the focus is in the dialog, the attribute grid it opens on
    // included. From outside the tabs they only turn the page: the focus, the grid's row, an open
    // value box and its typed text, a list's choice stay as they were. From inside, the new page
    // takes the focus.
    void SkillTabKeysWorkWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        for (const char* focus : {"attribute grid", "attribute value box", "soldier grid", "title list", "portrait box",
                                  "skill page"})
            QTest::newRow(focus) << QString::fromUtf8(focus);
    }

    void SkillTabKeysWorkWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        SGeneralWorld w;
        const fixtures::Bytes before = w.Bytes();
        w.Edit({0}, [&](Dialog& d) {
            QVERIFY(Activate(d));
            CTabListCtrl& tabs = Tabs(d);
            CListCtrlEx& attributes = Grid(d, Dialog::IDC_ATTRIBUTES);
            QCOMPARE(QApplication::focusWidget(), &attributes);  // where the dialog opens
            QComboBox* title = Control<QComboBox>(d, Dialog::IDC_TITLE);
            const QMap<QString, QWidget*> targets = {
                {"attribute grid", &attributes},
                {"attribute value box", attributes.InPlaceEdit()},
                {"soldier grid", &Grid(d, Dialog::IDC_SOLDIER_GRID)},
                {"title list", title},
                {"portrait box", Control<QLineEdit>(d, Dialog::IDC_PORTRAIT)},
                {"skill page", tabs.GetCurrentWidget()},
            };
            QWidget* target = targets.value(focus);
            QVERIFY(target);
            // From the grid, Down moves a row, and the typed digits open that row's value box
            // holding them. That box then has the focus.
            if (focus == QStringLiteral("attribute value box")) {
                PressKey(Qt::Key_Down);
                TypeText(QStringLiteral("42"));
            } else {
                target->setFocus();
            }
            QCOMPARE(QApplication::focusWidget(), target);
            // Only the skill page lies inside the tabs. For every other target, the tab keys must
            // leave focus where it is.
            const bool fromInside = tabs.isAncestorOf(target);
            const int row = attributes.currentIndex().row();
            const int titleChoice = title->currentIndex();

            // Ctrl+Tab and Ctrl+PgDn go forward, Ctrl+Shift+Backtab and Ctrl+PgUp go back. PgUp
            // from page 0 wraps to the last page, and Ctrl+Tab from the last page wraps to 0.
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                int tab;
            } steps[] = {
                {Qt::Key_Tab, Qt::ControlModifier, 1},
                {Qt::Key_PageDown, Qt::ControlModifier, 2},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
                {Qt::Key_PageUp, Qt::ControlModifier, 0},
                {Qt::Key_PageUp, Qt::ControlModifier, Dialog::kSkillPages - 1},
                {Qt::Key_Tab, Qt::ControlModifier, 0},
            };
            for (const auto& step : steps) {
                PressKey(step.key, step.modifiers);
                QCOMPARE(tabs.CurrentIndex(), step.tab);
                QCOMPARE(QApplication::focusWidget(), fromInside ? tabs.GetCurrentWidget() : target);
                QCOMPARE(attributes.currentIndex().row(), row);
                QCOMPARE(title->currentIndex(), titleChoice);
            }
            // The open value box and its typed text must survive every page turn.
            if (focus == QStringLiteral("attribute value box")) {
                QVERIFY(attributes.InPlaceEdit()->isVisible());
                QCOMPARE(attributes.InPlaceEdit()->text(), QStringLiteral("42"));
            }
            d.reject();
        });
        QVERIFY(w.edits.empty());
        QVERIFY(w.Bytes() == before);
    }

    // Ctrl+Tab / Ctrl+PgDn and back walk the seven skill tabs while the focus is among them; digits
    // on the soldier grid's current row reach its value and mark it as a mouse edit does.
    void SkillTabsAndSoldierGridFromTheKeyboard()
    {
        SGeneralWorld w;
        SGeneralRec expected = w.General(11);
        w.Edit({0}, [&](Dialog& d) {
            QVERIFY(Activate(d));
            CTabListCtrl& tabs = Tabs(d);
            // At most 40 Tab presses are tried, so a tab order that never reaches the pages fails
            // instead of looping forever.
            for (int i = 0; i < 40 && !tabs.isAncestorOf(QApplication::focusWidget()); ++i)
                PressKey(Qt::Key_Tab);
            QVERIFY(tabs.isAncestorOf(QApplication::focusWidget()));
            for (int step = 1; step <= Dialog::kSkillPages; ++step) {
                PressKey(Qt::Key_Tab, Qt::ControlModifier);
                // After kSkillPages presses the index has wrapped back to 0.
                QCOMPARE(tabs.CurrentIndex(), step % Dialog::kSkillPages);
            }
            PressKey(Qt::Key_PageUp, Qt::ControlModifier);
            QCOMPARE(tabs.CurrentIndex(), 6);
            PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(tabs.CurrentIndex(), 5);
            PressKey(Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(tabs.CurrentIndex(), 6);
            QVERIFY(tabs.isAncestorOf(QApplication::focusWidget()));

            CListCtrlEx& soldiers = Grid(d, Dialog::IDC_SOLDIER_GRID);
            soldiers.setFocus();
            soldiers.setCurrentIndex(soldiers.model()->index(40, 0));
            // The typed digits open row 40's value box. The first Return commits the value and the
            // second acts as 确定.
            TypeText(QStringLiteral("505"));
            PressKey(Qt::Key_Return);
            PressKey(Qt::Key_Return);
        });
        expected.SetWord(28 + 40, 505);
        QVERIFY(w.General(11).buffer == expected.buffer);
    }

    void OneSkillCheckedForFiveGeneralsSetsThatBitAlone()
    {
        SGeneralWorld w;
        // These are the generals in grid rows 0 to 4.
        const std::vector<int32_t> ids = {11, 12, 13, 1999, 14};
        std::vector<SGeneralRec> before;
        for (int32_t id : ids)
            before.push_back(w.General(id));
        const int skill = 17;
        // The new state is the opposite of general 11's bit. The B.F. magic page writes the
        // bitfield that starts at byte 524.
        const bool newState = !Bit(before[0], 524, skill);
        w.Edit({0, 1, 2, 3, 4}, [&](Dialog& d) {
            CCheckListBox& page = SkillPage(d, kSkillPageBFMagic);
            QCOMPARE(page.objectName(), QStringLiteral("1113"));
            ClickCheck(page, RowOfId(page, skill));
            QCOMPARE(page.IsChecked(RowOfId(page, skill)), newState);
            QCOMPARE(Tabs(d).ChangedPageCode(), 13);
            PressOk(d);
        });
        // Each general ends as its own bytes with only this bit set to `newState`. This holds even
        // for a general whose bit already had that state.
        for (size_t i = 0; i < ids.size(); ++i)
            QVERIFY2(w.General(ids[i]).buffer == WithBit(before[i], 524, skill, newState).buffer,
                     qPrintable(QString("general %1").arg(ids[i])));
    }

    void ACheckClickOrSpaceOnASelectedEntryGivesEverySelectedEntryItsState()
    {
        SGeneralWorld w;
        const SGeneralRec before = w.General(13);
        std::vector<int> skills = {3, 9, 30};
        bool state = false;
        w.Edit({2}, [&](Dialog& d) {
            CCheckListBox& page = SkillPage(d, kSkillPageBFMagic);
            std::vector<int> rows;
            for (int id : skills)
                rows.push_back(RowOfId(page, id));
            // Mixed states to begin with.
            page.SetChecked(rows[0], true);
            page.SetChecked(rows[1], false);
            page.SetChecked(rows[2], true);
            page.clearSelection();
            for (int row : rows)
                page.item(row)->setSelected(true);
            // The clicked entry was unchecked, so every selected entry takes the checked state and
            // the selection stays.
            ClickCheck(page, rows[1]);  // unchecked: all three become checked
            for (int row : rows)
                QVERIFY(page.IsChecked(row));
            QCOMPARE(page.SelectedRows(), rows);

            // NoUpdate moves the current row without changing the selection. Space then acts on
            // all three selected entries.
            page.setCurrentRow(rows[2], QItemSelectionModel::NoUpdate);
            QTest::keyClick(&page, Qt::Key_Space);  // all three become clear again
            for (int row : rows)
                QVERIFY(!page.IsChecked(row));
            // A click on the check of an entry outside the selection: it alone changes and is
            // then the selection.
            const int other = RowOfId(page, 1);
            const bool otherState = page.IsChecked(other);
            ClickCheck(page, other);
            QCOMPARE(page.IsChecked(other), !otherState);
            QCOMPARE(page.SelectedRows(), std::vector<int>{other});
            state = !otherState;
            PressOk(d);
        });
        SGeneralRec expected = before;
        for (int id : skills)
            expected = WithBit(expected, 524, id, false);
        // Entry 1 is the only other change. The three entries are stored cleared, because they
        // ended cleared before 确定.
        expected = WithBit(expected, 524, 1, state);
        QVERIFY(w.General(13).buffer == expected.buffer);
    }

    void TheSoldierPageMarksTheBitOfTheIdAfterAnUnnamedType()
    {
        SGeneralWorld w;
        const SGeneralRec before = w.General(11);
        w.Edit({0}, [&](Dialog& d) {
            CCheckListBox& page = SkillPage(d, kSkillPageSoldier);
            QCOMPARE(page.EntryId(2), 4);  // type 3 has no name and no entry
            ClickCheck(page, 2);
            PressOk(d);
        });
        // The soldier page writes the bitfield that starts at byte 504. Row 2 is type 4, because
        // type 3 is skipped.
        QVERIFY(w.General(11).buffer == WithBit(before, 504, 4, !Bit(before, 504, 4)).buffer);
    }

    void AWeaponReplacesOrAddsAndUndoGivesBackTheBytes()
    {
        SGeneralWorld w;
        const fixtures::Bytes original = w.Bytes();
        const int32_t thingsBefore = w.data.thingTable.count;
        w.Edit({0, 1, 2}, [&](Dialog& d) {
            auto* weapons = Control<QComboBox>(d, Dialog::IDC_WEAPON);
            QCOMPARE(weapons->currentData().toInt(), 10);  // general 11 carries kind 10
            QCOMPARE(Control<QComboBox>(d, Dialog::IDC_TOOL)->currentIndex(), -1);
            // The new weapon is picked for all three generals at once.
            Choose(weapons, weapons->findData(kNewWeapon));
            PressOk(d);
        });
        QCOMPARE(w.edits.size(), size_t{1});
        for (int32_t id : {11, 12, 13}) {
            int32_t kinds[4] = {};
            // Slot 1 of the kinds is the weapon.
            GetEquipmentKinds(w.data.generalTable, id, kinds, &w.names);
            QCOMPARE(kinds[1], kNewWeapon);
        }
        QCOMPARE(w.data.thingTable.count, thingsBefore + 1);  // only general 12 had no weapon
        QCOMPARE(w.General(11).things, (std::array<int32_t, 3>{51, 52, 0}));
        // Reverting the single edit restores the thing table and every general's bytes.
        w.edits[0]->Revert(w.data);
        QCOMPARE(w.data.thingTable.count, thingsBefore);
        QVERIFY(w.Bytes() == original);
    }

    void MeritShowsTruncatedAndStaysUnlessEdited()
    {
        SGeneralWorld w;
        const fixtures::Bytes original = w.Bytes();
        w.Edit({1}, [&](Dialog& d) {
            // Row 11 is 功勋, and general 12's 12.75 is shown truncated.
            QCOMPARE(Grid(d, Dialog::IDC_ATTRIBUTES).ItemText(11, 1), std::string("12"));
            QCOMPARE(Control<QComboBox>(d, Dialog::IDC_SUPER_ATTACK)->currentIndex(), -1);
            // 确定 with nothing touched gives no operation, so the fractional part is kept.
            PressOk(d);
        });
        QVERIFY(w.edits.empty());
        QVERIFY(w.Bytes() == original);
        w.Edit({1}, [&](Dialog& d) {
            TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 11, "30");
            PressOk(d);
        });
        // A typed value is stored as float bits.
        QCOMPARE(std::bit_cast<float>(w.General(12).Word(20)), 30.0f);
    }

    // The box shows the word as the general page does; one that holds what the box cannot take
    // (an older editor wrote 0xFFFFFFFF) stays as it is unless the player types another.
    void ThePortraitShowsAsThePageShowsIt()
    {
        SGeneralWorld w;
        // All bits of word 202 are set, and the grid shows that as -1.
        w.data.generalTable.FindRecord(12).SetWord(202, -1);
        const fixtures::Bytes original = w.Bytes();
        QCOMPARE(w.grid.ItemText(1, 19), std::string("-1"));
        w.Edit({1}, [&](Dialog& d) {
            QCOMPARE(Control<QLineEdit>(d, Dialog::IDC_PORTRAIT)->text(), QStringLiteral("-1"));
            PressOk(d);
        });
        QVERIFY(w.edits.empty());
        QVERIFY(w.Bytes() == original);
    }

    void CancelOrEscapeChangesNothing()
    {
        SGeneralWorld w;
        const fixtures::Bytes original = w.Bytes();
        for (bool escape : {false, true}) {
            w.Edit({0, 1}, [&](Dialog& d) {
                // Each pass changes a value, the sex and a skill check before leaving. None of
                // these may reach the file.
                TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 1, "1");
                QTest::keyClick(Control<QComboBox>(d, Dialog::IDC_SEX), Qt::Key_Down);
                ClickCheck(SkillPage(d, 0), 0);
                if (escape)
                    QTest::keyClick(&d, Qt::Key_Escape);
                else
                    QTest::mouseClick(Control<QPushButton>(d, 2), Qt::LeftButton);
            });
        }
        QVERIFY(w.edits.empty());
        QVERIFY(w.Bytes() == original);
    }

    void OneCustomGeneralHasHisNamesSeveralDoNot()
    {
        SGeneralWorld w(true);
        w.Edit({0}, [&](Dialog& d) {
            auto* fullName = NameEdit(d, Dialog::IDC_FULL_NAME);
            QVERIFY(fullName && fullName->isVisible());
            // For a single general the name boxes show its own texts. The fixture names them 姓名0
            // and 字.
            QCOMPARE(fullName->text(), QStringLiteral("姓名0"));
            QCOMPARE(NameEdit(d, Dialog::IDC_COURTESY_NAME)->text(), QStringLiteral("字"));
            QVERIFY(!Control<QComboBox>(d, Dialog::IDC_WEAPON)->isVisible());
            QCOMPARE(Control<QLabel>(d, Dialog::IDC_MOUNT_LABEL)->text(), QStringLiteral("旗号"));
            fullName->setText(QStringLiteral("赵云"));
            PressOk(d);
        });
        // Index 2 of `texts` is the full name and index 0 the courtesy name. The courtesy name was
        // not touched and keeps its value.
        QCOMPARE(w.General(1).texts[2], Utf8ToGbk("赵云"));
        QCOMPARE(w.General(1).texts[0], Utf8ToGbk("字"));

        const auto texts = w.General(1).texts;
        // Rows 0 and 3 are generals 1 and 4. With two generals there are no name boxes, and the
        // weapon list is shown empty.
        w.Edit({0, 3}, [&](Dialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("赵云等共2名武将"));
            QVERIFY(!NameEdit(d, Dialog::IDC_FULL_NAME));
            QCOMPARE(Control<QComboBox>(d, Dialog::IDC_WEAPON)->count(), 0);
            QVERIFY(Control<QComboBox>(d, Dialog::IDC_WEAPON)->isVisible());
            TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 0, "5");
            PressOk(d);
        });
        QCOMPARE(w.General(1).texts, texts);
        QCOMPARE(w.General(4).Word(0), 5);
    }

    void ANameTooLongForTheFileIsRefusedNotCut()
    {
        SGeneralWorld w(true);
        const fixtures::Bytes original = w.Bytes();
        QString message;
        w.Edit({0}, [&](Dialog& d) {
            auto* fullName = NameEdit(d, Dialog::IDC_FULL_NAME);
            fullName->setText(QString(25, QChar(0x5F20)));  // 25 × 张: 50 bytes
            AnswerNextMessage(message);
            PressOk(d);
            QVERIFY(d.isVisible());
            // Here 50 bytes are refused and 48 are accepted, and the message names 49 and the
            // field.
            QVERIFY(message.contains(QStringLiteral("49")));
            QVERIFY(message.contains(QStringLiteral("姓名")));
            fullName->setText(QString(24, QChar(0x5F20)));  // 48 bytes fit
            PressOk(d);
        });
        QCOMPARE(w.General(1).texts[2], Utf8ToGbk(QString(24, QChar(0x5F20)).toStdString()));
        // The edit that finally went through is the last one kept. Reverting it gives back the
        // bytes as built.
        w.edits.back()->Revert(w.data);
        QVERIFY(w.Bytes() == original);
    }

    void WithTheTraditionalSwitchNamesShowSimplifiedAndAreStoredTraditional()
    {
        SGeneralWorld w(true);
        w.names.traditional = true;
        // The file holds the traditional form, while the box must show the simplified one.
        w.data.generalTable.FindRecord(1).texts[2] = w.names.ToTraditional(Utf8ToGbk("赵云"));
        QString shown;
        w.Edit({0}, [&](Dialog& d) {
            shown = NameEdit(d, Dialog::IDC_FULL_NAME)->text();
            NameEdit(d, Dialog::IDC_FULL_NAME)->setText(QStringLiteral("马超"));
            PressOk(d);
        });
        const std::string stored = w.names.ToTraditional(Utf8ToGbk("马超"));
        QCOMPARE(shown, QStringLiteral("赵云"));
        // This guard makes sure the conversion really differs, so the next comparison proves that
        // the stored form is the traditional one.
        QVERIFY(stored != Utf8ToGbk("马超"));
        QCOMPARE(w.General(1).texts[2], stored);
    }

    // Only a name the player changed is written: the others keep their bytes, which converting
    // them for display and back would change (鍾會 shows as 钟会 and goes back as 鐘會; a GBK name
    // read with 繁体版 on shows '?' where Big5 has no character).
    void NamesThePlayerDidNotTouchKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("fullName");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("newBanner");  // empty: only 武力 is changed
        QTest::newRow("Big5 鍾會, 繁体版 on") << QByteArray("\xC1\xE9\xB7\x7C") << true << QString();
        QTest::newRow("GBK 张三丰, 繁体版 on") << QByteArray("\xD5\xC5\xC8\xFD\xB7\xE1") << true << QString();
        QTest::newRow("Big5 鍾會, 繁体版 off") << QByteArray("\xC1\xE9\xB7\x7C") << false << QString();
        QTest::newRow("only 旗号 changed, 繁体版 on") << QByteArray("\xC1\xE9\xB7\x7C") << true
                                                   << QStringLiteral("钟");
    }

    void NamesThePlayerDidNotTouchKeepTheirBytes()
    {
        QFETCH(QByteArray, fullName);
        QFETCH(bool, traditional);
        QFETCH(QString, newBanner);
        SGeneralWorld w(true);
        w.names.traditional = traditional;
        SGeneralRec expected = w.General(1);
        expected.texts[2] = fullName.toStdString();
        // The raw name bytes go into both the file and the expected record.
        w.data.generalTable.FindRecord(1).texts[2] = expected.texts[2];
        w.Edit({0}, [&](Dialog& d) {
            if (newBanner.isEmpty())
                TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 0, "88");
            else
                NameEdit(d, Dialog::IDC_BANNER)->setText(newBanner);
            PressOk(d);
        });
        QCOMPARE(w.edits.size(), size_t(1));
        if (newBanner.isEmpty())
            expected.SetWord(0, 88);
        else
            expected.texts[1] = CheckNameText(newBanner.toStdString(), traditional).stored;
        QVERIFY(w.General(1).buffer == expected.buffer);
        QCOMPARE(w.General(1).texts, expected.texts);
    }

    // A changed name the file cannot keep is refused with a message that says why and names the
    // character; the dialog stays open and nothing is written.
    void ANameTheFileCannotKeepIsRefused_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("message");
        QTest::newRow("TAB") << int(Dialog::IDC_FULL_NAME) << QStringLiteral("a\tb") << false
                             << QStringLiteral("姓名中有制表符（U+0009）");
        QTest::newRow("line feed") << int(Dialog::IDC_COURTESY_NAME) << QStringLiteral("孔\n明") << false
                                   << QStringLiteral("字中有换行符（U+000A）");
        QTest::newRow("DEL") << int(Dialog::IDC_BANNER) << QStringLiteral("\x7F") << true
                             << QStringLiteral("旗号中有控制字符（U+007F）");
        QTest::newRow("not in GBK") << int(Dialog::IDC_FULL_NAME) << QStringLiteral("张😀") << false
                                    << QStringLiteral("姓名中的字符“😀”（U+1F600）无法保存：文件使用的 GBK 编码");
        QTest::newRow("not in Big5") << int(Dialog::IDC_FULL_NAME) << QStringLiteral("王堃") << true
                                     << QStringLiteral("姓名中的字符“堃”（U+5803）无法保存：文件使用的 Big5 编码");
        QTest::newRow("spaces alone") << int(Dialog::IDC_BANNER) << QStringLiteral("   ") << false
                                      << QStringLiteral("旗号只有空格，看上去是空的");
        QTest::newRow("a full-width space alone")
            << int(Dialog::IDC_COURTESY_NAME) << QStringLiteral("\u3000") << true << QStringLiteral("字只有空格");
    }

    void ANameTheFileCannotKeepIsRefused()
    {
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(bool, traditional);
        QFETCH(QString, message);
        SGeneralWorld w(true);
        w.names.traditional = traditional;
        const fixtures::Bytes original = w.Bytes();
        QString told;
        bool stayedOpen = false;
        w.Edit({0}, [&](Dialog& d) {
            NameEdit(d, edit)->setText(typed);
            // The answer is queued before 确定, so the refusal's message box is closed from inside
            // its own loop.
            AnswerNextMessage(told);
            PressOk(d);
            stayedOpen = d.isVisible();
            QCOMPARE(NameEdit(d, edit)->text(), typed);
            d.reject();
        });
        QVERIFY(stayedOpen);
        QVERIFY2(told.contains(message), qPrintable(told));
        // The offending character is quoted as itself, not as a question mark.
        QVERIFY(!told.contains(QLatin1Char('?')));
        QVERIFY(w.edits.empty());
        QVERIFY(w.Bytes() == original);
    }

    // Every value box takes digits within its field's range: anything else is refused where it is
    // typed, with the range in the message, the dialog left open and nothing written; never cut
    // or clamped. The largest value of each range is taken as it is.
    void EveryValueBoxRefusesWhatItsFieldCannotHold_data()
    {
        QTest::addColumn<int>("box");  // a grid's id, or the portrait box
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("largest");
        QTest::addColumn<int>("word");
        QTest::addColumn<qint64>("stored");
        const int attributes = Dialog::IDC_ATTRIBUTES, soldiers = Dialog::IDC_SOLDIER_GRID;
        const int portrait = Dialog::IDC_PORTRAIT;
        // 99999999999 is past 2147483647, the largest value a signed 32-bit word holds.
        QTest::newRow("武力 past 32 bits") << attributes << 0 << QStringLiteral("99999999999")
                                        << QStringLiteral("武力：99999999999 超出了这一项能保存的范围。请输入 0 到 2147483647 之间的整数。")
                                        << QStringLiteral("2147483647") << 0 << qint64(2147483647);
        // 16777217 is 2^24 + 1, the first integer a float cannot hold exactly. 功勋 therefore tops
        // out at 16777216, stored as float bits in word 20.
        QTest::newRow("功勋 past what a float holds exactly")
            << attributes << 11 << QStringLiteral("16777217") << QStringLiteral("请输入 0 到 16777216 之间的整数")
            << QStringLiteral("16777216") << 20 << qint64(std::bit_cast<int32_t>(16777216.0f));
        // Soldier row 40 is word 68. An emptied box is refused, not read as 0.
        QTest::newRow("兵种经验 emptied") << soldiers << 40 << QString()
                                      << QStringLiteral("没有数值。请输入 0 到 2147483647 之间的整数。")
                                      << QStringLiteral("2147483647") << 68 << qint64(2147483647);
        QTest::newRow("头像 text") << portrait << -1 << QStringLiteral("abc")
                                 << QStringLiteral("头像：“abc”不是数字（只能输入数字）。请输入 0 到 2147483647 之间的整数。")
                                 << QStringLiteral("2147483647") << 202 << qint64(2147483647);
        // The general page shows the word signed: 4294967295 would show there as -1.
        QTest::newRow("头像 past what the page shows") << portrait << -1 << QStringLiteral("4294967295")
                                                   << QStringLiteral("头像：4294967295 超出了这一项能保存的范围。请输入 0 到 2147483647 之间的整数。")
                                                   << QStringLiteral("2147483647") << 202 << qint64(2147483647);
        // The second pass stores 0 here, since an empty box is refused but 0 is in range.
        QTest::newRow("头像 emptied") << portrait << -1 << QString() << QStringLiteral("头像没有数值")
                                    << QStringLiteral("0") << 202 << qint64(0);
    }

    void EveryValueBoxRefusesWhatItsFieldCannotHold()
    {
        QFETCH(int, box);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, largest);
        QFETCH(int, word);
        QFETCH(qint64, stored);
        SGeneralWorld w;
        // Rows 0 and 1 are generals 11 and 12. Every value must reach both.
        const std::vector<SGeneralRec> before = {w.General(11), w.General(12)};
        const fixtures::Bytes original = w.Bytes();
        // Types into the box, leaving a grid's box open as a player who presses 确定 at once.
        std::string shownBefore;
        auto type = [&](Dialog& d, const QString& text) -> QLineEdit* {
            if (box == Dialog::IDC_PORTRAIT) {
                auto* portrait = Control<QLineEdit>(d, Dialog::IDC_PORTRAIT);
                portrait->setText(text);  // as a paste would, past the box's own digit filter
                return portrait;
            }
            CListCtrlEx& grid = Grid(d, box);
            // The grid cell's text is remembered so that a refused value can be shown to leave the
            // cell as it was.
            shownBefore = grid.ItemText(row, 1);
            // The box is opened empty and then filled with setText. As with the portrait, this
            // goes past the digit filter the way a paste would.
            TypeIntoCell(grid, row, QString());
            grid.InPlaceEdit()->setText(text);
            return grid.InPlaceEdit();
        };
        QString told;
        w.Edit({0, 1}, [&](Dialog& d) {
            QLineEdit* edit = type(d, typed);
            AnswerNextMessage(told);
            PressOk(d);
            QVERIFY(d.isVisible());
            QVERIFY(edit->isVisible());
            // The box stays open with the refused text so it can be corrected.
            QCOMPARE(edit->text(), typed);  // kept to be mended, not cut
            if (box != Dialog::IDC_PORTRAIT)
                QCOMPARE(Grid(d, box).ItemText(row, 1), shownBefore);
            d.reject();
        });
        QVERIFY2(told.contains(message), qPrintable(told));
        QVERIFY(w.edits.empty());
        QVERIFY(w.Bytes() == original);

        // The digit filter keeps letters and signs out as they are typed.
        w.Edit({0, 1}, [&](Dialog& d) {
            QLineEdit* edit = type(d, QString());
            // The filter drops "-" and "a", so "-1a2" arrives as "12".
            QTest::keyClicks(edit, QStringLiteral("-1a2"));
            QCOMPARE(edit->text(), QStringLiteral("12"));
            edit->setText(largest);
            PressOk(d);
        });
        // The largest value is stored unchanged in the field's word for every selected general.
        for (const SGeneralRec& general : before)
            QCOMPARE(qint64(w.General(general.id).Word(word)), stored);
    }

    void AddAppendsNumberedGeneralsUpTo99AndUndoes()
    {
        SGeneralWorld w(true);
        const fixtures::Bytes original = w.Bytes();
        QCOMPARE(w.grid.PopupNumber(), 7);
        // 增加 appends general 6, named 未知6, as one recorded operation.
        w.grid.OnCommand(CMD_ADD);
        QCOMPARE(w.grid.GetItemCount(), 6);
        QCOMPARE(w.grid.ItemText(5, 0), std::string("6"));
        QCOMPARE(GbkToUtf8(w.grid.ItemText(5, 1)), std::string("未知6"));
        QCOMPARE(w.edits.size(), size_t{1});
        QCOMPARE(w.edits[0]->Text(), std::string("增加武将"));
        w.edits[0]->Revert(w.data);
        // Revert goes around the sink, so the list is refreshed by hand.
        w.grid.RefreshList();
        QCOMPARE(w.grid.GetItemCount(), 5);
        QVERIFY(w.Bytes() == original);

        SGeneralWorld full(true, 99);
        // At 99 generals, 增加 adds nothing and records no operation.
        full.grid.OnCommand(CMD_ADD);
        QCOMPARE(full.grid.GetItemCount(), 99);
        QVERIFY(full.edits.empty());

        SGeneralWorld save;  // a save has no 增加
        save.grid.OnCommand(CMD_ADD);
        QVERIFY(save.edits.empty());
    }

    void ASelectionOfEveryGeneralOfAFullTableIsEditedWhole()
    {
        SGeneralWorld w;
        // Missing ids from 1 up are added until the table holds kCapacity records. Here IndexOf
        // returns 0 for an id that is not present.
        for (int32_t id = 1; w.data.generalTable.count < SGeneralTable::kCapacity; ++id)
            if (w.data.generalTable.IndexOf(id) == 0)
                fixtures::AddRecord(w.data.generalTable, id);
        w.grid.RefreshList();
        std::vector<int> rows(static_cast<size_t>(w.grid.GetItemCount()));
        std::iota(rows.begin(), rows.end(), 0);
        // kCapacity is 2000 here, so every row of the full table is selected.
        QCOMPARE(rows.size(), size_t{2000});
        QString title;
        w.Edit(rows, [&](Dialog& d) {
            title = d.windowTitle();
            TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 0, "77");
            PressOk(d);
        });
        QVERIFY(title.endsWith(QStringLiteral("等共2000名武将")));
        QCOMPARE(w.edits[0]->Text(), std::string("修改 2000 名武将"));
        int changed = 0;
        for (int i = 1; i <= w.data.generalTable.count; ++i)
            changed += w.data.generalTable.records[static_cast<size_t>(i)].Word(0) == 77;
        QCOMPARE(changed, 1999);  // every general an id reaches: the last id lies past the id map
    }

    void AGridBoundToOtherDataEditsThatDataDirectly()
    {
        // As the import dialog's picking grid: its edits go straight into the file it shows.
        SGeneralWorld w;
        // DirectEdits replaces the recording sink, so operations from the dialog go straight into
        // `w.data`.
        w.grid.SetEditSink(CListCtrlEx::DirectEdits(w.data, w.grid));
        w.Edit({3}, [&](Dialog& d) {
            // Row 3 is general 1999, and attribute row 1 writes word 1.
            TypeIntoCell(Grid(d, Dialog::IDC_ATTRIBUTES), 1, "66");
            PressOk(d);
        });
        QCOMPARE(w.General(1999).Word(1), 66);
        // Column 5 of the grid shows the new value, so the grid was refreshed after the direct
        // edit.
        QCOMPARE(w.grid.ItemText(3, 5), std::string("66"));
    }

    void NothingSelectedOpensNoDialog()
    {
        SGeneralWorld w;
        w.grid.clearSelection();
        bool opened = false;
        QObject::connect(&w.grid, &CGeneralListCtrl::editDialogOpening, [&] { opened = true; });
        // With no selection, 修改 opens no dialog and emits no signal.
        w.grid.EditSelected();
        QVERIFY(!opened);
    }

private:
    // This opens 修改 on row 1 and returns the dialog's title. Rejecting the dialog leaves no
    // operation behind.
    static QString WindowTitleOfOne(SGeneralWorld& w)
    {
        QString title;
        w.Edit({1}, [&](Dialog& d) {
            title = d.windowTitle();
            d.reject();
        });
        return title;
    }

    // Settings written while the tests run go here, and the directory is removed with the test
    // object.
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestListsGeneralEdit)
#include "test_widgets_general_edit.moc"
