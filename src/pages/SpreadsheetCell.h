// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell of the CSV export as a spreadsheet must read it: never as a formula. A spreadsheet takes
// text beginning with = + - @ (or a TAB or CR before them) as a formula, so such text is written
// with a leading apostrophe, which spreadsheets read as "this is text". Numbers are written as
// they are, a negative one too.

#include <string>
#include <string_view>

// Whether the text is a number as the pages show numbers: an optional minus and decimal digits.
bool IsNumberCell(std::string_view text);

// The text to write for a cell: a number as it is; text beginning with = + - @, TAB or CR, or with
// the apostrophe itself (so that the mark can always be taken off again), after one "'".
std::string GuardSpreadsheetCell(std::string_view text);

// The reverse, for a cell read back: one leading "'" taken off.
std::string UnguardSpreadsheetCell(std::string_view cell);
