#include "pages/TableSheet.h"

#include <charconv>
#include <cmath>

namespace {

bool IsWorkbook(const uint8_t* bytes, size_t size)
{
    return size >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

}  // namespace

std::string NumberText(double value)
{
    char buffer[32];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value));
        return std::string(buffer, result.ptr);
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ReadTableSheet(const uint8_t* bytes, size_t size, STableSheet& sheet, std::string& error)
{
    sheet = STableSheet();
    std::vector<STableRow> rows;
    const bool read = IsWorkbook(bytes, size)
                          ? ReadWorkbookRows(bytes, size, sheet.name, rows, error)
                          : ReadCsvRows(std::string_view(reinterpret_cast<const char*>(bytes), size), rows, error);
    if (!read)
        return false;
    if (rows.empty()) {
        error = "表格是空的，没有列标题。";
        return false;
    }
    sheet.titleRow = rows.front().number;
    for (auto& [column, text] : rows.front().cells) {
        if (static_cast<size_t>(column) >= sheet.titles.size())
            sheet.titles.resize(static_cast<size_t>(column) + 1);
        sheet.titles[static_cast<size_t>(column)] = std::move(text);
    }
    sheet.rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
    return true;
}
