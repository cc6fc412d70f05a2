// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 武将修改 (dialog 130): edits one general or many at once. It shows an edit copy of the first
// selected general and records in a change record every value the user touches; on 确定 it
// collects all its controls into the edit copy. The caller then pastes the marked values (the
// change record is the paste mask) onto every selected general, so that what was not touched
// stays each general's own. Every control's objectName is its control id.

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "edits/ApplyGeneralEdits.h"
#include "savedata/SaveData.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class CCheckListBox;
class CListCtrlEx;
class CTabListCtrl;
class SNameTables;

class CGeneralEditDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        IDD = 130,
        IDC_IS_EVENT = 1007,
        IDC_TITLE = 1008,
        IDC_SOLDIER_TYPE = 1009,
        IDC_SUPER_ATTACK = 1010,
        IDC_WEAPON = 1011,
        IDC_MOUNT = 1012,
        IDC_TOOL = 1013,
        IDC_ATTRIBUTES = 1003,
        IDC_SOLDIER_GRID = 1004,
        IDC_SKILL_TABS = 1005,
        IDC_SEX = 1015,
        IDC_PORTRAIT = 1017,
        IDC_MODEL = 1018,
        IDC_EVENT_MODEL = 1019,
        IDC_RACE = 1020,
        IDC_WEAPON_LABEL = 1021,
        IDC_MOUNT_LABEL = 1022,
        IDC_TOOL_LABEL = 1023,
        IDC_FULL_NAME = 1111,  // in place of the weapon combo, single general of a custom-general file
        IDC_BANNER = 1112,
        IDC_COURTESY_NAME = 1113,
    };
    static constexpr int kAttributeRows = 22;
    static constexpr int kSoldierRows = 98;
    static constexpr int kSkillPages = 7;

    // saveData: the file the generals belong to (names, tables, file kind); editCopy: the first
    // selected general as CopyGeneral gives him; equipment: GetEquipmentKinds of that general
    // (unused in a custom-general file); selection: the ids of every selected general, in row
    // order (at least one).
    CGeneralEditDialog(const SSaveData& saveData, const SGeneralRec& editCopy, const std::array<int32_t, 4>& equipment,
                       std::vector<int32_t> selection, QWidget* parent = nullptr);
    ~CGeneralEditDialog() override;

    // After 确定: every control's value. Texts (字, 旗号, 姓名) as typed, GBK, unconverted.
    const SGeneralRec& EditCopy() const { return editCopy_; }
    // Nonzero words, set bits and chosen item kinds (things[0..2]) mark what the user touched.
    const SGeneralRec& Changes() const { return changes_; }
    const std::vector<int32_t>& Selection() const { return selection_; }
    // Whether the dialog edits the names: one general of a custom-general file.
    bool EditsNames() const { return editsNames_; }
    // After 确定: of 字, 旗号, 姓名, those the user changed, as the file will keep them; the others
    // keep their bytes.
    const SChangedTexts& ChangedTexts() const { return changedTexts_; }

    // Commits an open in-place box of either grid; refuses a value outside its field's range, a
    // portrait that is not one, and a changed name the file cannot keep (control characters,
    // characters the code page lacks, more than 49 bytes), each with a message and the dialog
    // left open; then collects the controls and ends with OK.
    void accept() override;

private:
    void BuildControls();
    void BuildGrids();
    void BuildSkillPages();
    void FillCombos();
    void FillItemCombos();
    void CreateNameEdits();
    // The label of name box 0, 1 or 2: 姓名, 旗号, 字.
    static QString NameLabel(int box);
    void LoadEditCopy();
    void SetTitle();
    void ConnectMarking();
    void EnableModelCombos();
    // The portrait typed, when it was changed; false (with a message, the focus on the box) when
    // it is not a portrait number.
    bool CheckPortrait();
    // The changed names' stored forms; false (with a message, the focus on the edit) when one
    // cannot be kept.
    bool CheckNames();
    void CollectControls();

    void OnAttributeEdited();
    void OnSoldierEdited();
    void OnPageCheckChanged();

    void Mark(int word) { changes_.SetWord(word, 1); }
    SNameTables& Tables() const;

    const SSaveData& data_;
    SGeneralRec editCopy_;
    SGeneralRec changes_;
    std::array<int32_t, 4> equipment_{};
    std::vector<int32_t> selection_;
    bool saveFile_ = true;
    bool editsNames_ = false;
    SChangedTexts changedTexts_;
    QString shownPortrait_;
    int32_t portraitValue_ = 0;
    std::array<QString, 3> shownNames_;  // 姓名, 旗号, 字 as the edits showed them
    // Item kind 1..999 -> slot (1..3) and the entry's position in that slot's combo.
    std::vector<std::pair<int, int>> itemPositions_;

    CListCtrlEx* attributes_ = nullptr;
    CListCtrlEx* soldiers_ = nullptr;
    CTabListCtrl* tabs_ = nullptr;
    std::array<CCheckListBox*, kSkillPages> skillPages_{};
    QComboBox* sex_ = nullptr;
    QComboBox* race_ = nullptr;
    QLineEdit* portrait_ = nullptr;
    QCheckBox* isEvent_ = nullptr;
    QComboBox* model_ = nullptr;
    QComboBox* eventModel_ = nullptr;
    QComboBox* title_ = nullptr;
    QComboBox* soldierType_ = nullptr;
    QComboBox* superAttack_ = nullptr;
    std::array<QComboBox*, 3> itemCombos_{};
    std::array<QLabel*, 3> itemLabels_{};
    QGridLayout* middleLayout_ = nullptr;  // title ... tool: label column 0, control column 1
    std::array<QLineEdit*, 3> nameEdits_{};  // 姓名, 旗号, 字
};
