// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nation record's block (148 bytes): the words the editor knows by name. Every other word is
// carried through unchanged.

#include <cstdint>

#include "savedata/SaveData.h"
#include "savedata/WordName.h"

namespace nationword {

inline constexpr int kRuler = 4;   // the ruling general's id; 0: none
inline constexpr int kColour = 5;  // not shown by the editor; the demo generator fills them
inline constexpr int kFame = 6;

}  // namespace nationword

inline constexpr SWordName kNationWordNames[] = {{nationword::kRuler, "君主"}};

inline int32_t NationRuler(const SNationRec& nation) { return nation.Word(nationword::kRuler); }
inline void SetNationRuler(SNationRec& nation, int32_t generalId) { nation.SetWord(nationword::kRuler, generalId); }
