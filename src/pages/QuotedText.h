// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece of what the user gave (a cell, a title), as a message may quote it: at most a short
// stretch of it, with every control character made visible, so that a ten-megabyte cell or a NUL
// inside one neither floods a message nor cuts it short.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kQuotedCharacters = 40;

// UTF-8 text cut after `limit` characters, with "…" where it was cut; controls shown as their
// pictures (NUL as ␀, TAB as ␉, ...), bytes that are not UTF-8 as U+FFFD.
std::string QuotedText(std::string_view utf8, size_t limit = kQuotedCharacters);
