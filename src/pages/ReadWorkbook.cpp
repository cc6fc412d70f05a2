// SPDX-License-Identifier: GPL-3.0-or-later
// The first sheet of an .xlsx workbook, read with minizip (the zip container, from memory) and
// pugixml (its XML parts): the workbook's sheet list and relationships lead to the sheet, whose
// cells are numbers, shared strings, inline strings or formula results. A number shown as a date
// (its style's number format says so), a truth value and an error are told apart from numbers, so
// that none of them is taken for the number it is stored as.

#include <unzip.h>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "pages/TableSheet.h"
#include "savedata/UiText.h"

namespace {

// No part of a workbook a player saves comes near this; a larger one is refused, not unpacked.
constexpr uint64_t kMaxPartBytes = uint64_t{kMaxWorkbookMegabytes} << 20;

// minizip reads the workbook from memory through these.
struct SMemoryStream {
    const uint8_t* bytes;
    uint64_t size;
    uint64_t position = 0;
};

voidpf OpenStream(voidpf opaque, const void*, int) { return opaque; }

uLong ReadStream(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto& memory = *static_cast<SMemoryStream*>(stream);
    const uint64_t n = std::min<uint64_t>(size, memory.size - std::min(memory.position, memory.size));
    std::memcpy(buffer, memory.bytes + memory.position, static_cast<size_t>(n));
    memory.position += n;
    return static_cast<uLong>(n);
}

uLong WriteStream(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T TellStream(voidpf, voidpf stream) { return static_cast<SMemoryStream*>(stream)->position; }

long SeekStream(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto& memory = *static_cast<SMemoryStream*>(stream);
    uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = memory.position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = memory.size;
    if (offset > memory.size || base > memory.size - offset)
        return -1;
    memory.position = base + offset;
    return 0;
}

int CloseStream(voidpf, voidpf) { return 0; }
int StreamError(voidpf, voidpf) { return 0; }

struct SZipCloser {
    void operator()(unzFile zip) const { unzClose(zip); }
};
using SZip = std::unique_ptr<void, SZipCloser>;

enum class EPartRead { Read, Missing, TooLarge, Damaged };

// One part of the package, whole.
EPartRead ReadPart(unzFile zip, const std::string& name, std::string& content)
{
    if (unzLocateFile(zip, name.c_str(), 2) != UNZ_OK)  // 2: names compared without regard to case
        return EPartRead::Missing;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return EPartRead::Damaged;
    if (info.uncompressed_size > kMaxPartBytes)
        return EPartRead::TooLarge;
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return EPartRead::Damaged;
    content.clear();
    content.reserve(static_cast<size_t>(info.uncompressed_size));
    char buffer[1 << 16];
    int got = 0;
    while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0 && content.size() <= kMaxPartBytes)
        content.append(buffer, static_cast<size_t>(got));
    // Closing checks the CRC of everything read.
    const bool intact = unzCloseCurrentFile(zip) == UNZ_OK;
    if (content.size() > kMaxPartBytes)
        return EPartRead::TooLarge;  // the size in the directory was a lie
    return intact && got == 0 ? EPartRead::Read : EPartRead::Damaged;
}

bool ParseXml(const std::string& content, pugi::xml_document& document)
{
    // Whitespace-only text is kept where it is a cell's whole text (a cell of spaces).
    return document.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// Element names without their namespace prefix ("x:row" is a row).
std::string_view LocalName(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

template <class Visit>
void ForChildren(const pugi::xml_node& node, std::string_view name, Visit visit)
{
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element && LocalName(child) == name)
            visit(child);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name)
{
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element && LocalName(child) == name)
            return child;
    return {};
}

// "r:id", whatever the relationships namespace's prefix is.
const char* RelationshipId(const pugi::xml_node& node)
{
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.size() > 3 && name.ends_with(":id"))
            return attribute.value();
    }
    return "";
}

// Characters a workbook cannot hold are written as _xHHHH_ (and "_x" itself as _x005F_).
std::string DecodeEscapes(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned code = 0;
        if (text[i] == '_' && i + 7 <= text.size() && text[i + 1] == 'x' && text[i + 6] == '_' &&
            std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16).ptr == text.data() + i + 6) {
            // Only the code units that the escape is used for: controls and the underscore.
            if (code < 0x80) {
                decoded += static_cast<char>(code);
                i += 7;
                continue;
            }
        }
        decoded += text[i++];
    }
    return decoded;
}

// The text of a shared or inline string: its <t>, or the <t> of each of its runs (phonetic
// readings left out).
std::string StringItemText(const pugi::xml_node& item)
{
    std::string text;
    for (const pugi::xml_node& part : item.children()) {
        if (LocalName(part) == "t")
            text += part.text().get();
        else if (LocalName(part) == "r")
            text += Child(part, "t").text().get();
    }
    return DecodeEscapes(text);
}

// Where a relationship's target lies in the package, seen from the part in `folder`.
std::string PartPath(const std::string& folder, std::string_view target)
{
    if (target.starts_with("/"))
        return std::string(target.substr(1));
    return folder + std::string(target);
}

