// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team edit dialog (134): the team's members (1011) and the generals free to join (1012); a
// double-click, or 加入 / 移出 for the selected entry, moves a general from one list to the
// other, never leaving the team empty or giving it a sixth member. Labels over the lists count
// their entries. It only collects the new member list; the team page turns it into an edit.

#include <QDialog>

#include <cstdint>
#include <vector>

#include "savedata/SaveData.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class CTeamEditDialog : public QDialog {
    Q_OBJECT

public:
    enum { IDD = 134, IDC_MEMBERS = 1011, IDC_CANDIDATES = 1012 };

    explicit CTeamEditDialog(const SSaveData& saveData, QWidget* parent = nullptr);

    // The team copy: the caller fills its id, member count, members and first 14 block words
    // before DoModal; after 确定 its members are the member list's, in list order.
    STeamRec& Team() { return team_; }
    // The member list after 确定.
    std::vector<int32_t> Members() const;

    // Fills the lists, then runs the dialog modally: QDialog::Accepted (确定) or Rejected.
    int DoModal();

    QListWidget* MemberList() const { return members_; }
    QListWidget* CandidateList() const { return candidates_; }
    QPushButton* JoinButton() const { return join_; }
    QPushButton* LeaveButton() const { return leave_; }

    void accept() override;

private:
    void OnInitDialog();
    // Moves a member out of the team or a candidate into it, within 1 to 5 members.
    void MoveOut(QListWidgetItem* item);
    void MoveIn(QListWidgetItem* item);
    void AddEntry(QListWidget& list, int32_t generalId);
    // The entry goes to the end of `to` and becomes its current one; `from` keeps one at its place.
    static void MoveEntry(QListWidget& from, QListWidgetItem* item, QListWidget& to);
    // The counts over the lists, and whether 加入 and 移出 can run (and if not, why).
    void UpdateState();

    const SSaveData& data_;
    STeamRec team_;
    QListWidget* members_ = nullptr;
    QListWidget* candidates_ = nullptr;
    QLabel* membersLabel_ = nullptr;
    QLabel* candidatesLabel_ = nullptr;
    QPushButton* join_ = nullptr;
    QPushButton* leave_ = nullptr;
};
