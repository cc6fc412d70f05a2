// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FieldNames.h"

#include "savedata/CityLayout.h"
#include "savedata/FieldLayout.h"
#include "savedata/GeneralLayout.h"
#include "savedata/NationLayout.h"
#include "savedata/SaveData.h"
#include "savedata/TeamLayout.h"

namespace {

// A linear search: the first entry whose word matches is returned.
template <size_t N>
const SWordName* Find(const SWordName (&table)[N], int word)
{
    for (const SWordName& entry : table)
        if (entry.word == word)
            return &entry;
    return nullptr;
}

// A kind outside the five handled here finds no entry.
const SWordName* FindNamed(BlockKind kind, int word)
{
    switch (kind) {
    case BlockKind::Nation: return Find(kNationWordNames, word);
    case BlockKind::City: return Find(kCityWordNames, word);
    case BlockKind::General: return Find(kGeneralWordNames, word);
    case BlockKind::Team: return Find(kTeamWordNames, word);
    case BlockKind::Field: return Find(kFieldWordNames, word);
    }
    return nullptr;
}

bool IsSoldierExperienceWord(BlockKind kind, int word)
{
    return kind == BlockKind::General && word >= generalword::kFirstSoldierExperience &&
           word <= generalword::kLastSoldierExperience;
}

}  // namespace

bool IsBitSetWord(BlockKind kind, int word)
{
    return kind == BlockKind::General && word >= generalword::kFirstBitSet && word <= generalword::kLastBitSet;
}

// Tried in this order: a named entry, then a soldier-experience word numbered from 1, so
// kFirstSoldierExperience + 2 gives "兵种经验3", then a bit-set word printed as "word N"; anything
// else gets an empty name.
std::string BlockWordName(BlockKind kind, int word)
{
    if (const SWordName* named = FindNamed(kind, word))
        return named->name;
    if (IsSoldierExperienceWord(kind, word))
        return "兵种经验" + std::to_string(word - generalword::kFirstSoldierExperience + 1);
    if (IsBitSetWord(kind, word))
        return "word " + std::to_string(word);
    return {};
}

// Named words take the range given in their entry; soldier-experience words take kInt32Values, and
// every other word takes kAnyWordValues.
SValueRange BlockWordRange(BlockKind kind, int word)
{
    if (const SWordName* named = FindNamed(kind, word))
        return named->values;
    return IsSoldierExperienceWord(kind, word) ? kInt32Values : kAnyWordValues;
}

bool IsFloatWord(BlockKind kind, int word) { return kind == BlockKind::General && word == generalword::kMerit; }

// Block sizes are in bytes and words are 4 bytes, so the 880-byte city block has 220 words.
int BlockWordCount(BlockKind kind)
{
    size_t bytes = 0;
    switch (kind) {
    case BlockKind::Nation: bytes = SNationRec::kBlockSize; break;
    case BlockKind::City: bytes = SCityRec::kBlockSize; break;
    case BlockKind::General: bytes = SGeneralRec::kBlockSize; break;
    case BlockKind::Team: bytes = STeamRec::kBlockSize; break;
    case BlockKind::Field: bytes = SFieldRec::kBlockSize; break;
    }
    return static_cast<int>(bytes / 4);
}

std::optional<int> FindBlockWord(BlockKind kind, std::string_view name)
{
    // Every name comes from BlockWordName, so a name means exactly the word it is printed for.
    for (int word = 0; word < BlockWordCount(kind); ++word)
        if (BlockWordName(kind, word) == name)
            return word;
    return std::nullopt;
}

// Returns the index, from 0 to 2, of the general text that bears this name.
std::optional<int> FindGeneralText(std::string_view name)
{
    for (int i = 0; i < 3; ++i)
        if (name == kGeneralTextNames[i])
            return i;
    return std::nullopt;
}
