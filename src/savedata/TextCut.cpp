// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/TextCut.h"

#include <cstdint>

size_t CutLength(const std::string& text, size_t limit)
{
    // A string already within the limit is returned whole, without scanning its characters.
    if (text.size() <= limit)
        return text.size();
    size_t end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<uint8_t>(text[end]);
        // A lead byte from 0x81 to 0xFE takes its trail byte with it. With limit 3 on "A" followed
        // by two double-byte characters, end goes 1, then 3, and stops because the next step would
        // reach 5.
        const size_t width = lead >= 0x81 && lead <= 0xFE ? 2 : 1;
        if (end + width > limit)
            break;
        end += width;
    }
    return end;
}

std::string CutText(const std::string& text, size_t limit) { return text.substr(0, CutLength(text, limit)); }
