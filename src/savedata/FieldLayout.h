// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The army-corps record's block (176 bytes): the words the editor knows by name. Every other word
// is carried through unchanged.

#include <cstdint>

#include "savedata/SaveData.h"
#include "savedata/WordName.h"

namespace fieldword {

inline constexpr int kNation = 0;      // the owning nation's id
inline constexpr int kTargetCity = 3;  // not shown by the editor; the demo generator fills it

}  // namespace fieldword

inline constexpr SWordName kFieldWordNames[] = {{fieldword::kNation, "国家"}};

inline int32_t FieldNation(const SFieldRec& corps) { return corps.Word(fieldword::kNation); }
