#include "widgets/grids/CTeamListCtrl.h"

#include <algorithm>

#include "edits/ChangeTeamMembers.h"
#include "widgets/dialogs/CTeamEditDialog.h"

CTeamListCtrl::CTeamListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Teams), parent) {}

void CTeamListCtrl::EditSelected()
{
    const std::vector<int> selected = GetSelectedRows();
    const SSaveData* data = BoundData();
    if (selected.empty() || !data)
        return;
    // Only the first selected team is edited.
    const STeamRec& team = data->teamTable.FindRecord(GetItemInt(selected.front(), 0));

    CTeamEditDialog dialog(*data, window());
    dialog.Team() = TeamEditCopy(team);
    if (dialog.DoModal() == QDialog::Accepted)
        RunEdit(std::make_unique<SChangeTeamMembers>(team.id, dialog.Members()));
    RedrawAllItems();
}
