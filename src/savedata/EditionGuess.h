// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which edition of the game a file's own names come from. The names a file stores (a
// custom-general file's names, banners and courtesy names; a save's names of player-made
// generals) are GBK in the Simplified edition and Big5 in the Traditional one, and nothing in the
// file says which. Read with the wrong 繁体版 setting they come out as rare characters, '?' and
// nonsense; read with the right one nearly every character is one of the common ones.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SSaveData;

// The characters (not ASCII) of some names, and how many of them are common ones: in GBK a
// character of GB2312 (a hanzi or full-width punctuation), in Big5 a frequent hanzi (Big5's
// first level) or punctuation. A byte that starts no character of the code page counts as an
// uncommon character.
struct SCharacterCount {
    size_t characters = 0;
    size_t common = 0;
};
SCharacterCount CountCommonCharacters(const std::vector<std::string>& names, bool big5);

// The names the file itself stores, as stored (the ones the 繁体版 setting reads).
std::vector<std::string> StoredNames(const SSaveData& data);

// The 繁体版 setting (true: on) the file's names ask for, when it is not the one the data is read
// with now: under it nearly all their characters are common ones, under the current one many are
// not. Nothing when the names read well, are too few to tell, or neither setting reads them well.
std::optional<bool> SuggestedTraditional(const SSaveData& data);
