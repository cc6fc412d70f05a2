// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CGeneralListCtrl.h"

#include <array>

#include "edits/AddGeneral.h"
#include "edits/ApplyGeneralEdits.h"
#include "savedata/Accessors.h"
#include "widgets/controls/GridCommands.h"
#include "widgets/dialogs/CGeneralEditDialog.h"

CGeneralListCtrl::CGeneralListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Generals), parent) {}

void CGeneralListCtrl::EditSelected()
{
    const SSaveData* saveData = BoundData();
    if (!saveData)
        return;
    // Every selected general, however many: ids read back from column 0, in row order.
    std::vector<int32_t> selection;
    for (const int row : GetSelectedRows())
        selection.push_back(GetItemInt(row, 0));
    if (selection.empty())
        return;

    // The dialog edits a copy of the first selected general, so the save is untouched until
    // RunEdit applies the result.
    SGeneralRec editCopy;
    CopyGeneral(editCopy, saveData->generalTable.FindRecord(selection.front()));
    std::array<int32_t, 4> equipment{};
    GetEquipmentKinds(saveData->generalTable, selection.front(), equipment.data(), saveData->context.nameTables);

    CGeneralEditDialog dialog(*saveData, editCopy, equipment, selection, window());
    // This is emitted before exec() blocks, so connected slots can reach the dialog while it runs.
    emit editDialogOpening(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        RunEdit(std::make_unique<SApplyGeneralEdits>(dialog.Changes(), dialog.EditCopy(), selection,
                                                     dialog.ChangedTexts()));
    RedrawAllItems();
}

// CMD_ADD runs AddGeneral first; every command, CMD_ADD included, is then passed on to the base
// class.
void CGeneralListCtrl::OnCommand(int commandId)
{
    if (commandId == CMD_ADD)
        AddGeneral();
    CListCtrlEx::OnCommand(commandId);
}

// Adding needs bound data, a custom-general file and a count still below
// SAddGeneral::kMaxGenerals.
bool CGeneralListCtrl::CanAddGeneral() const
{
    const SSaveData* saveData = BoundData();
    return saveData && saveData->context.fileKind == FILE_KIND_GENERALS &&
           saveData->generalTable.count < SAddGeneral::kMaxGenerals;
}

void CGeneralListCtrl::AddGeneral()
{
    // Nothing is shown if adding is not allowed or the edit reports failure.
    if (!CanAddGeneral() || !RunEdit(std::make_unique<SAddGeneral>()))
        return;
    const SGeneralTable& generals = BoundData()->generalTable;
    // Once the edit has run, the record at index count is taken as the new general, and
    // ShowRecords selects its row and scrolls to it.
    ShowRecords({generals.records[static_cast<size_t>(generals.count)].id});
}
