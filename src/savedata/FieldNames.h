// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the known words of the records' fixed blocks and of the general's texts, for tools that
// report or set field by field (the command-line diff and set). Words without a name are unknown
// bytes carried through unchanged.

#include <optional>
#include <string>
#include <string_view>

#include "savedata/ValueRange.h"

enum class BlockKind { Nation, City, General, Team, Field };

// The name (UTF-8) of word `word` of a block of this kind: a field name such as "武力", "word N"
// for a word inside a known range that has no name of its own (the ability bit sets), or empty
// when the word is not a known field.
std::string BlockWordName(BlockKind kind, int word);

// True for the general's ability bit-set words, which read best in hexadecimal.
bool IsBitSetWord(BlockKind kind, int word);

// The number of 32-bit words in a block of this kind.
int BlockWordCount(BlockKind kind);

// The word that BlockWordName names `name` (the reverse lookup of the same table), or none.
std::optional<int> FindBlockWord(BlockKind kind, std::string_view name);

// The values word `word` of a block of this kind can hold as the game reads it: a signed 32-bit
// integer for most named fields, 0 and up for 头像, whole numbers a float keeps exactly for 功勋,
// any 32 bits for a word of unknown meaning. A named field's range holds only what the pages and
// diff show as that same number. The command-line set and apply and the editor's value boxes all
// hold typed values to it.
SValueRange BlockWordRange(BlockKind kind, int word);

// The index of a general's text by its name, or none.
std::optional<int> FindGeneralText(std::string_view name);

// True for the general's 功勋, which holds a 32-bit float rather than an integer.
bool IsFloatWord(BlockKind kind, int word);
