// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row filter of the pages: which rows some typed words find. The words are converted to GBK
// once; each row's cells are kept as one GBK string (ASCII letters lowered, cells separated by a
// NUL byte), so a keystroke only searches bytes.

#include <string>
#include <string_view>
#include <vector>

// The words of a filter typed in UTF-8, split at spaces (ASCII or ideographic), in GBK with their
// ASCII letters lowered. No words: every row matches.
std::vector<std::string> FilterWords(std::string_view utf8);

// GBK text with its ASCII letters lowered; the trail bytes of double-byte characters are kept.
std::string LowerAsciiGbk(std::string_view gbk);

// Whether every word occurs in the row text, each starting on a character boundary (a word
// never matches the trail byte of one character followed by the lead byte of the next).
bool RowMatches(std::string_view rowText, const std::vector<std::string>& words);
