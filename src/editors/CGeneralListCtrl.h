#pragma once
// The general page: one row per general, sorted by a header click; popup 3 (武将) for a save,
// 7 (新武将, with 增加) for a custom-general file, as its page logic says after each rebuild.

#include "lists/CListCtrlEx.h"

class CGeneralListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CGeneralListCtrl(QWidget* parent = nullptr);
    void EditSelected() override;
};
