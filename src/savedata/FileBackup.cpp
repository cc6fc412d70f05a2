#include "savedata/FileBackup.h"

#include "savedata/FileIO.h"

std::string BackupPath(const std::string& path) { return path + ".bak"; }

bool WriteBackup(const std::string& path, const SFileBytes& original, std::string* error)
{
    std::string reason;
    if (WriteFileReplacing(BackupPath(path), original.data(), original.size(), &reason))
        return true;
    if (error)
        *error = "无法写入备份文件“" + BackupPath(path) + "”：" + reason;
    return false;
}
