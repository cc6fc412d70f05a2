// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picker of the general import (dialog 137): the generals of another file in a full general
// grid (1024) without the 君主 column, sortable, whose 修改 edits those generals in the other
// file's data only. 确定 (1) returns the ids of the selected rows in row order; 取消 (2) nothing.

#include <QDialog>
#include <cstdint>
#include <vector>

class CGeneralListCtrl;
struct SSaveData;

class CInputGeneralDialog : public QDialog {
    Q_OBJECT
public:
    enum : int { kDialogId = 137, kGridId = 1024, kRulerColumn = 2 };

    // `source` is the other file's data; it must outlive the dialog.
    explicit CInputGeneralDialog(SSaveData& source, QWidget* parent = nullptr);

    CGeneralListCtrl& Grid() const { return *grid_; }
    // After 确定: the general ids of the selected rows in row order (empty for no selection);
    // empty after 取消.
    const std::vector<int32_t>& Result() const { return result_; }

    void accept() override;

private:
    CGeneralListCtrl* grid_ = nullptr;
    std::vector<int32_t> result_;
};
