/*
 * Checks values typed by the user before they are written: a number range for each block word, and
 * names, which must hold no control character, must come back unchanged from their stored form and
 * must fit the file's text length once stored. StoreName tests the whole name first and only when
 * it fails walks it one character at a time to name the first character that cannot be stored.
 * Only when the fault is None does the result hold stored bytes.
 */
#include "edits/FieldRules.h"

#include <algorithm>
#include <climits>

#include "savedata/SaveFormat.h"
#include "tables/NameTables.h"

namespace {

constexpr int kIsEventWord = 9;

bool HasControlCharacter(std::string_view utf8)
{
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and DEL; every byte of a multi-byte UTF-8 character is 0x80 or above,
        // so Chinese characters never match.
        return byte < 0x20 || byte == 0x7F;
    });
}

// The UTF-8 sequence that starts at `at` (one byte for a stray continuation byte).
size_t SequenceLength(std::string_view utf8, size_t at)
{
    size_t end = at + 1;
    // Continuation bytes have 10 as their top two bits; a three-byte character at 0 followed by
    // ASCII gives end 3, length 3.
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

size_t QuestionMarks(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '?')); }

// Whether a piece of UTF-8 comes back unchanged from the stored form; the conversions mark what
// they cannot hold with '?'.
bool Storable(std::string_view utf8, SNameTables& tables, std::string* stored)
{
    const std::string gbk = Utf8ToGbk(utf8);
    // A character GBK lacks comes out as '?', so the round trip no longer equals the input.
    if (GbkToUtf8(gbk) != utf8)
        return false;
    std::string traditional = tables.ToTraditional(gbk);
    // Comparing the counts of '?' rather than asking for none lets a typed '?' through, yet
    // catches a character the traditional conversion could not map.
    if (QuestionMarks(traditional) != QuestionMarks(gbk))
        return false;
    if (stored)
        *stored = std::move(traditional);
    return true;
}

}  // namespace

SFieldRange FieldValueRange(BlockKind kind, int word)
{
    if (kind == BlockKind::General && word == kIsEventWord)
        return {0, 1};
    return {0, INT32_MAX};
}

SStoredName StoreName(std::string_view utf8, SNameTables& tables)
{
    SStoredName result;
    if (HasControlCharacter(utf8)) {
        result.fault = ENameFault::ControlCharacter;
        return result;
    }
    if (!Storable(utf8, tables, &result.stored)) {
        result.fault = ENameFault::NotInCodePage;
        // Stepping by SequenceLength probes whole characters, so the one reported is a full UTF-8
        // character and not a stray byte.
        for (size_t at = 0; at < utf8.size(); at += SequenceLength(utf8, at)) {
            const std::string_view character = utf8.substr(at, SequenceLength(utf8, at));
            if (!Storable(character, tables, nullptr)) {
                result.character = std::string(character);
                break;
            }
        }
        result.stored.clear();
        return result;
    }
    // The limit applies to the stored bytes, not the UTF-8: a Chinese character takes three UTF-8
    // bytes but two stored ones.
    if (result.stored.size() > static_cast<size_t>(saveformat::kMaxTextLength)) {
        result.fault = ENameFault::TooLong;
        result.storedBytes = result.stored.size();
        result.stored.clear();
    }
    return result;
}
