// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/VirtualStore.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>

#include "tables/WidePath.h"

namespace {

// The folders whose files Windows virtualizes for programs without a manifest.
const KNOWNFOLDERID* const kVirtualizedFolders[] = {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86,
                                                    &FOLDERID_ProgramData, &FOLDERID_Windows};

std::wstring KnownFolder(const KNOWNFOLDERID& id)
{
    PWSTR path = nullptr;
    std::wstring folder;
    // The returned buffer is freed whether or not the call succeeded.
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)) && path)
        folder = path;
    ::CoTaskMemFree(path);
    // Trailing backslashes are removed, but a drive root such as "C:\" keeps its own, so IsInside
    // can look for the separator at folder.size().
    while (folder.size() > 3 && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

std::wstring WithoutLongPathPrefix(std::wstring path)
{
    // "\\?\C:\x" becomes "C:\x". A "\\?\UNC\" path is kept whole, since removing four characters
    // would not leave a usable path.
    return path.starts_with(L"\\\\?\\") && !path.starts_with(L"\\\\?\\UNC\\") ? path.substr(4) : path;
}

// `path` as the system spells it: absolute, with backslashes, with the long form of every name
// that exists (not PROGRA~2), without "\\?\".
std::wstring FullPath(const std::string& path)
{
    std::wstring wide = WidePath(path);
    std::wstring full(wide.size() + MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // A length of 0 means failure, and one that reaches the buffer size means it was too small.
    // Either way the empty result is inside no folder and has no copy.
    if (length == 0 || length >= full.size())
        return {};
    full.resize(length);
    std::wstring named(full.size() + MAX_PATH, L'\0');
    // Long names come only for parts that exist. If the call fails, the path from GetFullPathNameW
    // is kept.
    length = ::GetLongPathNameW(LongPathReady(full).c_str(), named.data(), static_cast<DWORD>(named.size()));
    if (length > 0 && length < named.size()) {
        named.resize(length);
        full = named;
    }
    return WithoutLongPathPrefix(full);
}

// Whether `path` lies inside `folder` (names compared as the file system does, without case).
bool IsInside(const std::wstring& path, const std::wstring& folder)
{
    // There must be a backslash right after the folder and at least one more character. So
    // "C:\Program Files (x86)\a" is not inside "C:\Program Files", and a folder is not inside
    // itself.
    if (folder.empty() || path.size() <= folder.size() + 1 || path[folder.size()] != L'\\')
        return false;
    return ::CompareStringOrdinal(path.data(), static_cast<int>(folder.size()), folder.data(),
                                  static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

bool IsVirtualized(const std::wstring& full)
{
    return std::any_of(std::begin(kVirtualizedFolders), std::end(kVirtualizedFolders),
                       [&](const KNOWNFOLDERID* id) { return IsInside(full, KnownFolder(*id)); });
}

}  // namespace

bool IsInVirtualizedFolder(const std::string& path) { return IsVirtualized(FullPath(path)); }

std::string VirtualStoreCopy(const std::string& path)
{
    const std::wstring full = FullPath(path);
    // C:\Program Files (x86)\Game\save.sav is kept as %LOCALAPPDATA%\VirtualStore\Program Files (x86)\Game\save.sav.
    if (full.size() < 3 || full[1] != L':' || !IsVirtualized(full))
        return {};
    const std::wstring local = KnownFolder(FOLDERID_LocalAppData);
    if (local.empty())
        return {};
    // substr(2) drops "C:" but keeps the leading backslash, so the folder names follow
    // "\VirtualStore" directly.
    const std::wstring copy = local + L"\\VirtualStore" + full.substr(2);
    const DWORD attributes = ::GetFileAttributesW(LongPathReady(copy).c_str());
    // Something missing, or a directory at that place, means there is no copy.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return Utf8Path(copy);
}
