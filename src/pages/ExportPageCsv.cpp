// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>

#include "pages/PageLogic.h"
#include "pages/SpreadsheetCell.h"
#include "tables/NameTables.h"

namespace {

// One field: guarded against formulas, then by RFC 4180 quoted when it holds a comma, a quote or
// a line break, quotes doubled.
void AppendCsvField(std::string& csv, std::string_view text)
{
    const std::string field = GuardSpreadsheetCell(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        csv += field;
        return;
    }
    csv += '"';
    for (char c : field) {
        if (c == '"')
            csv += '"';
        csv += c;
    }
    csv += '"';
}

void AppendCsvRow(std::string& csv, int columns, auto cellOf)
{
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            csv += ',';
        AppendCsvField(csv, cellOf(c));
    }
    csv += "\r\n";
}

}  // namespace

std::string ExportPageCsv(SPageLogic& page)
{
    std::string csv = "\xEF\xBB\xBF";  // byte-order mark: spreadsheets then read UTF-8
    const int columns = page.ColumnCount();
    AppendCsvRow(csv, columns, [&](int c) { return page.Columns()[static_cast<size_t>(c)].title; });
    const int rows = page.ShownCount();
    for (int shown = 0; shown < rows; ++shown) {
        const int r = page.PageRow(shown);
        AppendCsvRow(csv, columns, [&](int c) { return GbkToUtf8(page.CellText(r, c)); });
    }
    return csv;
}
