// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ids shared by the grids, the tab container and their hosts.

// Notifications a grid or tab container sends to its host (as Qt signals carrying these codes).
constexpr int CELL_EDITED = 1026;         // an in-place edit changed a cell
constexpr int PAGE_CHECK_CHANGED = 1027;  // a check-list page of the tab container changed a check

// Commands of the grids' context menu 132.
constexpr int CMD_MODIFY = 32772;  // 修改
constexpr int CMD_ADD = 32787;     // 增加 (the 新武将 popup only)

// Control id (objectName) of the in-place edit box.
constexpr int IDC_INPLACE_EDIT = 1111;
