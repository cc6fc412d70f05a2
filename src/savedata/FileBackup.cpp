// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FileBackup.h"

#include <cerrno>

#include "savedata/FileIO.h"
#include "savedata/FilePlatform.h"
#include "savedata/FormatText.h"
#include "savedata/UiText.h"

using namespace FilePlatform;

namespace {

// Writes what `content` produces to BackupPath(path) through WriteFileReplacing and passes `inUse`
// through. On failure, `error` names the backup path rather than the save, with the replacement's
// own reason.
bool WriteBackupContent(const std::string& path, const SFileContent& content, std::string* error, bool* inUse)
{
    // Whatever lies at NAME.bak is replaced itself, never written through (a link to another
    // save), and the backup is as private as the save it keeps.
    SReplaceOptions options;
    options.replaceLink = true;
    // The backup takes the permissions of the save at `path`, not those of an older NAME.bak it
    // replaces.
    options.permissionsOf = path;
    std::string reason;
    if (WriteFileReplacing(BackupPath(path), content, &reason, nullptr, options, inUse))
        return true;
    if (error)
        *error = FillText(UiText("FileIO", "无法写入备份文件“%1”：%2"), {BackupPath(path), reason});
    return false;
}

bool CannotRead(const std::string& path, int err, std::string* error)
{
    if (error)
        *error = FillText(UiText("FileIO", "无法读取“%1”来做备份：%2"), {path, ErrnoTextZh(err)});
    return false;
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

bool WriteBackup(const std::string& path, const SFileBytes& original, std::string* error, bool* inUse)
{
    // The bytes already in memory go to the sink as one piece.
    return WriteBackupContent(
        path, [&](const SByteSink& write) { return write(original.data(), original.size()); }, error, inUse);
}

bool CopyToBackup(const std::string& path, std::string* error, bool* inUse)
{
    FileHandle file = kNoFile;
    SFileInfo info;
    if (const int err = OpenForReading(path, file, info); err != 0)
        return CannotRead(path, err, error);
    if (info.type != EFileType::Regular) {
        Close(file);
        if (error)
            *error = FillText(UiText("FileIO", "无法为“%1”做备份：它不是普通文件"), {path});
        return false;
    }
    // Set only when a read fails. It keeps a read failure apart from a write failure, since both
    // leave `copied` false.
    int readError = 0;
    const bool copied = WriteBackupContent(
        path,
        [&](const SByteSink& write) {
            // A 64 KiB buffer is reused for each piece, so a 1 MiB save takes 16 reads whatever
            // its size.
            std::vector<uint8_t> piece(size_t{1} << 16);
            for (;;) {
                const int64_t got = ReadSome(file, piece.data(), piece.size());
                if (got < 0)
                    readError = static_cast<int>(-got);
                // A count of 0 is the end of the file, so the content is complete. A negative
                // count returns false, which makes WriteFileReplacing fail and discard the
                // temporary file.
                if (got <= 0)
                    return got == 0;
                if (!write(piece.data(), static_cast<size_t>(got)))
                    return false;
            }
        },
        error, inUse);
    // The file is closed whether or not the copy succeeded.
    Close(file);
    if (!copied && readError != 0)
        return CannotRead(path, readError, error);  // the reason is the read, not the write it stopped
    return copied;
}
