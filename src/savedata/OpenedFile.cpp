#include "savedata/OpenedFile.h"

#include "savedata/FileBackup.h"
#include "savedata/FileIO.h"

void SOpenedFile::Opened(const std::string& path, SFileBytes bytes, const SFileIdentity& identity)
{
    path_ = path;
    openedPath_ = path;
    original_ = std::move(bytes);
    identity_ = identity;
}

void SOpenedFile::Forget()
{
    path_.clear();
    openedPath_.clear();
    original_.clear();
    original_.shrink_to_fit();
    identity_ = {};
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

bool SOpenedFile::Save(const std::string& path, const SFileContent& content, std::string* error)
{
    if (!CheckReplaceable(path, error))
        return false;
    const bool overOpenedFile = !openedPath_.empty() && IsSameFile(openedPath_, path);
    if (overOpenedFile && FileExists(path) && !WriteBackup(path, original_, error))
        return false;
    SFileIdentity written;
    if (!WriteFileReplacing(path, content, error, &written))
        return false;
    if (overOpenedFile) {
        openedPath_.clear();
        original_.clear();
        original_.shrink_to_fit();
    }
    path_ = path;
    identity_ = written;
    return true;
}
