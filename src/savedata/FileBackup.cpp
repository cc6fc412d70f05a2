#include "savedata/FileBackup.h"

#include "savedata/FileIO.h"

std::string BackupPath(const std::string& path) { return path + ".bak"; }

bool WriteBackup(const std::string& path, const SFileBytes& original, std::string* error)
{
    // Whatever lies at NAME.bak is replaced itself, never written through (a link to another
    // save), and the backup is as private as the save it keeps.
    SReplaceOptions options;
    options.replaceLink = true;
    options.permissionsOf = path;
    std::string reason;
    if (WriteFileReplacing(
            BackupPath(path), [&](const SByteSink& write) { return write(original.data(), original.size()); },
            &reason, nullptr, options))
        return true;
    if (error)
        *error = "无法写入备份文件“" + BackupPath(path) + "”：" + reason;
    return false;
}
