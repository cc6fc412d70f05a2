#include "savedata/OpenedFile.h"

#include <sys/stat.h>

#include "savedata/FileBackup.h"
#include "savedata/FileIO.h"

void SOpenedFile::Opened(const std::string& path, SFileBytes bytes, const SFileIdentity& identity)
{
    path_ = path;
    original_ = std::move(bytes);
    backupPending_ = true;
    identity_ = identity;
}

void SOpenedFile::Forget()
{
    path_.clear();
    original_.clear();
    original_.shrink_to_fit();
    backupPending_ = false;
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

bool SOpenedFile::Save(const std::string& path, const std::vector<uint8_t>& image, std::string* error)
{
    const bool overOpenedFile = backupPending_ && IsTracking(path);
    struct stat info {};
    if (overOpenedFile && ::stat(path.c_str(), &info) == 0 && !WriteBackup(path, original_, error))
        return false;
    SFileIdentity written;
    if (!WriteFileReplacing(path, image.data(), image.size(), error, &written))
        return false;
    if (overOpenedFile || !IsTracking(path)) {
        original_.clear();
        original_.shrink_to_fit();
        backupPending_ = false;
    }
    path_ = path;
    identity_ = written;
    return true;
}
