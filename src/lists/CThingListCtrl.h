#pragma once
// The item page: one row per named item kind with the count of that kind in one nation's
// treasury; popup 6 (物品). The nation edit dialog gives it its nation and edits the count
// column in place; the main window's page is given no nation and shows no rows.

#include "lists/CListCtrlEx.h"

#include <cstdint>

class CThingListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CThingListCtrl(QWidget* parent = nullptr);

    // The nation whose treasury the rows count; set before BuildItemList.
    void SetNation(int32_t nationId);
    // Shows the existing row list's length; does not rebuild (hosts call BuildItemList first).
    void RefreshList() override;
};
