// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CNationListCtrl.h"

#include "edits/SetRuler.h"
#include "savedata/Accessors.h"
#include "widgets/dialogs/CNationEditDialog.h"

CNationListCtrl::CNationListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Nations), parent) {}

void CNationListCtrl::EditSelected()
{
    const std::vector<int> selected = GetSelectedRows();
    const SSaveData* saveData = BoundData();
    if (selected.empty() || !saveData)
        return;
    // Only the first selected nation is edited.
    const int32_t nationId = GetItemInt(selected.front(), 0);

    // Every general serving in the nation's teams: its cities' teams, then its army corps'.
    std::vector<int32_t> members;
    CollectTeamMembers(*saveData, nationId, OWNER_NATION, &members);

    CNationEditDialog dialog(*saveData, window());
    dialog.SetMembers(members);
    dialog.SetCurrentRuler(GetRulerOf(*saveData, nationId, OWNER_NATION));
    dialog.SetNation(nationId);
    if (dialog.DoModal() == QDialog::Accepted)
        if (auto edit = SSetRuler::FromChoice(nationId, members, dialog.RulerIndex()))
            RunEdit(std::move(edit));
    RedrawAllItems();
}
