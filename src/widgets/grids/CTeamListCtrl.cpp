#include "widgets/grids/CTeamListCtrl.h"

#include <algorithm>

#include "edits/ChangeTeamMembers.h"
#include "widgets/dialogs/CTeamEditDialog.h"

CTeamListCtrl::CTeamListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Teams), parent) {}

void CTeamListCtrl::EditSelected()
{
    const std::vector<int> selected = GetSelectedRows();
    SSaveData* saveData = BoundData();
    if (selected.empty() || !saveData)
        return;
    // Only the first selected team is edited.
    const STeamRec& team = saveData->teamTable.FindRecord(GetItemInt(selected.front(), 0));

    CTeamEditDialog dialog(*saveData, window());
    STeamRec& copy = dialog.Team();
    copy.id = team.id;
    std::copy_n(team.data, 14 * 4, copy.data);
    copy.memberCount = team.memberCount;
    copy.members = team.members;
    if (dialog.DoModal() == QDialog::Accepted)
        RunEdit(std::make_unique<SChangeTeamMembers>(team.id, dialog.Members()));
    RedrawAllItems();
}
