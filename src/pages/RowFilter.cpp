// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/RowFilter.h"

#include <cstring>

#include "tables/NameTables.h"

namespace {

// Bytes 0x81 to 0xFE start a GBK double-byte character. The byte after a lead byte is its trail,
// and a trail byte can fall in the ASCII letter range, so it is never lowered or taken as the
// start of a match.
bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the word occurs in the text at a character boundary.
bool ContainsAtBoundary(std::string_view text, std::string_view word)
{
    const size_t n = text.size();
    const size_t m = word.size();
    if (m > n)
        return false;
    const char first = word[0];
    const char* p = text.data();
    for (size_t i = 0; i + m <= n;) {
        if (p[i] == first && std::memcmp(p + i, word.data(), m) == 0)
            return true;
        // A match may begin only on a single-byte character or a lead byte, because a lead byte
        // steps over its trail. For example, with two characters A1 B2 C3 D4 and the word B2 C3,
        // position 1 is never tried. A lead byte that is the last byte steps by one.
        i += IsLeadByte(static_cast<unsigned char>(p[i])) && i + 1 < n ? 2 : 1;
    }
    return false;
}

}  // namespace

std::string LowerAsciiGbk(std::string_view gbk)
{
    std::string lowered(gbk);
    for (size_t i = 0; i < lowered.size(); ++i) {
        // The trail byte is skipped by this increment together with the loop's own, so it is kept
        // unchanged.
        if (IsLeadByte(static_cast<unsigned char>(lowered[i])) && i + 1 < lowered.size())
            ++i;
        else
            lowered[i] = LowerAscii(lowered[i]);
    }
    return lowered;
}

std::vector<std::string> FilterWords(std::string_view utf8)
{
    static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::vector<std::string> words;
    std::string word;
    // Each finished word is converted to GBK and lowered once, and an empty word is dropped. So
    // "ab  Cd" gives {"ab", "cd"}, and a run of separators adds nothing.
    auto flush = [&] {
        if (!word.empty())
            words.push_back(LowerAsciiGbk(Utf8ToGbk(word)));
        word.clear();
    };
    for (size_t i = 0; i < utf8.size();) {
        if (utf8[i] == ' ' || utf8[i] == '\t') {
            flush();
            ++i;
        } else if (utf8.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            flush();
            i += kIdeographicSpace.size();
        } else {
            word += utf8[i++];
        }
    }
    flush();
    return words;
}

bool RowMatches(std::string_view rowText, const std::vector<std::string>& words)
{
    // With no words the loop does not run, so every row matches.
    for (const std::string& word : words)
        if (!ContainsAtBoundary(rowText, word))
            return false;
    return true;
}
