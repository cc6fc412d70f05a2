// CSV as spreadsheets save it: UTF-8 (a byte-order mark is skipped), fields separated by commas,
// semicolons or TABs (whichever the first row holds most of), quoted by RFC 4180 where they hold
// a separator, a quote or a line break, rows ended by CR LF, LF or CR.

#include <algorithm>
#include <string>

#include "pages/TableSheet.h"

namespace {

// Spreadsheets stop at this many columns; a wider row is no table of theirs.
constexpr int kMaxColumns = 16384;

// The offset of the first byte that is not part of well-formed UTF-8, or npos.
size_t FirstInvalidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07;
        } else {
            return i;
        }
        if (i + length > text.size())
            return i;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            point = (point << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

// The separator the first row uses most: comma, semicolon or TAB (comma when it holds none).
char DetectSeparator(std::string_view text)
{
    size_t counts[3] = {0, 0, 0};
    const char separators[3] = {',', ';', '\t'};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (int k = 0; k < 3; ++k)
                counts[k] += c == separators[k] ? 1 : 0;
    }
    const size_t most = static_cast<size_t>(std::max_element(counts, counts + 3) - counts);
    return counts[most] > 0 ? separators[most] : ',';
}

}  // namespace

bool ReadCsvRows(std::string_view text, std::vector<STableRow>& rows, std::string& error)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (const size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
        error = "表格不是 UTF-8 编码（在第 " + std::to_string(bad + 1) +
                " 字节处）。请在电子表格中另存为“CSV UTF-8”，或另存为 .xlsx 工作簿。";
        return false;
    }
    const char separator = DetectSeparator(text);

    STableRow row{1, {}};
    std::string field;
    int column = 0;
    auto endField = [&] {
        if (!field.empty())
            row.cells.emplace_back(column, std::move(field));
        field.clear();
        ++column;
    };
    auto endRow = [&] {
        endField();
        const int next = row.number + 1;
        if (!row.cells.empty())
            rows.push_back(std::move(row));
        row = STableRow{next, {}};
        column = 0;
    };

    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' && field.empty()) {
            // A quoted field: up to the quote that is not doubled; what follows it up to the next
            // separator is kept as it stands.
            const int startRow = row.number;
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    error = "第 " + std::to_string(startRow) + " 行有一个引号没有结束。";
                    return false;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (c == separator) {
            endField();
            if (column >= kMaxColumns) {
                error = "第 " + std::to_string(row.number) + " 行超过 " + std::to_string(kMaxColumns) + " 列。";
                return false;
            }
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else {
            field += c;
            ++i;
        }
    }
    endRow();
    return true;
}
