// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selected rows of a grid as the text a spreadsheet, a forum post or a chat window pastes as a
// table: the column titles as the header shows them, then one line per selected row in row order,
// the cells as shown, separated by TAB. A cell a spreadsheet would take for a formula gets the
// apostrophe the exports give it; a cell holding a TAB, a line break or a leading quote is quoted
// as spreadsheets quote such cells.

#include <QString>

class CListCtrlEx;

QString SelectedRowsText(const CListCtrlEx& grid);
