// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backup kept before a file is replaced: NAME.bak beside it, holding the file as it was read,
// or as it is on disk.

#include <cstdint>
#include <string>
#include <vector>

#include "savedata/LargeMemory.h"

// "path.bak"
std::string BackupPath(const std::string& path);

// Writes `original` (the file's bytes as read) to BackupPath(path) through the same safe
// replacement as saving, replacing an older backup (a symbolic link there is replaced itself, not
// followed), with the permissions and, where this process may, the owner of the file at `path`.
// False with a reason (UTF-8, Chinese); `inUse` as WriteFileReplacing gives it for the backup.
bool WriteBackup(const std::string& path, const SFileBytes& original, std::string* error, bool* inUse = nullptr);

// The same with the bytes the regular file at `path` holds now, copied piece by piece (a file of
// any size takes little memory). A file that cannot be read (or is no regular file) is no backup:
// false with the reason.
bool CopyToBackup(const std::string& path, std::string* error, bool* inUse = nullptr);
