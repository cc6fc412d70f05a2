// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/OpenedFile.h"

#include <algorithm>

#include "savedata/FileBackup.h"
#include "savedata/FileIO.h"

void SOpenedFile::Opened(const std::string& path, SFileBytes bytes, const SFileIdentity& identity)
{
    path_ = path;
    openedPath_ = path;
    original_ = std::move(bytes);
    identity_ = identity;
    written_.clear();
}

void SOpenedFile::Forget()
{
    path_.clear();
    openedPath_.clear();
    original_.clear();
    original_.shrink_to_fit();
    identity_ = {};
    written_.clear();
}

EDiskState SOpenedFile::DiskState(SFileIdentity* now) const
{
    const SFileIdentity current = path_.empty() ? SFileIdentity{} : ReadFileIdentity(path_);
    if (now)
        *now = current;
    if (!current.exists)
        return EDiskState::Missing;
    return current == identity_ ? EDiskState::Unchanged : EDiskState::Changed;
}

bool SOpenedFile::WrittenSinceOpening(const std::string& path) const
{
    return std::any_of(written_.begin(), written_.end(),
                       [&path](const std::string& written) { return IsSameFile(written, path); });
}

bool SOpenedFile::KeepBeforeReplacing(const std::string& path, std::string* error, bool* inUse) const
{
    if (!FileExists(path) || WrittenSinceOpening(path))
        return true;
    if (!openedPath_.empty() && IsSameFile(openedPath_, path))
        return WriteBackup(path, original_, error, inUse);
    return CopyToBackup(path, error, inUse);
}

bool SOpenedFile::Save(const std::string& path, const SFileContent& content, std::string* error, bool* inUse)
{
    if (inUse)
        *inUse = false;
    if (!CheckReplaceable(path, error) || !KeepBeforeReplacing(path, error, inUse))
        return false;
    SFileIdentity written;
    if (!WriteFileReplacing(path, content, error, &written, {}, inUse))
        return false;
    if (!openedPath_.empty() && IsSameFile(openedPath_, path)) {
        openedPath_.clear();
        original_.clear();
        original_.shrink_to_fit();
    }
    if (!WrittenSinceOpening(path))
        written_.push_back(path);
    path_ = path;
    identity_ = written;
    return true;
}
