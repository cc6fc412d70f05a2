// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FloatWordText.h"

#include <bit>
#include <charconv>
#include <cmath>

std::string FloatWordText(int32_t bits)
{
    const float value = std::bit_cast<float>(bits);
    char buffer[64];
    // Shortest alone would write ten million as "1e+07"; whole numbers read best as the grid
    // shows them, digit by digit, as far as they stay short.
    if (std::isfinite(value) && value != 0 && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value));
        return std::string(buffer, result.ptr);
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
