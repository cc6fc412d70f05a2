// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a user reads, written where they are made in Simplified Chinese (UTF-8). The editor
// installs a translator (Qt's, for the UI's language); tarnedit-cli installs none, so its messages
// stay exactly as written.
//
// Qt's lupdate collects the texts by these markers (scripts/update-translations names them):
//   UiText("Context", "text")          a text translated where it is made: a message;
//   UiCountText(UI_COUNT("Context", "修改 %n 座城市"), count)
//                                      the same with a count, in the form the language gives it
//                                      ("Change 1 city", "Change 12 cities");
//   UI_TEXT_NOOP("Context", "text")    a text only marked here and translated where the editor
//                                      shows it (a column title, which the exports keep as written).
// A text with values in it takes them as %1, %2 ... (FillText), so that a translation may put
// them in another order.

#include <initializer_list>
#include <string>
#include <string_view>

// `count` is negative for a text without one.
using UiTextTranslator = std::string (*)(const char* context, const char* source, int count);

// Set by the editor at start, before any other thread runs; nullptr keeps the texts as written.
void SetUiTextTranslator(UiTextTranslator translator);
// The text in the UI's language (UTF-8).
std::string UiText(const char* context, const char* source);
// The same with %n replaced by the count.
std::string UiCountText(const char* context, const char* source, int count);
// `text` with %1 ... %9 replaced by the arguments, all in one pass: an argument holding "%2"
// stays as it is. A number with no argument stays as written.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

#define UI_TEXT_NOOP(context, text) text
#define UI_COUNT(context, text) context, text
