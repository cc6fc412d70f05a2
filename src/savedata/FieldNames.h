#pragma once
// Names of the known words of the records' fixed blocks, for tools that report field by field
// (the command-line diff). Words without a name are unknown bytes carried through unchanged.

#include <string>

enum class BlockKind { Nation, City, General, Team, Field };

// The name (UTF-8) of word `word` of a block of this kind: a field name such as "武力", "word N"
// for a word inside a known range that has no name of its own (the ability bit sets), or empty
// when the word is not a known field.
std::string BlockWordName(BlockKind kind, int word);

// True for the general's ability bit-set words, which read best in hexadecimal.
bool IsBitSetWord(BlockKind kind, int word);
