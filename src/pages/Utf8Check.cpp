// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Utf8Check.h"

int64_t SUtf8Check::Feed(std::string_view piece)
{
    for (size_t i = 0; i < piece.size(); ++i) {
        const auto byte = static_cast<unsigned char>(piece[i]);
        // Offset counted from the start of the first piece: position_ only advances after a whole
        // piece passes, so here it still marks this piece's first byte.
        const int64_t at = position_ + static_cast<int64_t>(i);
        if (remaining_ == 0) {
            if (byte < 0x80)
                continue;
            // C0, C1 and F5 to FF never start a character; the overlong forms that E0 and F0 leads
            // still allow are caught through least_ once the character is complete.
            if (byte >= 0xC2 && byte <= 0xDF)
                remaining_ = 1, point_ = byte & 0x1Fu, least_ = 0x80;
            else if (byte >= 0xE0 && byte <= 0xEF)
                remaining_ = 2, point_ = byte & 0x0Fu, least_ = 0x800;
            else if (byte >= 0xF0 && byte <= 0xF4)
                remaining_ = 3, point_ = byte & 0x07u, least_ = 0x10000;
            else
                return at;
            start_ = at;
            continue;
        }
        // The error is reported at the character's first byte, which may lie in an earlier piece.
        if ((byte & 0xC0) != 0x80)
            return start_;
        point_ = (point_ << 6) | (byte & 0x3Fu);
        if (--remaining_ == 0 && (point_ < least_ || point_ > 0x10FFFF || (point_ >= 0xD800 && point_ <= 0xDFFF)))
            return start_;
    }
    position_ += static_cast<int64_t>(piece.size());
    return -1;
}
