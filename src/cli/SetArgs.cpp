// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SetArgs.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include "savedata/NameText.h"
#include "savedata/SaveFormat.h"
#include "tables/NameTables.h"  // StoredCodePageName

namespace {

// Ties the plural KIND word given on the command line to its block kind and to the singular form
// used in messages.
struct SKindName {
    std::string_view plural;
    BlockKind kind;
    const char* singular;
};

constexpr SKindName kKinds[] = {
    {"nations", BlockKind::Nation, "nation"}, {"cities", BlockKind::City, "city"},
    {"generals", BlockKind::General, "general"}, {"teams", BlockKind::Team, "team"},
    {"corps", BlockKind::Field, "corps"},
};

// Empty text fails, and signs, spaces and separators do not count as digits.
bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Decimal digits only, within int32.
bool ParseId(std::string_view text, int32_t& id)
{
    // Allowing digits only rules out a sign or blanks; from_chars then reports anything beyond
    // int32, such as 2147483648, as out of range.
    if (!AllDigits(text))
        return false;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), id);
    return code == std::errc() && end == text.data() + text.size();
}

std::string ParseIds(std::string_view text, SSetRequest& request)
{
    // Only the exact word all selects every record; it cannot be combined with ids in the same
    // IDS.
    if (text == "all") {
        request.all = true;
        return {};
    }
    const std::string malformed = "malformed IDS " + std::string(text) + " (all, or ids and ranges such as 1,5,10-20)";
    size_t start = 0;
    // The <= test makes the text after the last comma an item too, so a trailing comma or an empty
    // IDS gives an empty item and fails; 1,5,10-20 gives the ranges 1-1, 5-5 and 10-20.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        // The first dash splits a range: in 1-2-3 the right side 2-3 is not all digits, and -3 has
        // an empty left side, so both are malformed.
        const size_t dash = item.find('-');
        SIdRange range;
        if (dash == std::string_view::npos) {
            if (!ParseId(item, range.first))
                return malformed;
            range.last = range.first;
        } else if (!ParseId(item.substr(0, dash), range.first) || !ParseId(item.substr(dash + 1), range.last)) {
            return malformed;
        } else if (range.first > range.last) {
            return "the range " + std::string(item) + " runs backwards";
        }
        request.ranges.push_back(range);
        // For the last item, comma equals text.size(), so start becomes size+1 and the loop ends.
        start = comma + 1;
    }
    return {};
}

// A decimal integer that fits in 32 bits, signed or not.
bool ParseWord(std::string_view text, int64_t& value)
{
    // One leading minus is allowed; a lone - leaves no digits and fails.
    const bool negative = !text.empty() && text[0] == '-';
    if (!AllDigits(negative ? text.substr(1) : text))
        return false;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The bounds span both int32 and uint32, so -1 and 4294967295 are both accepted; the caller
    // stores either one as the same 32 bits.
    return code == std::errc() && end == text.data() + text.size() && value >= INT32_MIN && value <= UINT32_MAX;
}

