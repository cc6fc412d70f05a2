// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/QuotedText.h"

namespace {

// The code point is encoded in 1 to 4 bytes by its size; U+2400 (␀) becomes E2 90 80.
void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character at `i` (advanced past it); U+FFFD for a byte that starts none.
char32_t NextCharacter(std::string_view text, size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // F0–F4 lead four bytes, E0 and above three, and C2–DF two. The continuation bytes 80–BF and
    // the bytes C0 and C1 start no character.
    const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
    // `i` is already past the lead byte, so the length - 1 continuation bytes must all lie before
    // the end.
    if (length == 0 || i + length - 1 > text.size())
        return U'\uFFFD';
    // 0x7F >> length keeps the lead's payload bits: five for a two-byte lead (0x1F), four for
    // three bytes, three for four bytes.
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k - 1]);
        // On a bad continuation byte, `i` stays just past the lead, so the bad byte is read again
        // as the next character.
        if ((next & 0xC0) != 0x80)
            return U'\uFFFD';
        c = (c << 6) | (next & 0x3F);
    }
    i += length - 1;
    return c;
}

}  // namespace

std::string QuotedText(std::string_view utf8, size_t limit)
{
    std::string quoted;
    size_t i = 0;
    // `count` counts characters rather than bytes; each U+FFFD counts as one.
    for (size_t count = 0; i < utf8.size() && count < limit; ++count) {
        char32_t c = NextCharacter(utf8, i);
        // 0x00–0x1F move up by 0x2400, so TAB (0x09) becomes U+2409 ␉. DEL becomes U+2421 ␡.
        if (c < 0x20)
            c += 0x2400;  // the Control Pictures block
        else if (c == 0x7F)
            c = 0x2421;
        AppendUtf8(quoted, c);
    }
    // The ellipsis is added only when bytes remain, so a text of exactly `limit` characters is not
    // marked as cut.
    if (i < utf8.size())
        quoted += "…";
    return quoted;
}
