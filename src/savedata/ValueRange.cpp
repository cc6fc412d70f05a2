// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/ValueRange.h"

#include <algorithm>

#include "savedata/UiText.h"

// The minimum rises to 0 because no sign can be typed, so kInt32Values becomes 0 to INT32_MAX; a
// field's larger minimum is kept.
SValueRange BoxRange(SValueRange field) { return {std::max<int64_t>(field.min, 0), field.max}; }

SValueCheck CheckTypedValue(std::string_view text, SValueRange range)
{
    SValueCheck check;
    if (text.empty()) {
        check.problem = EValueProblem::Empty;
        return check;
    }
    // A sign, space or any other character is refused before any digit is read.
    if (text.find_first_not_of("0123456789") != std::string_view::npos) {
        check.problem = EValueProblem::NotDigits;
        return check;
    }
    // Leading zeros say nothing; more digits than any range has are out of it.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // Eighteen digits stay below the int64 maximum (nineteen digits), so the loop cannot overflow.
    // Every range bound here has fewer digits, so longer input is out of range.
    if (digits.size() > 18) {
        check.problem = EValueProblem::OutOfRange;
        return check;
    }
    int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    if (!range.Holds(value)) {
        check.problem = EValueProblem::OutOfRange;
        return check;
    }
    check.value = value;
    return check;
}

std::string TypedValueProblemText(const SValueCheck& check, std::string_view label, std::string_view text,
                                  SValueRange range)
{
    // The wanted-range sentence is built even when there is no problem; the None case discards it.
    const std::string wanted = FillText(UiText("ValueRange", "请输入 %1 到 %2 之间的整数。"),
                                        {std::to_string(range.min), std::to_string(range.max)});
    switch (check.problem) {
    case EValueProblem::None: return {};
    case EValueProblem::Empty: return FillText(UiText("ValueRange", "%1没有数值。%2"), {label, wanted});
    case EValueProblem::NotDigits:
        return FillText(UiText("ValueRange", "%1：“%2”不是数字（只能输入数字）。%3"), {label, text, wanted});
    case EValueProblem::OutOfRange:
        return FillText(UiText("ValueRange", "%1：%2 超出了这一项能保存的范围。%3"), {label, text, wanted});
    }
    return {};
}