// "AB12" -> column 27 (from 0 here: 27), row 12. False for anything else or beyond the sheet's limits.
bool ParseCellReference(std::string_view reference, int& column, int& row)
{
    size_t i = 0;
    int64_t letters = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && letters <= kMaxColumns)
        letters = letters * 26 + (reference[i++] - 'A' + 1);
    int value = 0;
    const auto [end, code] = std::from_chars(reference.data() + i, reference.data() + reference.size(), value);
    if (letters < 1 || letters > kMaxColumns || code != std::errc() || end != reference.data() + reference.size() ||
        value < 1 || value > kMaxRows)
        return false;
    column = static_cast<int>(letters - 1);
    row = value;
    return true;
}

// Whether a number format shows a date or a time: one of the built-in formats that do (those of
// East Asian locales among them), or a format code with a date or time part (y m d h s) outside
// its quoted text, escaped characters and [colour] or [$-locale] brackets.
bool IsDateFormat(int id, std::string_view code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const size_t close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown (or used as padding), not read
        } else if (c == '[') {
            const size_t close = code.find(']', i + 1);
            const std::string_view inside = code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // [h], [mm], [ss]: elapsed time.
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                return true;
            i = close == std::string_view::npos ? code.size() : close;
        } else if (std::string_view("yYmMdDhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The styles of a workbook: for each cell style (a cell's "s"), whether it shows a date.
std::vector<bool> DateStyles(const pugi::xml_document& styles)
{
    const pugi::xml_node sheet = Child(styles, "styleSheet");
    std::map<int, std::string> codes;
    ForChildren(Child(sheet, "numFmts"), "numFmt", [&](const pugi::xml_node& format) {
        codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").value();
    });
    std::vector<bool> dates;
    ForChildren(Child(sheet, "cellXfs"), "xf", [&](const pugi::xml_node& style) {
        const int id = style.attribute("numFmtId").as_int();
        const auto code = codes.find(id);
        dates.push_back(IsDateFormat(id, code == codes.end() ? std::string_view() : std::string_view(code->second)));
    });
    return dates;
}

// A date as a player reads it: "2024-01-01", with the time when it has one ("2024-01-01 12:30:00").
// `serial`: days since the workbook's epoch (1899-12-30, or 1904-01-01 in the 1904 system).
std::string DateText(double serial, bool system1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)  // beyond 9999-12-31
        return NumberText(serial);
    const auto whole = static_cast<int64_t>(serial);
    // Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm, backwards).
    int64_t days = whole + (system1904 ? -24107 : -25569);
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    const auto seconds = static_cast<int64_t>(std::llround((serial - static_cast<double>(whole)) * 86400.0));
    if (seconds > 0 && seconds < 86400)
        std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(year),
                      static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year),
                      static_cast<long long>(month), static_cast<long long>(day));
    return text;
}

struct SSheetContext {
    std::vector<std::string> shared;
    std::vector<bool> dateStyles;
    bool system1904 = false;
};

// The cell's text and what kind of value it holds; `valid` false for a cell that cannot be.
STableCell ReadCell(const pugi::xml_node& cell, const SSheetContext& sheet, bool& valid)
{
    const std::string_view type = cell.attribute("t").value();
    const char* value = Child(cell, "v").text().get();
    if (type == "inlineStr")
        return {0, StringItemText(Child(cell, "is")), ECellKind::Text};
    if (type == "s") {
        size_t index = 0;
        const std::string_view digits = value;
        const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (code == std::errc() && end == digits.data() + digits.size() && index < sheet.shared.size())
            return {0, sheet.shared[index], ECellKind::Text};
        valid = false;
        return {};
    }
    if (type == "b")
        return {0, std::string_view(value) == "1" ? "TRUE" : "FALSE", ECellKind::Boolean};
    if (type == "e")
        return {0, DecodeEscapes(value), ECellKind::Error};
    if (type == "d")  // a date written as ISO 8601 text
        return {0, DecodeEscapes(value), ECellKind::Date};
    if (type.empty() || type == "n") {
        double number = 0;
        const std::string_view digits = value;
        const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (code == std::errc() && end == digits.data() + digits.size()) {
            const auto style = static_cast<size_t>(cell.attribute("s").as_uint());
            if (style < sheet.dateStyles.size() && sheet.dateStyles[style])
                return {0, DateText(number, sheet.system1904), ECellKind::Date};
            return {0, NumberText(number), ECellKind::Number};
        }
    }
    return {0, DecodeEscapes(value), ECellKind::Text};  // formula results ("str"), and what is not a number
}

}  // namespace

