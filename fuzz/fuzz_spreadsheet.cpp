// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tables a spreadsheet saves: the input is read as a CSV file or an .xlsx
// workbook, as 从表格导入修改 and `tarnedit-cli apply` read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pages/TableSheet.h"

namespace {

// The rows a CSV reader gives, fed the text in pieces of `piece` bytes; empty on a fault.
std::vector<STableRow> CsvRows(std::string_view text, size_t piece)
{
    class SKeep : public STableRowSink {
    public:
        bool Row(STableRow&& row) override
        {
            rows.push_back(std::move(row));
            return true;
        }
        std::vector<STableRow> rows;
    } keep;
    SCsvReader reader(keep);
    std::string error;
    for (size_t at = 0; at < text.size(); at += piece)
        if (!reader.Feed(text.substr(at, piece), error))
            return {};
    return reader.Finish(error) ? std::move(keep.rows) : std::vector<STableRow>();
}

bool SameRows(const std::vector<STableRow>& a, const std::vector<STableRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].cells != b[i].cells)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // CSV read in pieces (their size taken from the first byte) gives what it gives read whole.
    if (size > 1 && !(data[1] == 'P' && size > 4 && data[2] == 'K')) {
        const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
        if (!SameRows(CsvRows(text, text.size()), CsvRows(text, static_cast<size_t>(data[0] % 16) + 1)))
            __builtin_trap();
    }
    STableSheet sheet;
    std::string error;
    if (ReadTableSheet(data, size, sheet, error)) {
        // Every row lies below the titles, its cells in column order.
        for (const STableRow& row : sheet.rows) {
            if (row.number <= sheet.titleRow)
                __builtin_trap();
            for (size_t i = 1; i < row.cells.size(); ++i)
                if (row.cells[i - 1].column >= row.cells[i].column)
                    __builtin_trap();
        }
    }
    return 0;
}
