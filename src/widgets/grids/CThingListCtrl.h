// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item page: one row per named item kind with the count of that kind in one nation's
// treasury; popup 6 (物品). The nation edit dialog gives it the nation being edited; on the main
// window the nation chooser above the page does. The counts are shown, never edited: no edit box
// opens over the grid, and its tooltip says so.

#include "widgets/controls/CListCtrlEx.h"

#include <cstdint>
#include <optional>

class CThingListCtrl : public CListCtrlEx {
    Q_OBJECT

public:
    explicit CThingListCtrl(QWidget* parent = nullptr);

    // The nation whose treasury the rows count (none: no rows); set before BuildItemList.
    void SetNation(std::optional<int32_t> nationId);
    // Shows the existing row list's length; does not rebuild (hosts call BuildItemList first).
    void RefreshList() override;

protected:
    // A click opens no edit box.
    void OnClick(int, int, Qt::KeyboardModifiers) override {}
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
};
