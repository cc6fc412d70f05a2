#pragma once
// A table a spreadsheet saved (CSV or an .xlsx workbook), read into its cells: the title row and
// the rows below it, each cell as UTF-8 text. Numbers of a workbook come as the shortest decimal
// text that gives them back ("90", "1500.5").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct STableRow {
    int number = 0;  // as the spreadsheet numbers its rows, from 1
    std::vector<std::pair<int, std::string>> cells;  // (column from 0, text): the cells that hold something, in column order
};

struct STableSheet {
    std::string name;  // the workbook's sheet name; empty for CSV
    int titleRow = 0;  // the number of the row of column titles: the first row that holds something
    std::vector<std::string> titles;  // by column
    std::vector<STableRow> rows;      // the rows below the titles that hold something
};

// Reads a CSV file (UTF-8 with or without a byte-order mark; comma, semicolon or TAB separated,
// RFC 4180 quoting, CR LF or LF) or a workbook (its first sheet), told apart by their first bytes.
// False, with the reason in `error` (Chinese), for a table that cannot be read.
bool ReadTableSheet(const uint8_t* bytes, size_t size, STableSheet& sheet, std::string& error);

// The two readers, each giving every row that holds something, the titles' row among them.
bool ReadCsvRows(std::string_view text, std::vector<STableRow>& rows, std::string& error);
bool ReadWorkbookRows(const uint8_t* bytes, size_t size, std::string& sheetName, std::vector<STableRow>& rows,
                      std::string& error);

// A number as the shortest decimal text that reads back as the same double ("90", "0.1").
std::string NumberText(double value);
