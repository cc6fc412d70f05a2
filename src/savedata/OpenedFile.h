// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file on disk behind the open document: what it was when it was opened (for the backup kept
// at the first save over it), what it was when last read or written (to notice another program,
// the game, writing it while the editor has it open), and which files the editor has written
// since (they are not backed up again).

#include <cstdint>
#include <string>
#include <vector>

#include "savedata/FileIO.h"
#include "savedata/FileIdentity.h"
#include "savedata/LargeMemory.h"

enum class EDiskState {
    Unchanged,  // still the file the editor read or last wrote
    Changed,    // size, time or content differ
    Missing,    // no file there any more
};

class SOpenedFile {
public:
    // A file was opened: `bytes` and `identity` as read from `path`. Its first save over the
    // same file keeps these bytes as the backup.
    void Opened(const std::string& path, SFileBytes bytes, const SFileIdentity& identity);
    // No file behind the document (untitled).
    void Forget();

    const std::string& Path() const { return path_; }
    bool IsTracking(const std::string& path) const { return !path_.empty() && IsSameFile(path_, path); }

    // Compares the file on disk with what was read or last written; `now` receives what is there.
    EDiskState DiskState(SFileIdentity* now = nullptr) const;

    // Writes what `content` produces to `path` safely (WriteFileReplacing). No file is replaced
    // without a backup: the first time an existing file is replaced after the opening it is kept
    // as BackupPath(path) first, the file opened with its bytes as opened (whatever was saved
    // elsewhere before), any other file with its bytes as they are on disk. A file written since
    // the opening holds the editor's own save and is not backed up again. When the backup fails
    // nothing is saved and `error` says why. A path that WriteFileReplacing would refuse is
    // refused before the backup. Afterwards `path` is the file tracked. `inUse`, when given, says
    // whether the save or its backup failed because another program held the file (see
    // WriteFileReplacing): the same save may succeed a moment later.
    bool Save(const std::string& path, const SFileContent& content, std::string* error, bool* inUse = nullptr);

private:
    // Keeps the file at `path` as its backup unless there is none to keep; false when it fails.
    bool KeepBeforeReplacing(const std::string& path, std::string* error, bool* inUse) const;
    bool WrittenSinceOpening(const std::string& path) const;

    std::string path_;        // the file tracked: as opened, or last saved
    std::string openedPath_;  // the file as opened, until its backup is written
    SFileBytes original_;     // its bytes as opened, until then
    SFileIdentity identity_;
    std::vector<std::string> written_;  // the files saved since the opening
};
