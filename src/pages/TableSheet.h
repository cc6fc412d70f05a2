// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table a spreadsheet saved (CSV or an .xlsx workbook), read row by row: the title row and the
// rows below it, each cell as UTF-8 text. Numbers of a workbook come as the shortest decimal text
// that gives them back ("90", "1500.5"). Tables are read as a stream, so that a table of any size
// takes bounded memory: a reader hands each row to a sink as soon as it is complete.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pages/Utf8Check.h"
#include "pages/WorkProgress.h"

// What a workbook's cell held. CSV knows only text.
enum class ECellKind { Text, Number, Date, Boolean, Error };

struct STableCell {
    int column = 0;  // from 0
    std::string text;
    ECellKind kind = ECellKind::Text;
    bool operator==(const STableCell&) const = default;
};

struct STableRow {
    int number = 0;  // as the spreadsheet numbers its rows, from 1
    std::vector<STableCell> cells;  // the cells that hold something, in column order
};

// Receives the rows of a table that hold something, in order, the titles' row first.
class STableRowSink {
public:
    virtual ~STableRowSink() = default;
    // The workbook's sheet name (never called for CSV), before the first row.
    virtual void SheetName(std::string name) { (void)name; }
    // False stops the reading.
    virtual bool Row(STableRow&& row) = 0;
};

// No cell of an exported page comes near this (a name holds 49 bytes); a longer one makes the
// table unreadable at once instead of being gathered and quoted.
inline constexpr size_t kMaxCellBytes = 4096;
// Spreadsheets stop at this many columns and rows.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 1048576;
// A workbook is read whole, and each of its parts unpacked whole: neither may be larger than this.
inline constexpr int kMaxWorkbookMegabytes = 64;

struct SReadError;

// Reads the table at `path` into `sink`: a workbook when it starts as a zip does, CSV otherwise (a
// file named .xlsx must be a workbook). False, with the reason in `error`, when the table cannot be
// read (a fault of the table itself is told in Chinese in both of its texts, the first one naming
// the file), and when `progress` is cancelled or the sink stops (error left empty then).
bool ReadTableFile(const std::string& path, STableRowSink& sink, SWorkProgress* progress, SReadError& error);

// A table in memory, whole: for tests and small tables.
struct STableSheet {
    std::string name;  // the workbook's sheet name; empty for CSV
    int titleRow = 0;  // the number of the row of column titles: the first row that holds something
    std::vector<std::string> titles;  // by column
    std::vector<STableRow> rows;      // the rows below the titles that hold something
};
bool ReadTableSheet(const uint8_t* bytes, size_t size, STableSheet& sheet, std::string& error);

// CSV as spreadsheets save it (UTF-8 with or without a byte-order mark; comma, semicolon or TAB
// separated, whichever the first line holds most of; RFC 4180 quoting; CR LF, LF or CR), fed in
// pieces of any size.
class SCsvReader {
public:
    explicit SCsvReader(STableRowSink& sink) : sink_(sink) {}
    // False when the text cannot be read (`error` says why) or the sink stopped.
    bool Feed(std::string_view piece, std::string& error);
    bool Finish(std::string& error);

private:
    bool Start(std::string& error);
    bool Parse(std::string_view text, std::string& error);
    bool EndField(std::string& error);
    bool EndRow();
    bool CheckFieldLength(std::string& error) const;

    STableRowSink& sink_;
    std::string start_;  // the text until its first line is complete, which tells the separator
    bool started_ = false;
    bool stopped_ = false;
    char separator_ = ',';
    SUtf8Check utf8_;
    bool quoted_ = false;      // inside a quoted part of a field
    bool quoteInQuoted_ = false;  // the last byte was a quote inside one: its end, or the first of two
    bool afterCr_ = false;     // the last byte ended a row with CR (an LF after it belongs to it)
    int quoteRow_ = 0;         // where the open quote began
    STableRow row_{1, {}};
    std::string field_;
    int column_ = 0;
};

// The first sheet of an .xlsx workbook, whole in memory, into `sink`.
bool ReadWorkbookRows(const uint8_t* bytes, size_t size, STableRowSink& sink, std::string& error);

// A number as the shortest decimal text that reads back as the same double ("90", "0.1").
std::string NumberText(double value);
