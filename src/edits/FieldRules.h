#pragma once
// What a field may hold: the range of each editable number and the rule for a typed name. Every
// way of writing a value typed by the user (a spreadsheet brought back in, the command line)
// checks it here, so that all of them refuse the same things.

#include <cstdint>
#include <string>
#include <string_view>

#include "savedata/FieldNames.h"

class SNameTables;

struct SFieldRange {
    int64_t min = 0;
    int64_t max = 0;
};

// The values a word of a block may be given: the isEvent flag 0 or 1, every other number 0 up to
// the largest int32 (the editor's value boxes take digits only).
SFieldRange FieldValueRange(BlockKind kind, int word);

enum class ENameFault {
    None,
    ControlCharacter,  // TAB, CR, LF or another control character
    NotInCodePage,     // a character the file's code page (GBK, or Big5 in the Traditional edition) lacks
    TooLong,           // more than the file's 49 bytes once stored
};

struct SStoredName {
    ENameFault fault = ENameFault::None;
    std::string stored;     // the bytes the file keeps (when fault is None)
    std::string character;  // NotInCodePage: the first character that cannot be stored (UTF-8)
    size_t storedBytes = 0;  // TooLong: its length once stored
};

// A name typed in UTF-8, in the form a custom-general file stores it: GBK, or Big5 through the
// tables' storage conversion while the Traditional switch is on.
SStoredName StoreName(std::string_view utf8, SNameTables& tables);
