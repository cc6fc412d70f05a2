// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-system calls under the file-safety core (FileIO, FileBackup, FileIdentity, OpenedFile).
// Each platform implements this header in one source file of its own (FilePlatform_posix.cpp,
// FilePlatform_windows.cpp); everything that decides what to read, what to refuse and in which
// order to write lives above it and is the same everywhere.
//
// Paths are the program's own narrow paths (bytes on POSIX; UTF-8 on Windows, widened at the call).
// Every int result is 0 for success or an errno value (ENOENT, EACCES, ENOSPC, ...): a platform
// maps its own error codes onto those, so that one text (ErrnoTextZh) explains them everywhere.

#include <cstddef>
#include <cstdint>
#include <string>

namespace FilePlatform {

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class EFileType { Missing, Regular, Directory, SymbolicLink, Other };

struct SFileInfo {
    EFileType type = EFileType::Missing;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // nanoseconds since the epoch
    // Together they name the file whatever path reaches it (device and inode; on Windows the
    // volume serial number and the file index).
    uint64_t device = 0;
    uint64_t fileId = 0;
};

// The folder holding `path` ("." for a bare name), and whether `path` starts from a root: with
// the platform's separators ('/'; on Windows also '\\' and a drive letter).
std::string DirectoryOf(const std::string& path);
bool IsAbsolutePath(const std::string& path);

// What is at `path`. followLink: a symbolic link is looked through to what it names (a dangling
// one is Missing); otherwise it is reported as SymbolicLink. Missing is not an error.
int Inspect(const std::string& path, bool followLink, SFileInfo& info);

// The text a symbolic link holds, unresolved (relative links are relative to the link's folder).
// EINVAL when `path` is not a link, ENOENT when nothing is there.
int ReadLink(const std::string& path, std::string& target);

// Opens `path` for reading without waiting on it: a FIFO, a terminal or a device must not block
// the call, whether or not anything is at its other end. Links are followed. `info` receives what
// was opened; the caller refuses anything but a regular file. Reads on the handle then block as
// usual.
int OpenForReading(const std::string& path, FileHandle& file, SFileInfo& info);
// Up to `length` bytes into `bytes`: the count (0 at the end of the file) or the negated error.
int64_t ReadSome(FileHandle file, uint8_t* bytes, size_t length);
void Close(FileHandle file);

// Whether this process may write the existing file at `path`, or create files in the existing
// directory at `path`: checked for the effective user against the permission bits and ACLs (the
// read-only attribute on Windows, a read-only file system everywhere). 0, or why not (EACCES, EROFS).
int CheckWritable(const std::string& path);

// The temporary file a save is written into, in the target's directory, until it is renamed over
// the target. Its name starts with ".tarnedit-" followed by six letters or digits.
struct STemporaryFile {
    FileHandle file = kNoFile;
    std::string path;  // empty while the file has no name
};
inline constexpr char kTemporaryPrefix[] = ".tarnedit-";
inline constexpr size_t kTemporaryNameLength = sizeof kTemporaryPrefix - 1 + 6;

// Creates a new temporary file in `directory`, open for writing, with permissions that let only
// this user read it, and takes an advisory exclusive lock on it that lasts while its handle is
// open: RemoveStaleTemporaries never removes a temporary file whose lock is held. unnamed: a file
// without a name until NameTemporary (any error here makes the caller fall back to a named one;
// a platform without such files always fails). Named: a fresh name, created exclusively.
int CreateTemporary(const std::string& directory, bool unnamed, STemporaryFile& temporary);
// The folder for scratch files of this user ($TMPDIR or /tmp; on Windows the user's temporary folder).
std::string TemporaryFolder();
// Lets a library that takes a file name write the named temporary file at `temporary.path`; the
// file stays there until DiscardTemporary. POSIX keeps the handle and its lock; Windows closes the
// handle, since nothing else could open the file for writing while it is open.
void OpenTemporaryToOthers(STemporaryFile& temporary);
// Gives a complete unnamed temporary file a fresh name in `directory`.
int NameTemporary(const std::string& directory, STemporaryFile& temporary);
// Closes the file and removes it when it has a name. Never fails.
void DiscardTemporary(STemporaryFile& temporary);
// Removes the temporary files in `directory` whose lock can be taken at once, so that no running
// save holds them: those of saves killed before their rename. Only regular files with the exact
// name pattern are touched; links are never followed. Whatever cannot be removed is left alone.
void RemoveStaleTemporaries(const std::string& directory);

// All `length` bytes, or the error.
int WriteAll(FileHandle file, const uint8_t* bytes, size_t length);
// Everything written so far reaches the disk.
int FlushToDisk(FileHandle file);
// What the open file is now (its size and modification time).
int InspectOpen(FileHandle file, SFileInfo& info);
// Gives the temporary file the permissions of the file at `like` (followed when a link): its mode,
// and its owner and group where this process may hand a file over (otherwise they stay this
// user's). With `like` empty, those of a new file made by this process.
int SetPermissions(FileHandle file, const std::string& like);

// Puts the file at `from` in place of `to` in one step: whoever opens `to` sees the old file or the
// new one, never neither. Whatever is at `to` is replaced, a symbolic link included (never what it
// names). Both are in the same directory. Where another program may hold a file for a moment
// (Windows: a scanner, an indexer, a sync client), the rename is tried again for about two
// seconds; EBUSY when it still held one of them then.
int ReplaceByRename(const std::string& from, const std::string& to);
// Makes the names in `directory` (a rename just done) durable, where the platform needs that.
void FlushDirectory(const std::string& directory);

}  // namespace FilePlatform
