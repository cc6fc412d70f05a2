// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/ValueRange.h"

#include <algorithm>

SValueRange BoxRange(SValueRange field) { return {std::max<int64_t>(field.min, 0), field.max}; }

SValueCheck CheckTypedValue(std::string_view text, SValueRange range)
{
    SValueCheck check;
    if (text.empty()) {
        check.problem = EValueProblem::Empty;
        return check;
    }
    if (text.find_first_not_of("0123456789") != std::string_view::npos) {
        check.problem = EValueProblem::NotDigits;
        return check;
    }
    // Leading zeros say nothing; more digits than any range has are out of it.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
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
    const std::string wanted =
        "请输入 " + std::to_string(range.min) + " 到 " + std::to_string(range.max) + " 之间的整数。";
    const std::string field(label);
    switch (check.problem) {
    case EValueProblem::None: return {};
    case EValueProblem::Empty: return field + "没有数值。" + wanted;
    case EValueProblem::NotDigits: return field + "：“" + std::string(text) + "”不是数字（只能输入数字）。" + wanted;
    case EValueProblem::OutOfRange: return field + "：" + std::string(text) + " 超出了这一项能保存的范围。" + wanted;
    }
    return {};
}
