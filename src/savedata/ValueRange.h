// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a field can hold, and the rule for a value typed into one of the editor's value boxes
// (the in-place box of a dialog's grid, the portrait box): decimal digits only, within the range
// of the field it goes to; anything else is refused, never cut or clamped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SValueRange {
    int64_t min = 0;
    int64_t max = 0;
    bool Holds(int64_t value) const { return value >= min && value <= max; }
};

// A word the game reads as a signed 32-bit integer (most fields), one that is never negative
// (头像; the pages show it signed, so it stops where they can still show it), or a word whose
// meaning is unknown (any 32 bits, signed or not).
inline constexpr SValueRange kInt32Values{INT32_MIN, INT32_MAX};
inline constexpr SValueRange kNonNegativeInt32Values{0, INT32_MAX};
inline constexpr SValueRange kAnyWordValues{INT32_MIN, UINT32_MAX};
// A 32-bit float (功勋) entered as a whole number: those up to 2^24 it holds exactly.
inline constexpr SValueRange kWholeFloatValues{-(int64_t{1} << 24), int64_t{1} << 24};

// What a digits-only box can enter of a field's range: no sign, so from 0 (or the field's own
// larger minimum) to its maximum.
SValueRange BoxRange(SValueRange field);

enum class EValueProblem { None, Empty, NotDigits, OutOfRange };

struct SValueCheck {
    EValueProblem problem = EValueProblem::None;
    int64_t value = 0;  // when there is no problem
};

// A value typed into a box with this range: decimal digits only (no sign, no blanks), within it.
SValueCheck CheckTypedValue(std::string_view text, SValueRange range);

// The problem as the editor tells it, in Simplified Chinese (UTF-8): names the field (`label`),
// what was typed and the range; empty when there is none.
std::string TypedValueProblemText(const SValueCheck& check, std::string_view label, std::string_view text,
                                  SValueRange range);
