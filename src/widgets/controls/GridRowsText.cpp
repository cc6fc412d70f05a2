// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/GridRowsText.h"

#include "pages/SpreadsheetCell.h"
#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/GbkString.h"

namespace {

void AppendCell(QString& text, const QString& cell)
{
    // Quoting is decided on the guarded text, after any apostrophe is added. A guarded cell with
    // no TAB, line break or leading quote goes in unchanged.
    const QString guarded = QString::fromStdString(GuardSpreadsheetCell(cell.toStdString()));
    if (!guarded.contains(QLatin1Char('\t')) && !guarded.contains(QLatin1Char('\n')) &&
        !guarded.contains(QLatin1Char('\r')) && !guarded.startsWith(QLatin1Char('"'))) {
        text += guarded;
        return;
    }
    // Quoted form: the cell between double quotes with each inner quote doubled. For example, a
    // TAB "b" becomes "a TAB ""b""" with the outer quotes added.
    text += QLatin1Char('"');
    for (const QChar c : guarded) {
        if (c == QLatin1Char('"'))
            text += QLatin1Char('"');
        text += c;
    }
    text += QLatin1Char('"');
}

// Writes one line: cellOf(c) for each column, a TAB between cells, and a newline after the last.
// With zero columns the line is only the newline.
void AppendLine(QString& text, int columns, auto cellOf)
{
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            text += QLatin1Char('\t');
        AppendCell(text, cellOf(c));
    }
    text += QLatin1Char('\n');
}

}  // namespace

QString SelectedRowsText(const CListCtrlEx& grid)
{
    const int columns = grid.GetColumnCount();
    QString text;
    // The header line always comes first, even with no selected rows, so the text always ends with
    // at least one newline.
    AppendLine(text, columns, [&](int c) { return grid.ColumnTitle(c); });
    for (const int row : grid.GetSelectedRows())
        AppendLine(text, columns, [&](int c) { return FromGbk(grid.ItemText(row, c)); });
    return text;
}
