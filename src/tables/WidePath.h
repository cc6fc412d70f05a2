// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: the program's UTF-8 path names and the UTF-16 ones of the Windows file functions.
// ICU converts, as it does every other text of the program.

#include <string>

// The path the file functions take. One too long for the old limit of 260 characters (a save
// deep in folders with long Chinese names) is made absolute and given the "\\?\" form, which the
// file functions take at any length, whether or not the system allows long paths otherwise;
// shorter ones are only converted.
std::wstring WidePath(const std::string& utf8);
// The same for a path already in UTF-16 (a folder and a name joined).
std::wstring LongPathReady(std::wstring path);
std::string Utf8Path(const std::wstring& wide);
