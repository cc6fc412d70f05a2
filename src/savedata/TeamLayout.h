// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team record's block (84 bytes): the words the editor knows by name. Every other word is
// carried through unchanged.

#include <cstdint>

#include "savedata/SaveData.h"
#include "savedata/WordName.h"

namespace teamword {

inline constexpr int kPlace = 0;         // a city id or an army-corps id, as kPlaceKind says
inline constexpr int kPlaceKind = 1;     // 1 (or any nonzero value): a city; 0: an army corps
inline constexpr int kMarchMorale = 2;   // not shown by the editor; the demo generator fills it
inline constexpr int kEditedWords = 14;  // the leading words the team dialog's copy carries

}  // namespace teamword

inline constexpr SWordName kTeamWordNames[] = {{teamword::kPlace, "位置"}, {teamword::kPlaceKind, "位置类型"}};

inline int32_t TeamPlace(const STeamRec& team) { return team.Word(teamword::kPlace); }
inline int32_t TeamPlaceKind(const STeamRec& team) { return team.Word(teamword::kPlaceKind); }
