// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeepFolders.h"

#include <windows.h>

#include "tables/WidePath.h"

size_t PathLength(const std::string& path)
{
    const std::wstring wide = WidePath(path);
    return wide.starts_with(L"\\\\?\\") ? wide.size() - 4 : wide.size();
}

std::string MakeDeepFolders(const std::string& base, const std::string& name, size_t length)
{
    std::string deep = base;
    // room is where the last folder must end, so that deep, a backslash and name come to exactly
    // `length`.
    const size_t room = length - PathLength("\\" + name);
    while (PathLength(deep) < room) {
        // Folders of 20 characters, the last ones shorter so that the path ends exactly at `length`.
        const size_t left = room - PathLength(deep) - 1;
        // Each 长 is one UTF-16 unit. Example: with 30 left, folders of 15 and then 14 end exactly
        // at room.
        const size_t take = left > 40 ? 20 : left > 20 ? left / 2 : left;
        std::string folder;
        for (size_t i = 0; i < take; ++i)
            folder += "长";
        deep += "\\" + folder;
        if (!::CreateDirectoryW(WidePath(deep).c_str(), nullptr))
            return {};
    }
    return deep + "\\" + name;
}
