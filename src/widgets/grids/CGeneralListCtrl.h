// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general page: one row per general, sorted by a header click; popup 3 (武将) for a save,
// 7 (新武将, with 增加) for a custom-general file, as its page logic says after each rebuild.
// 修改 opens the general edit dialog on every selected general; the result, like 增加, is one
// edit of the data the grid is bound to.

#include "widgets/controls/CListCtrlEx.h"

class CGeneralEditDialog;

class CGeneralListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CGeneralListCtrl(QWidget* parent = nullptr);
    void EditSelected() override;
    void OnCommand(int commandId) override;
    // 增加: a blank general appended to a custom-general file (up to 99), selected and scrolled
    // into view.
    void AddGeneral();
    bool CanAddGeneral() const;

signals:
    // The edit dialog is about to run modally (tests and the benchmark reach it here).
    void editDialogOpening(CGeneralEditDialog* dialog);
};
