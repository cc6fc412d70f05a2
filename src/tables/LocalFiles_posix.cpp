// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/LocalFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

std::FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

bool IsReadableFile(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

bool IsDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentDirectory(const std::string& directory)
{
    // Trailing slashes are skipped first, so "/a/b/" gives "/a" just as "/a/b" does; a name of
    // slashes alone, the root, has no parent.
    const size_t end = directory.find_last_not_of('/');
    if (end == std::string::npos)
        return {};
    const size_t slash = directory.rfind('/', end);
    // A relative name with no slash, such as "b", has no parent it can name.
    if (slash == std::string::npos)
        return {};
    // Repeated slashes before the last name are trimmed, so "/a//b" gives "/a"; when only slashes
    // come before it, as in "/b", the parent is "/".
    const size_t parentEnd = directory.find_last_not_of('/', slash);
    return parentEnd == std::string::npos ? std::string("/") : directory.substr(0, parentEnd + 1);
}

std::string ExecutableDirectory()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // A result that fills the whole buffer may have been cut short, so it counts as a failure and
    // "." is used.
    if (length <= 0 || static_cast<size_t>(length) >= path.size())
        return ".";
    path.resize(static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
