// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CCityListCtrl.h"

#include <memory>
#include <vector>

#include "edits/WriteCityValues.h"
#include "savedata/SaveData.h"
#include "widgets/dialogs/CCityEditDialog.h"

CCityListCtrl::CCityListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Cities), parent) {}

// One dialog edits every selected city. It starts from the first selected city's words in
// kCityValueWords. After 确定, the new values go to all selected cities as a single edit.
void CCityListCtrl::EditSelected()
{
    std::vector<int32_t> cityIds;
    for (const int row : GetSelectedRows())
        cityIds.push_back(GetItemInt(row, 0));
    // With no selection or no bound save, nothing opens.
    if (cityIds.empty() || !BoundData())
        return;

    CCityEditDialog dialog(window());
    const SCityRec& first = BoundData()->cityTable.FindRecord(cityIds.front());
    for (const int word : kCityValueWords)
        dialog.EditCopy().SetWord(word, first.Word(word));

    if (dialog.exec() == QDialog::Accepted) {
        const std::array<int32_t, 6> values = SWriteCityValues::ReadValues(dialog.EditCopy());
        std::array<bool, 6> changed{};
        for (size_t i = 0; i < kCityValueWords.size(); ++i)
            changed[i] = dialog.ChangeRecord().Word(kCityValueWords[i]) != 0;
        // The count is taken here because cityIds is moved into the edit on the next line.
        const size_t count = cityIds.size();
        RunEdit(std::make_unique<SWriteCityValues>(std::move(cityIds), values, changed, CityEditText(count)));
    }
    // The grid is redrawn whether the dialog was accepted or cancelled.
    RedrawAllItems();
}