// A finite decimal number, stored as the bits of the nearest float; `typed` is the number as
// written, for the range check.
bool ParseFloatBits(std::string_view text, int32_t& bits, double& typed)
{
    float number = 0;
    // This character filter rejects words such as inf or nan before from_chars sees them.
    if (text.empty() || text.find_first_not_of("0123456789.-eE+") != std::string_view::npos)
        return false;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A value beyond float's range makes from_chars report an error, and isfinite is a second
    // guard against infinities.
    if (code != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return false;
    // typed is parsed again as a double, so the range check sees the number as written and not its
    // rounding to float.
    std::from_chars(text.data(), text.data() + text.size(), typed);
    std::memcpy(&bits, &number, sizeof bits);
    return true;
}

// UTF-8 from the command line to the bytes a custom-general file stores, by the editor's rule for
// names. A control character is named, not echoed, so that the message stays one line.
std::string StoredName(const SFieldAssignment& field, std::string_view utf8, bool traditional, std::string& stored)
{
    // Returns an empty string on success with stored filled in; on any problem, stored is left
    // untouched and the message is returned.
    const SNameCheck check = CheckNameText(utf8, traditional);
    const std::string given = field.field + "=" + std::string(utf8);
    switch (check.problem) {
    case ENameProblem::None: break;
    // Messages for text that is not UTF-8, holds a control character or is only blanks leave the
    // value out; the other messages echo FIELD=VALUE.
    case ENameProblem::NotUtf8: return field.field + ": the text is not UTF-8";
    case ENameProblem::ControlCharacter:
        return field.field + ": the text holds the control character " + CodePointText(check.character) +
               " (names hold no TAB, CR, LF or other control characters)";
    case ENameProblem::OnlyBlanks:
        return field.field + ": the text is only spaces, which reads as no name (give one with other characters)";
    case ENameProblem::Unstorable:
        return given + ": the character " + CodePointText(check.character) + " cannot be stored in " +
               StoredCodePageName(traditional);
    case ENameProblem::TooLong:
        return given + ": " + std::to_string(check.storedLength) + " bytes when stored, at most " +
               std::to_string(saveformat::kMaxTextLength);
    }
    stored = check.stored;
    return {};
}

// FIELD=VALUE for records of `kind`.
std::string ParseAssignment(std::string_view text, const SSetRequest& request, SFieldAssignment& field)
{
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return "expected FIELD=VALUE, got " + std::string(text);
    field.field = std::string(text.substr(0, equals));
    const std::string_view value = text.substr(equals + 1);

    const std::string_view name = field.field;
    int32_t wordNumber = 0;
    // A named field holds what the game reads it as; a word given by number takes any 32 bits.
    SValueRange range = kAnyWordValues;
    // Names are looked up in this order: a general's text fields, then wN for raw word N, then the
    // named block words of the kind.
    if (request.kind == BlockKind::General && FindGeneralText(name)) {
        field.isText = true;
        field.index = *FindGeneralText(name);
        // Text values are handled by StoredName alone; no numeric range applies to them.
        return StoredName(field, value, request.traditional, field.text);
    }
    // The size > 1 test leaves a bare w to the named lookup. wN takes kAnyWordValues and is never
    // parsed as a float, even when word N is a float word; for a kind with 40 block words, w39 is
    // accepted and w40 is rejected.
    if (name.size() > 1 && name[0] == 'w' && ParseId(name.substr(1), wordNumber)) {
        if (wordNumber >= BlockWordCount(request.kind))
            return field.field + ": a " + request.kindName + "'s block has words 0 to " +
                   std::to_string(BlockWordCount(request.kind) - 1);
        field.index = wordNumber;
    } else if (const std::optional<int> word = FindBlockWord(request.kind, name)) {
        field.index = *word;
        field.isFloat = IsFloatWord(request.kind, *word);
        range = BlockWordRange(request.kind, *word);
    } else {
        return "unknown field " + field.field + " for a " + request.kindName;
    }
    const std::string outOfRange = field.field + "=" + std::string(value) + ": out of range for " + field.field + " (" +
                                   std::to_string(range.min) + " to " + std::to_string(range.max) + ")";
    if (field.isFloat) {
        double number = 0;
        if (!ParseFloatBits(value, field.value, number))
            return field.field + "=" + std::string(value) + ": expected a decimal number";
        // The bounds are compared with the double as typed, so 100.00000001 falls outside a 0 to
        // 100 range even if it rounds to 100.0f.
        if (!(number >= static_cast<double>(range.min) && number <= static_cast<double>(range.max)))
            return outOfRange;
        return {};
    }
    int64_t number = 0;
    if (!ParseWord(value, number))
        return field.field + "=" + std::string(value) + ": expected a decimal integer that fits in 32 bits";
    if (!range.Holds(number))
        return outOfRange;
    // Converting through uint32 keeps the bits, so 4294967295 is stored as -1.
    field.value = static_cast<int32_t>(static_cast<uint32_t>(number));
    return {};
}

// Two assignments name the same field when they reach the same text or word index, so w5 and the
// named field for word 5 clash; isFloat plays no part.
bool SameField(const SFieldAssignment& a, const SFieldAssignment& b)
{
    return a.isText == b.isText && a.index == b.index;
}

}  // namespace

std::string ParseSetArgs(const CliArgs& args, SSetRequest& request)
{
    std::vector<std::string> positional;
    std::vector<std::string> wheres;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Any argument shorter than two characters or not led by a dash is positional, so a lone -
        // is positional, and after -- every argument is; a value such as x=-5 is never taken for
        // an option.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--dry-run") {
            request.dryRun = true;
        } else if (arg == "-o" || arg == "--where") {
            if (i + 1 >= args.size())
                return arg == "-o" ? "-o needs a file name" : "--where needs FIELD=VALUE";
            // A repeated -o keeps the last file name, while every --where is kept in order.
            if (arg == "-o")
                request.out = args[++i];
            else
                wheres.push_back(args[++i]);
        } else {
            return "unknown set option " + arg;
        }
    }
    // FILE, KIND, IDS and at least one FIELD=VALUE are all required.
    if (positional.size() < 4)
        return "set takes FILE KIND IDS FIELD=VALUE...";
    request.file = positional[0];
    const SKindName* kind = nullptr;
    for (const SKindName& candidate : kKinds)
        if (candidate.plural == positional[1])
            kind = &candidate;
    if (!kind)
        return "unknown KIND " + positional[1] + " (nations, cities, generals, teams, corps)";
    request.kind = kind->kind;
    request.kindName = kind->singular;
    if (std::string problem = ParseIds(positional[2], request); !problem.empty())
        return problem;

    // Each assignment is checked against the ones before it, and the message names both spellings
    // that reached the same field.
    for (size_t i = 3; i < positional.size(); ++i) {
        SFieldAssignment& field = request.assignments.emplace_back();
        if (std::string problem = ParseAssignment(positional[i], request, field); !problem.empty())
            return problem;
        for (size_t j = 0; j + 1 < request.assignments.size(); ++j)
            if (SameField(request.assignments[j], field))
                return field.field + " is set twice (" + request.assignments[j].field + ")";
    }
    // Conditions are parsed after the assignments and use the same field rules and ranges, but a
    // field may appear in several --where options.
    for (const std::string& where : wheres) {
        SFieldAssignment& field = request.conditions.emplace_back();
        if (std::string problem = ParseAssignment(where, request, field); !problem.empty())
            return "--where " + problem;
    }
    return {};
}
