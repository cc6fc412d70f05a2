// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nation edit dialog (135): the ruler (君主) chosen from the generals serving in the nation's
// teams, and the nation's treasury in an item grid, read-only. It only collects the choice; the
// nation page turns it into an edit.

#include <QDialog>

#include <cstdint>
#include <utility>
#include <vector>

class QComboBox;
class CThingListCtrl;
struct SSaveData;

class CNationEditDialog : public QDialog {
    Q_OBJECT

public:
    enum { IDD = 135, IDC_RULER = 1008, IDC_ITEMS = 1024 };

    explicit CNationEditDialog(const SSaveData& saveData, QWidget* parent = nullptr);

    // Inputs, set before DoModal: the generals offered (in order), the nation's ruler and the
    // nation whose treasury the grid shows (it also names the dialog).
    void SetMembers(std::vector<int32_t> members) { members_ = std::move(members); }
    void SetCurrentRuler(int32_t ruler) { currentRuler_ = ruler; }
    void SetNation(int32_t nationId) { nationId_ = nationId; }

    // Fills the controls, then runs the dialog modally: QDialog::Accepted (确定) or Rejected.
    int DoModal();
    // After 确定: the chosen position in the ruler list (and in the members), -1 for none.
    int RulerIndex() const { return rulerIndex_; }

    QComboBox* RulerCombo() const { return rulerCombo_; }
    CThingListCtrl* ItemGrid() const { return itemGrid_; }

    void accept() override;

private:
    void OnInitDialog();

    const SSaveData& data_;
    std::vector<int32_t> members_;
    int32_t currentRuler_ = 0;
    int32_t nationId_ = 0;
    int rulerIndex_ = -1;
    QComboBox* rulerCombo_ = nullptr;
    CThingListCtrl* itemGrid_ = nullptr;
};
