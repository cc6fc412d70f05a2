// libFuzzer target for the tables a spreadsheet saves: the input is read as a CSV file or an .xlsx
// workbook, as 从表格导入修改 and `tarnedit-cli apply` read it.

#include <cstdint>
#include <string>

#include "pages/TableSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
