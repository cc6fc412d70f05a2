#include "cli/SetArgs.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include "savedata/SaveFormat.h"
#include "tables/NameTables.h"

namespace {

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

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Decimal digits only, within int32.
bool ParseId(std::string_view text, int32_t& id)
{
    if (!AllDigits(text))
        return false;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), id);
    return code == std::errc() && end == text.data() + text.size();
}

std::string ParseIds(std::string_view text, SSetRequest& request)
{
    if (text == "all") {
        request.all = true;
        return {};
    }
    const std::string malformed = "malformed IDS " + std::string(text) + " (all, or ids and ranges such as 1,5,10-20)";
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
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
        start = comma + 1;
    }
    return {};
}

// A decimal integer that fits in 32 bits, signed or not; stored as its 32 bits.
bool ParseWord(std::string_view text, int32_t& value)
{
    int64_t wide = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!AllDigits(negative ? text.substr(1) : text))
        return false;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (code != std::errc() || end != text.data() + text.size() || wide < INT32_MIN || wide > UINT32_MAX)
        return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(wide));
    return true;
}

// A finite decimal number, stored as the bits of the nearest float.
bool ParseFloatBits(std::string_view text, int32_t& bits)
{
    float number = 0;
    if (text.empty() || text.find_first_not_of("0123456789.-eE+") != std::string_view::npos)
        return false;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (code != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return false;
    std::memcpy(&bits, &number, sizeof bits);
    return true;
}

// UTF-8 from the command line to the bytes a custom-general file stores.
std::string StoredName(const SFieldAssignment& field, std::string_view utf8, SNameTables& tables, std::string& stored)
{
    const std::string gbk = Utf8ToGbk(utf8);
    if (GbkToUtf8(gbk) != utf8)
        return field.field + "=" + std::string(utf8) + ": the text is not UTF-8 or has characters GBK cannot hold";
    stored = tables.ToTraditional(gbk);
    // The Traditional edition's conversion marks a character Big5 cannot hold with '?'.
    auto marks = [](const std::string& s) { return std::count(s.begin(), s.end(), '?'); };
    if (marks(stored) != marks(gbk))
        return field.field + "=" + std::string(utf8) + ": the text has characters Big5 cannot hold";
    if (stored.size() > static_cast<size_t>(saveformat::kMaxTextLength))
        return field.field + "=" + std::string(utf8) + ": " + std::to_string(stored.size()) +
               " bytes when stored, at most " + std::to_string(saveformat::kMaxTextLength);
    return {};
}

// FIELD=VALUE for records of `kind`.
std::string ParseAssignment(std::string_view text, const SSetRequest& request, SNameTables& tables,
                            SFieldAssignment& field)
{
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return "expected FIELD=VALUE, got " + std::string(text);
    field.field = std::string(text.substr(0, equals));
    const std::string_view value = text.substr(equals + 1);

    const std::string_view name = field.field;
    int32_t wordNumber = 0;
    if (request.kind == BlockKind::General && FindGeneralText(name)) {
        field.isText = true;
        field.index = *FindGeneralText(name);
        return StoredName(field, value, tables, field.text);
    }
    if (name.size() > 1 && name[0] == 'w' && ParseId(name.substr(1), wordNumber)) {
        if (wordNumber >= BlockWordCount(request.kind))
            return field.field + ": a " + request.kindName + "'s block has words 0 to " +
                   std::to_string(BlockWordCount(request.kind) - 1);
        field.index = wordNumber;
    } else if (const std::optional<int> word = FindBlockWord(request.kind, name)) {
        field.index = *word;
        field.isFloat = IsFloatWord(request.kind, *word);
    } else {
        return "unknown field " + field.field + " for a " + request.kindName;
    }
    if (field.isFloat ? !ParseFloatBits(value, field.value) : !ParseWord(value, field.value))
        return field.field + "=" + std::string(value) + ": " +
               (field.isFloat ? "expected a decimal number" : "expected a decimal integer that fits in 32 bits");
    return {};
}

bool SameField(const SFieldAssignment& a, const SFieldAssignment& b)
{
    return a.isText == b.isText && a.index == b.index;
}

}  // namespace

std::string ParseSetArgs(const CliArgs& args, SNameTables& tables, SSetRequest& request)
{
    std::vector<std::string> positional;
    std::vector<std::string> wheres;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--dry-run") {
            request.dryRun = true;
        } else if (arg == "-o" || arg == "--where") {
            if (i + 1 >= args.size())
                return arg == "-o" ? "-o needs a file name" : "--where needs FIELD=VALUE";
            if (arg == "-o")
                request.out = args[++i];
            else
                wheres.push_back(args[++i]);
        } else {
            return "unknown set option " + arg;
        }
    }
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

    for (size_t i = 3; i < positional.size(); ++i) {
        SFieldAssignment& field = request.assignments.emplace_back();
        if (std::string problem = ParseAssignment(positional[i], request, tables, field); !problem.empty())
            return problem;
        for (size_t j = 0; j + 1 < request.assignments.size(); ++j)
            if (SameField(request.assignments[j], field))
                return field.field + " is set twice (" + request.assignments[j].field + ")";
    }
    for (const std::string& where : wheres) {
        SFieldAssignment& field = request.conditions.emplace_back();
        if (std::string problem = ParseAssignment(where, request, tables, field); !problem.empty())
            return "--where " + problem;
    }
    return {};
}
