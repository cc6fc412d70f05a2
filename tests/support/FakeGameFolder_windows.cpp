// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeGameFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <system_error>

#include "tables/WidePath.h"

namespace {

std::wstring KnownFolder(const KNOWNFOLDERID& id)
{
    PWSTR path = nullptr;
    std::wstring folder;
    // KF_FLAG_CREATE makes a missing folder. Any failure leaves an empty string, which the
    // constructor takes as not ready.
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path)) && path)
        folder = path;
    ::CoTaskMemFree(path);
    return folder;
}

bool MakeFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(WidePath(path), error);
    // Folders that already exist count as success.
    return !error;
}

void RemoveFolder(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(WidePath(path), ignored);
}

}  // namespace

SFakeGameFolder::SFakeGameFolder()
{
    const std::wstring programs = KnownFolder(FOLDERID_ProgramFilesX86);
    const std::wstring local = KnownFolder(FOLDERID_LocalAppData);
    // The drive-letter check makes substr(2) below drop exactly the "C:" part.
    if (programs.size() < 3 || programs[1] != L':' || local.empty())
        return;
    // The process id keeps tests running side by side in folders of their own.
    const std::string name = "TarnEdit 测试 " + std::to_string(::GetCurrentProcessId());
    game_ = Utf8Path(programs) + "\\" + name;
    // C:\Program Files (x86)\... is kept as %LOCALAPPDATA%\VirtualStore\Program Files (x86)\...
    store_ = Utf8Path(local) + "\\VirtualStore" + Utf8Path(programs.substr(2)) + "\\" + name;
    saves_ = game_ + "\\存档";
    copies_ = store_ + "\\存档";
    RemoveFolder(game_);  // left by a test of the same process id that was killed
    RemoveFolder(store_);
    // Ready only when both save folders exist, with their parents.
    ready_ = MakeFolders(saves_) && MakeFolders(copies_);
}

SFakeGameFolder::~SFakeGameFolder()
{
    // game_ stays empty when the known folders were not found, and then nothing was made.
    if (game_.empty())
        return;
    // A read-only save would stay behind.
    for (const std::string& folder : {saves_, copies_}) {
        std::error_code ignored;
        // An iteration error is ignored: a folder that was never made is skipped.
        for (const auto& entry : std::filesystem::directory_iterator(WidePath(folder), ignored))
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // Removes the whole game folder and its VirtualStore copy, not just the save folders.
    RemoveFolder(game_);
    RemoveFolder(store_);
}