bool ReadWorkbookRows(const uint8_t* bytes, size_t size, STableRowSink& sink, std::string& error)
{
    const auto damaged = [](const std::string& what) {
        return FillText(UiText("TableImport", "工作簿已损坏（%1）。"), {what});
    };
    SMemoryStream stream{bytes, size};
    zlib_filefunc64_def functions{OpenStream, ReadStream, WriteStream, TellStream, SeekStream,
                                  CloseStream, StreamError, &stream};
    const SZip zip(unzOpen2_64("workbook", &functions));
    if (!zip) {
        error = UiText("TableImport", "不是 .xlsx 工作簿（文件不是 zip 格式，或已损坏）。");
        return false;
    }
    auto readXml = [&](const std::string& part, pugi::xml_document& document) {
        std::string content;
        switch (ReadPart(zip.get(), part, content)) {
        case EPartRead::Read:
            if (ParseXml(content, document))
                return true;
            break;
        case EPartRead::TooLarge:
            error = FillText(UiText("TableImport", "工作簿中的 %1 太大（上限 %2 MB）。"),
                             {part, std::to_string(kMaxWorkbookMegabytes)});
            return false;
        case EPartRead::Missing:
        case EPartRead::Damaged: break;
        }
        error = damaged(FillText(UiText("TableImport", "%1 无法读取"), {part}));
        return false;
    };

    // The workbook's first sheet, and where its parts lie.
    pugi::xml_document workbook, relationships;
    if (!readXml("xl/workbook.xml", workbook) || !readXml("xl/_rels/workbook.xml.rels", relationships))
        return false;
    const pugi::xml_node book = Child(workbook, "workbook");
    const pugi::xml_node firstSheet = Child(Child(book, "sheets"), "sheet");
    if (!firstSheet) {
        error = UiText("TableImport", "工作簿中没有工作表。");
        return false;
    }
    SSheetContext context;
    context.system1904 = Child(book, "workbookPr").attribute("date1904").as_bool();
    const std::string_view sheetId = RelationshipId(firstSheet);
    std::string sheetPart, sharedPart, stylesPart;
    ForChildren(Child(relationships, "Relationships"), "Relationship", [&](const pugi::xml_node& relationship) {
        const std::string_view type = relationship.attribute("Type").value();
        const std::string path = PartPath("xl/", relationship.attribute("Target").value());
        if (relationship.attribute("Id").value() == sheetId)
            sheetPart = path;
        else if (type.ends_with("/sharedStrings"))
            sharedPart = path;
        else if (type.ends_with("/styles"))
            stylesPart = path;
    });
    if (sheetPart.empty()) {
        error = damaged(UiText("TableImport", "找不到第一个工作表"));
        return false;
    }

    if (!sharedPart.empty()) {
        pugi::xml_document strings;
        if (!readXml(sharedPart, strings))
            return false;
        ForChildren(Child(strings, "sst"), "si",
                    [&](const pugi::xml_node& item) { context.shared.push_back(StringItemText(item)); });
    }
    if (!stylesPart.empty()) {
        pugi::xml_document styles;
        if (!readXml(stylesPart, styles))
            return false;
        context.dateStyles = DateStyles(styles);
    }

    pugi::xml_document sheet;
    if (!readXml(sheetPart, sheet))
        return false;
    // Rows and cells without a reference follow the one before them.
    std::map<int, STableRow> byNumber;
    int rowNumber = 0;
    bool valid = true;
    std::string tooLong;
    ForChildren(Child(Child(sheet, "worksheet"), "sheetData"), "row", [&](const pugi::xml_node& row) {
        const pugi::xml_attribute r = row.attribute("r");
        rowNumber = r ? r.as_int() : rowNumber + 1;
        if (rowNumber < 1 || rowNumber > kMaxRows) {
            valid = false;
            return;
        }
        int column = -1;
        ForChildren(row, "c", [&](const pugi::xml_node& cell) {
            int cellRow = rowNumber;
            const pugi::xml_attribute reference = cell.attribute("r");
            if (reference ? !ParseCellReference(reference.value(), column, cellRow) : ++column >= kMaxColumns) {
                valid = false;
                return;
            }
            STableCell read = ReadCell(cell, context, valid);
            if (read.text.empty())
                return;
            if (read.text.size() > kMaxCellBytes && tooLong.empty())
                tooLong = FillText(
                    UiText("TableImport", "第 %1 行第 %2 列的单元格超过 %3 字节：这不是导出的页面，表格没有读入。"),
                    {std::to_string(cellRow), std::to_string(column + 1), std::to_string(kMaxCellBytes)});
            read.column = column;
            STableRow& target = byNumber[cellRow];
            target.number = cellRow;
            target.cells.push_back(std::move(read));
        });
    });
    if (!valid) {
        error = damaged(FillText(UiText("TableImport", "%1 中有无效的单元格"), {sheetPart}));
        return false;
    }
    if (!tooLong.empty()) {
        error = tooLong;
        return false;
    }
    sink.SheetName(firstSheet.attribute("name").value());
    for (auto& [number, row] : byNumber) {
        // In column order; a column given twice keeps its last cell.
        std::stable_sort(row.cells.begin(), row.cells.end(),
                         [](const STableCell& a, const STableCell& b) { return a.column < b.column; });
        auto last = std::unique(row.cells.rbegin(), row.cells.rend(),
                                [](const STableCell& a, const STableCell& b) { return a.column == b.column; });
        row.cells.erase(row.cells.begin(), last.base());
        if (!sink.Row(std::move(row)))
            return false;
    }
    return true;
}
