// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/EditionGuess.h"

#include <algorithm>

#include "savedata/GeneralLayout.h"
#include "savedata/SaveData.h"
#include "savedata/SaveFormat.h"
#include "tables/NameTables.h"

namespace {

// Two characters at least, so that one odd name does not decide.
constexpr size_t kEnoughCharacters = 2;
// The share of common characters of names read right, and the share below which they read wrong.
constexpr double kReadsWell = 0.9;
// A reading whose common share is below this is the one taken to be wrong.
constexpr double kReadsBadly = 0.7;

bool IsGbkCommon(unsigned lead, unsigned trail)
{
    const bool gb2312Trail = trail >= 0xA1 && trail <= 0xFE;
    const bool hanzi = lead >= 0xB0 && lead <= 0xF7;        // GB2312's two levels of hanzi
    const bool punctuation = lead == 0xA1 || lead == 0xA3;  // punctuation, full-width ASCII
    return gb2312Trail && (hanzi || punctuation);
}

// Any two-byte GBK code; the trail byte 0x7F is excluded, because GBK never uses it as a trail
// byte.
bool IsGbkPair(unsigned lead, unsigned trail)
{
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

bool IsBig5Pair(unsigned lead, unsigned trail)
{
    return lead >= 0xA1 && lead <= 0xF9 && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

// Only reached when IsBig5Pair holds; the code ranges are Big5's first level of hanzi and its
// punctuation and symbols.
bool IsBig5Common(unsigned lead, unsigned trail)
{
    const unsigned code = lead << 8 | trail;
    return (code >= 0xA440 && code <= 0xC67E) || (code >= 0xA140 && code <= 0xA3BF);
}

// Each non-ASCII byte that begins a character counts once; a valid pair consumes two bytes, any
// other byte only one. For bytes B0 A1 41 81 under GBK: B0 A1 is a common pair, 41 is skipped, and
// 81 at the end gets trail 0, so it is no pair; that makes 2 characters, 1 of them common.
void Count(std::string_view name, bool big5, SCharacterCount& count)
{
    for (size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        ++count.characters;
        const unsigned trail = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        const bool pair = big5 ? IsBig5Pair(lead, trail) : IsGbkPair(lead, trail);
        if (pair && (big5 ? IsBig5Common(lead, trail) : IsGbkCommon(lead, trail)))
            ++count.common;
        i += pair ? 2 : 1;
    }
}

// With no characters the share is 1.0, so names that are all ASCII read well under either setting.
double CommonShare(const SCharacterCount& count)
{
    return count.characters == 0 ? 1.0 : static_cast<double>(count.common) / static_cast<double>(count.characters);
}

}  // namespace

SCharacterCount CountCommonCharacters(const std::vector<std::string>& names, bool big5)
{
    SCharacterCount count;
    for (const std::string& name : names)
        Count(name, big5, count);
    return count;
}

std::vector<std::string> StoredNames(const SSaveData& data)
{
    std::vector<std::string> names;
    const auto& generals = data.generalTable;
    // Records 1 to count are read, with the count clamped to the last record index; record 0 is
    // skipped.
    const auto last =
        static_cast<size_t>(std::clamp<int32_t>(generals.count, 0, static_cast<int32_t>(generals.records.size()) - 1));
    const SNameTables* tables = data.context.nameTables;
    for (size_t i = 1; i <= last; ++i) {
        const SGeneralRec& general = generals.records[i];
        if (data.context.fileKind == FILE_KIND_GENERALS) {
            for (const std::string& text : general.texts)
                if (!text.empty())
                    names.push_back(text);
            continue;
        }
        // Widened to 64 bits before subtracting, so the result cannot overflow whatever the name
        // id holds.
        const int64_t custom = int64_t{GeneralNameId(general)} - saveformat::kCustomNameIdBase;
        if (tables && custom >= 0 && custom < SNameTables::kCustomNameCapacity &&
            !tables->customGeneralNames[static_cast<size_t>(custom)].empty())
            names.push_back(tables->customGeneralNames[static_cast<size_t>(custom)]);
    }
    return names;
}

std::optional<bool> SuggestedTraditional(const SSaveData& data)
{
    // With no name tables the current reading is taken as GBK, the setting that is off.
    const bool traditional = data.context.nameTables && data.context.nameTables->traditional;
    const std::vector<std::string> names = StoredNames(data);
    const SCharacterCount now = CountCommonCharacters(names, traditional);
    const SCharacterCount other = CountCommonCharacters(names, !traditional);
    // Each reading must see at least two characters before it can decide anything.
    if (std::min(now.characters, other.characters) < kEnoughCharacters)
        return std::nullopt;
    // Both conditions must hold: with 10 characters, 9 common under the other setting (0.9) and 5
    // under the current one (0.5), the other setting is suggested; at 8 common under the current
    // one (0.8), nothing is.
    if (CommonShare(other) >= kReadsWell && CommonShare(now) < kReadsBadly)
        return !traditional;
    return std::nullopt;
}
