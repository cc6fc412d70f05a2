// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TableSheet.h"

#include <charconv>
#include <cmath>

#include "savedata/FileIO.h"
#include "savedata/SaveReader.h"
#include "savedata/UiText.h"

namespace {

// CSV is read in pieces of this size; the window learns how far reading has come after each.
constexpr size_t kPieceBytes = 1 << 20;

// This is the zip local-file header signature, which every .xlsx begins with.
bool IsWorkbook(std::string_view start)
{
    return start.size() >= 4 && start.starts_with(std::string_view("PK\x03\x04", 4));
}

// Only ASCII letters are lowered, so "Book.XLSX" counts as a workbook, while "book.xlsx " with a
// trailing space does not.
bool NamedAsWorkbook(std::string_view path)
{
    if (path.size() < 5)
        return false;
    std::string suffix(path.substr(path.size() - 5));
    for (char& c : suffix)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return suffix == ".xlsx";
}

// The rows of a table gathered whole.
class SSheetGatherer : public STableRowSink {
public:
    explicit SSheetGatherer(STableSheet& sheet) : sheet_(sheet) {}

    void SheetName(std::string name) override { sheet_.name = std::move(name); }
    // A titleRow of 0 means no row has come yet. The first row to arrive becomes the titles, each
    // cell at its column with gaps left empty, and every later row is kept whole.
    bool Row(STableRow&& row) override
    {
        if (sheet_.titleRow != 0) {
            sheet_.rows.push_back(std::move(row));
            return true;
        }
        sheet_.titleRow = row.number;
        for (STableCell& cell : row.cells) {
            if (static_cast<size_t>(cell.column) >= sheet_.titles.size())
                sheet_.titles.resize(static_cast<size_t>(cell.column) + 1);
            sheet_.titles[static_cast<size_t>(cell.column)] = std::move(cell.text);
        }
        return true;
    }

private:
    STableSheet& sheet_;
};

// Passes rows on, and tells whether any came.
class SCountingSink : public STableRowSink {
public:
    explicit SCountingSink(STableRowSink& next) : next_(next) {}
    void SheetName(std::string name) override { next_.SheetName(std::move(name)); }
    bool Row(STableRow&& row) override
    {
        // The flag is set before the row is passed on, so a row that the next sink refuses still
        // counts as having come.
        any_ = true;
        return next_.Row(std::move(row));
    }
    bool Any() const { return any_; }

private:
    STableRowSink& next_;
    bool any_ = false;
};

// Empty always returns false after setting the message, so callers can write `found ||
// Empty(error)`.
bool Empty(std::string& error)
{
    error = UiText("TableImport", "表格是空的，没有列标题。");
    return false;
}

}  // namespace

std::string NumberText(double value)
{
    char buffer[32];
    // Whole values below 1e15 are printed as integers: 3.0 gives "3" and -0.0 gives "0". Other
    // values use the shortest round-trip form, such as "2.5" or "1e+20".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value));
        return std::string(buffer, result.ptr);
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ReadTableSheet(const uint8_t* bytes, size_t size, STableSheet& sheet, std::string& error)
{
    // The sheet is reset first, so a failed read leaves nothing from an earlier call.
    sheet = STableSheet();
    SSheetGatherer gatherer(sheet);
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (IsWorkbook(text)) {
        if (!ReadWorkbookRows(bytes, size, gatherer, error))
            return false;
    } else {
        SCsvReader csv(gatherer);
        // The whole text goes to Feed in one piece; Finish then closes the last field and row,
        // which may lack a line end.
        if (!csv.Feed(text, error) || !csv.Finish(error))
            return false;
    }
    // A table that yields no row at all fails with the empty-table message.
    return sheet.titleRow != 0 || Empty(error);
}

bool ReadTableFile(const std::string& path, STableRowSink& sink, SWorkProgress* progress, SReadError& readError)
{
    SFileReader file;
    if (!file.Open(path, &readError))
        return false;
    std::string error;
    // A fault of the table, in Chinese in both texts (the first one names the file, as the
    // messages of the file system do); none when reading was stopped.
    const auto failed = [&] {
        if (!error.empty()) {
            readError.message = path + ": " + error;
            readError.messageZh = error;
        }
        return false;
    };
    // Progress counts bytes of the file, so `done` reaches `total` once the last piece has been
    // read.
    if (progress)
        progress->total = file.Size();
    SCountingSink counted(sink);
    SCsvReader csv(counted);
    std::string workbook;  // a workbook is read whole
    bool first = true, isWorkbook = false;
    std::string piece(kPieceBytes, '\0');
    for (;;) {
        // A cancel returns false without calling failed, leaving readError without a table
        // message.
        if (progress && progress->cancel)
            return false;
        const int64_t got = file.Read(reinterpret_cast<uint8_t*>(piece.data()), piece.size(), &readError);
        if (got < 0)
            return false;
        const std::string_view read(piece.data(), static_cast<size_t>(got));
        // The kind is decided from the first piece's first bytes. A file named .xlsx that is not a
        // zip is refused before anything is parsed, even when it is empty.
        if (first) {
            first = false;
            isWorkbook = IsWorkbook(read);
            if (!isWorkbook && NamedAsWorkbook(path)) {
                error =
                    UiText("TableImport", "不是 .xlsx 工作簿（文件不是 zip 格式）。CSV 表格的文件名请以 .csv 结尾。");
                return failed();
            }
        }
        // The check above runs before this break, so an empty file still gets the wrong-suffix
        // message.
        if (got == 0)
            break;
        if (progress)
            progress->done += got;
        if (isWorkbook) {
            // The limit is checked before appending, so the buffer never grows past
            // kMaxWorkbookMegabytes << 20 bytes.
            if (workbook.size() + read.size() > (size_t{kMaxWorkbookMegabytes} << 20)) {
                error = FillText(UiText("TableImport", "工作簿太大（上限 %1 MB）。"),
                                 {std::to_string(kMaxWorkbookMegabytes)});
                return failed();
            }
            workbook.append(read);
        } else if (!csv.Feed(read, error)) {
            return failed();
        }
    }
    // A workbook can only be parsed once it is whole; a CSV only needs Finish to flush its last
    // field and row.
    const bool read = isWorkbook ? ReadWorkbookRows(reinterpret_cast<const uint8_t*>(workbook.data()),
                                                    workbook.size(), counted, error)
                                 : csv.Finish(error);
    // Rows are counted after the sink, so a file whose only rows were empty lines reports the
    // empty-table message.
    if (!read || (!counted.Any() && !Empty(error)))
        return failed();
    return true;
}
