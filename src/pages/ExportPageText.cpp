// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "pages/PageLogic.h"

// The shown rows in their current order; each cell followed by a TAB, CR LF after each row, no header.
// The file is written in text mode, so a line feed inside a cell also reaches it as CR LF.
std::string ExportPageText(SPageLogic& page)
{
    std::string text;
    const int rows = page.ShownCount();
    const int columns = page.ColumnCount();
    for (int shown = 0; shown < rows; ++shown) {
        const int r = page.PageRow(shown);
        for (int c = 0; c < columns; ++c) {
            for (char byte : page.CellText(r, c)) {
                if (byte == '\n')
                    text += '\r';
                text += byte;
            }
            text += '\t';
        }
        text += "\r\n";
    }
    return text;
}
