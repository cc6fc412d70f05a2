// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CTeamListCtrl.h"

#include <algorithm>

#include "edits/ChangeTeamMembers.h"
#include "widgets/dialogs/CTeamEditDialog.h"

CTeamListCtrl::CTeamListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Teams), parent) {}

// The dialog works on TeamEditCopy(team). After 确定, its member list becomes one SChangeTeamMembers
// edit for the team's id. The grid is redrawn either way.
void CTeamListCtrl::EditSelected()
{
    const std::vector<int> selected = GetSelectedRows();
    const SSaveData* saveData = BoundData();
    if (selected.empty() || !saveData)
        return;
    // Only the first selected team is edited.
    const STeamRec& team = saveData->teamTable.FindRecord(GetItemInt(selected.front(), 0));

    CTeamEditDialog dialog(*saveData, window());
    dialog.Team() = TeamEditCopy(team);
    if (dialog.DoModal() == QDialog::Accepted)
        RunEdit(std::make_unique<SChangeTeamMembers>(team.id, dialog.Members()));
    RedrawAllItems();
}
