// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 城市修改 (dialog 131): six values of one or many cities in a two-column grid. The caller fills the
// edit copy with the first selected city's values; after 确定 the edit copy holds the six values
// read from the grid and the change record marks (nonzero word) the rows the user changed.

#include <QDialog>

#include "savedata/CityLayout.h"

class CListCtrlEx;

class CCityEditDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 131;
    static constexpr int kGridId = 1002;
    static constexpr int kRowCount = 6;

    explicit CCityEditDialog(QWidget* parent = nullptr);

    SCityRec& EditCopy() { return editCopy_; }
    const SCityRec& EditCopy() const { return editCopy_; }
    const SCityRec& ChangeRecord() const { return changes_; }
    CListCtrlEx& Grid() const { return *grid_; }

    // The block word a grid row shows.
    static int RowWord(int row) { return kCityValueWords[static_cast<size_t>(row)]; }

    // 确定: an in-place edit still open counts first (a refused value keeps the dialog open), then
    // the six rows are read.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the edit copy's values; runs when the dialog is first shown, after the caller filled it.
    void OnInitDialog();
    void OnCellEdited();

    CListCtrlEx* grid_ = nullptr;
    SCityRec editCopy_;
    SCityRec changes_;
    bool initialised_ = false;
};
