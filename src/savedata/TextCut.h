// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cutting a GBK or Big5 byte string to a byte limit without splitting a double-byte character.

#include <cstddef>
#include <string>

// Length of `text` cut to at most `limit` bytes at a character boundary (a lead byte 0x81 to 0xFE
// starts a two-byte character).
size_t CutLength(const std::string& text, size_t limit);

// The first CutLength(text, limit) bytes of `text`.
std::string CutText(const std::string& text, size_t limit);
