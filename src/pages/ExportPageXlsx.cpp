// SPDX-License-Identifier: GPL-3.0-or-later
// A page as an .xlsx workbook, written by libxlsxwriter: one sheet named after the page, the
// title row frozen, numbers as numbers and names as text, each column as wide as its widest cell.

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>

#include "pages/PageLogic.h"
#include "savedata/FileIO.h"
#include "tables/NameTables.h"

namespace {

// Columns are measured in characters of the default font; a CJK character takes two.
double DisplayWidth(std::string_view utf8)
{
    double width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

// The cell as a whole number, when it is one ("-12"; not "未知3", not "").
bool WholeNumber(std::string_view text, int64_t& value)
{
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && code == std::errc() && end == text.data() + text.size();
}

bool WriteWorkbook(SPageLogic& page, const std::string& sheetName, const std::string& path)
{
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
    lxw_format* titleFormat = workbook_add_format(workbook);
    format_set_bold(titleFormat);
    if (!sheet) {
        workbook_close(workbook);
        return false;
    }

    const int columns = page.ColumnCount();
    std::vector<double> widths(static_cast<size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        const std::string& title = page.Columns()[static_cast<size_t>(c)].title;
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), title.c_str(), titleFormat);
        widths[static_cast<size_t>(c)] = DisplayWidth(title);
    }
    const int rows = page.ShownCount();
    for (int shown = 0; shown < rows; ++shown) {
        const int r = page.PageRow(shown);
        const auto row = static_cast<lxw_row_t>(shown + 1);
        for (int c = 0; c < columns; ++c) {
            const std::string text = GbkToUtf8(page.CellText(r, c));
            const auto column = static_cast<lxw_col_t>(c);
            int64_t number = 0;
            if (text.empty())
                continue;
            if (page.ColumnSource(c).number && WholeNumber(text, number))
                worksheet_write_number(sheet, row, column, static_cast<double>(number), nullptr);
            else
                worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], DisplayWidth(text));
        }
    }
    for (int c = 0; c < columns; ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::clamp(widths[static_cast<size_t>(c)] + 2, 6.0, 60.0), nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    return workbook_close(workbook) == LXW_NO_ERROR;
}

}  // namespace

bool ExportPageXlsx(SPageLogic& page, const std::string& sheetName, std::string& bytes, std::string* error)
{
    return ProduceThroughScratchFile([&](const std::string& path) { return WriteWorkbook(page, sheetName, path); },
                                     bytes, error);
}
