// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/WidePath.h"

#include <windows.h>

#include <unicode/unistr.h>

// WidePath and Utf8Path cast between wchar_t and ICU's UTF-16 units, which holds only when both
// are the same size.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide strings are UTF-16");

namespace {

// Below this a path works everywhere: a folder may be created up to MAX_PATH - 12 characters.
constexpr size_t kLongPath = MAX_PATH - 12;

}  // namespace

std::wstring WidePath(const std::string& utf8)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    return LongPathReady(
        std::wstring(reinterpret_cast<const wchar_t*>(text.getBuffer()), static_cast<size_t>(text.length())));
}

std::wstring LongPathReady(std::wstring path)
{
    // Paths already in the "\\?\" form or the "\\.\" device form are returned unchanged.
    if (path.size() < kLongPath || path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\"))
        return path;
    // The "\\?\" form is taken as it is: no "." or "..", no '/', nothing relative.
    std::wstring full(path.size() + MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // When the buffer is too small, GetFullPathNameW returns the size it needs, so one retry with
    // that size is enough.
    if (length >= full.size()) {
        full.resize(length);
        length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size())
        return path;
    full.resize(length);
    // Only a drive-letter path or a UNC path gets a prefix; any other result is returned as it was
    // given.
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\')
        return L"\\\\?\\" + full;  // C:\...
    if (full.starts_with(L"\\\\") && !full.starts_with(L"\\\\?\\") && !full.starts_with(L"\\\\.\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share\...
    return path;
}

std::string Utf8Path(const std::wstring& wide)
{
    const icu::UnicodeString text(reinterpret_cast<const char16_t*>(wide.data()), static_cast<int32_t>(wide.size()));
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}
