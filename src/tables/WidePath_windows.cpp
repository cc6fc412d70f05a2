// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/WidePath.h"

#include <unicode/unistr.h>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide strings are UTF-16");

std::wstring WidePath(const std::string& utf8)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    return std::wstring(reinterpret_cast<const wchar_t*>(text.getBuffer()), static_cast<size_t>(text.length()));
}

std::string Utf8Path(const std::wstring& wide)
{
    const icu::UnicodeString text(reinterpret_cast<const char16_t*>(wide.data()), static_cast<int32_t>(wide.size()));
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}
