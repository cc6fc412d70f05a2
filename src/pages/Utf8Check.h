// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether text is well-formed UTF-8, checked piece by piece as it is read: a character may be
// split between two pieces.

#include <cstdint>
#include <string_view>

class SUtf8Check {
public:
    // Checks the next piece. The offset, counted from the start of the first piece, of the first
    // character that is not well-formed; -1 when there is none so far.
    int64_t Feed(std::string_view piece);
    // At the end of the text: the offset of a character left unfinished, or -1.
    int64_t Finish() const { return remaining_ > 0 ? start_ : -1; }

private:
    int64_t position_ = 0;  // bytes fed so far
    int64_t start_ = 0;     // where the character being read began
    int remaining_ = 0;     // its bytes still to come
    uint32_t point_ = 0;
    uint32_t least_ = 0;    // the smallest code point its length may carry (longer forms are overlong)
};
