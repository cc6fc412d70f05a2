// The first sheet of an .xlsx workbook, read with minizip (the zip container, from memory) and
// pugixml (its XML parts): the workbook's sheet list and relationships lead to the sheet, whose
// cells are numbers, shared strings, inline strings or formula results.

#include <unzip.h>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "pages/TableSheet.h"

namespace {

// No part of a workbook a player saves comes near this; a larger one is refused, not unpacked.
constexpr uint64_t kMaxPartBytes = 64u << 20;
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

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

// One part of the package, whole; false when it is missing, too large or damaged.
bool ReadPart(unzFile zip, const std::string& name, std::string& content)
{
    if (unzLocateFile(zip, name.c_str(), 2) != UNZ_OK)  // 2: names compared without regard to case
        return false;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxPartBytes || unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    content.clear();
    content.reserve(static_cast<size_t>(info.uncompressed_size));
    char buffer[1 << 16];
    int got = 0;
    while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0 && content.size() <= kMaxPartBytes)
        content.append(buffer, static_cast<size_t>(got));
    // Closing checks the CRC of everything read.
    return unzCloseCurrentFile(zip) == UNZ_OK && got == 0 && content.size() <= kMaxPartBytes;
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

std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& shared, bool& valid)
{
    const std::string_view type = cell.attribute("t").value();
    const char* value = Child(cell, "v").text().get();
    if (type == "inlineStr")
        return StringItemText(Child(cell, "is"));
    if (type == "s") {
        size_t index = 0;
        const std::string_view digits = value;
        const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (code == std::errc() && end == digits.data() + digits.size() && index < shared.size())
            return shared[index];
        valid = false;
        return {};
    }
    if (type.empty() || type == "n") {
        double number = 0;
        const std::string_view digits = value;
        const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (code == std::errc() && end == digits.data() + digits.size())
            return NumberText(number);
    }
    return DecodeEscapes(value);  // formula results ("str"), booleans, errors, dates as written
}

}  // namespace

bool ReadWorkbookRows(const uint8_t* bytes, size_t size, std::string& sheetName, std::vector<STableRow>& rows,
                      std::string& error)
{
    const std::string damaged = "工作簿已损坏或不是 .xlsx 格式";
    SMemoryStream stream{bytes, size};
    zlib_filefunc64_def functions{OpenStream, ReadStream, WriteStream, TellStream, SeekStream,
                                  CloseStream, StreamError, &stream};
    const SZip zip(unzOpen2_64("workbook", &functions));
    if (!zip) {
        error = damaged + "（不是 zip 文件）。";
        return false;
    }
    auto readXml = [&](const std::string& part, pugi::xml_document& document) {
        std::string content;
        if (ReadPart(zip.get(), part, content) && ParseXml(content, document))
            return true;
        error = damaged + "（" + part + " 无法读取）。";
        return false;
    };

    // The workbook's first sheet, and where its parts lie.
    pugi::xml_document workbook, relationships;
    if (!readXml("xl/workbook.xml", workbook) || !readXml("xl/_rels/workbook.xml.rels", relationships))
        return false;
    const pugi::xml_node firstSheet = Child(Child(Child(workbook, "workbook"), "sheets"), "sheet");
    if (!firstSheet) {
        error = "工作簿中没有工作表。";
        return false;
    }
    sheetName = firstSheet.attribute("name").value();
    const std::string_view sheetId = RelationshipId(firstSheet);
    std::string sheetPart, sharedPart;
    ForChildren(Child(relationships, "Relationships"), "Relationship", [&](const pugi::xml_node& relationship) {
        const std::string_view type = relationship.attribute("Type").value();
        const std::string path = PartPath("xl/", relationship.attribute("Target").value());
        if (relationship.attribute("Id").value() == sheetId)
            sheetPart = path;
        else if (type.ends_with("/sharedStrings"))
            sharedPart = path;
    });
    if (sheetPart.empty()) {
        error = damaged + "（找不到第一个工作表）。";
        return false;
    }

    std::vector<std::string> shared;
    if (!sharedPart.empty()) {
        pugi::xml_document strings;
        if (!readXml(sharedPart, strings))
            return false;
        ForChildren(Child(strings, "sst"), "si",
                    [&](const pugi::xml_node& item) { shared.push_back(StringItemText(item)); });
    }

    pugi::xml_document sheet;
    if (!readXml(sheetPart, sheet))
        return false;
    // Rows and cells without a reference follow the one before them.
    std::map<int, STableRow> byNumber;
    int rowNumber = 0;
    bool valid = true;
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
            std::string text = CellText(cell, shared, valid);
            if (text.empty())
                return;
            STableRow& target = byNumber[cellRow];
            target.number = cellRow;
            target.cells.emplace_back(column, std::move(text));
        });
    });
    if (!valid) {
        error = damaged + "（" + sheetPart + " 中有无效的单元格）。";
        return false;
    }
    for (auto& [number, row] : byNumber) {
        // In column order; a column given twice keeps its last cell.
        std::stable_sort(row.cells.begin(), row.cells.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto last = std::unique(row.cells.rbegin(), row.cells.rend(),
                                [](const auto& a, const auto& b) { return a.first == b.first; });
        row.cells.erase(row.cells.begin(), last.base());
        rows.push_back(std::move(row));
    }
    return true;
}
