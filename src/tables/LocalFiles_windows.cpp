// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/LocalFiles.h"

#include <windows.h>

#include "tables/WidePath.h"

std::FILE* OpenForReading(const std::string& path) { return ::_wfopen(WidePath(path).c_str(), L"rb"); }

bool IsReadableFile(const std::string& path)
{
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

bool IsDirectory(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ParentDirectory(const std::string& directory)
{
    const size_t end = directory.find_last_not_of("\\/");
    // With trailing separators skipped, a drive root such as "C:\" ends at index 1, on its colon,
    // and a name of separators alone is a root; neither has a parent.
    if (end == std::string::npos || (end == 1 && directory[1] == ':'))
        return {};  // "\", "C:\"
    const size_t separator = directory.find_last_of("\\/", end);
    if (separator == std::string::npos)
        return {};
    const size_t parentEnd = directory.find_last_not_of("\\/", separator);
    // When only separators come before the last name, the parent is the root, kept as its first
    // separator.
    if (parentEnd == std::string::npos)
        return directory.substr(0, 1);  // "\folder"
    // A parent that ends at the drive colon keeps its separator, so "C:\folder" gives "C:\" and
    // not "C:", which names the drive's current folder.
    if (parentEnd == 1 && directory[1] == ':')
        return directory.substr(0, 3);  // "C:\folder"
    return directory.substr(0, parentEnd + 1);
}

std::string ExecutableDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return ".";
        // A length equal to the buffer size means the name was cut short, so the buffer is
        // doubled, from 260 to 520 for example, and the call is made again.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut short: a long path, try again with more room
    }
    const size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return ".";
    // A program in a drive root, such as "C:\x.exe", keeps the separator and gives "C:\".
    return Utf8Path(path.substr(0, separator == 2 && path[1] == L':' ? 3 : separator));
}
