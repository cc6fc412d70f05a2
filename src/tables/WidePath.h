// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: the program's UTF-8 path names and the UTF-16 ones of the Windows file functions.
// ICU converts, as it does every other text of the program.

#include <string>

std::wstring WidePath(const std::string& utf8);
std::string Utf8Path(const std::wstring& wide);
