// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule for a general's texts (姓名, 旗号, 字) that the user types, in the editor's dialog, on
// the command line or in a table: no control characters, not only blanks (spaces, the full-width
// space: a player sees no name, yet the file would hold one), every character one that the file's
// code page holds, and at most 49 bytes as the file stores them. Blanks beside other characters
// stay as typed. Nothing here knows about Qt.

#include <cstddef>
#include <string>
#include <string_view>

enum class ENameProblem { None, NotUtf8, ControlCharacter, OnlyBlanks, Unstorable, TooLong };

struct SNameCheck {
    ENameProblem problem = ENameProblem::None;
    std::string stored;       // the bytes the file keeps (GBK, Big5 in the Traditional edition)
    char32_t character = 0;   // the control character, or the character the code page lacks
    size_t storedLength = 0;  // TooLong: the length it would have
    bool traditional = false;  // checked for the Traditional edition (Big5)
};

// Checks UTF-8 text against the rule and gives its stored form (StoreTypedText) for a file of
// the Traditional edition or not.
SNameCheck CheckNameText(std::string_view utf8, bool traditional);

// The problem as the editor tells it, in Simplified Chinese (UTF-8), naming the field (`label`,
// "姓名") and the character; empty when there is none.
std::string NameProblemText(const SNameCheck& check, std::string_view label);

// "U+0009".
std::string CodePointText(char32_t c);

// Whether a text in its stored form fits a record's text field (49 bytes).
bool FitsStoredText(const std::string& stored);
