// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading and the safe replacement of a file (temporary file beside it, then rename).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "savedata/LargeMemory.h"

struct SReadError;
struct SFileIdentity;

// Reads the regular file at `path` with one read into `bytes`. False with a reason otherwise;
// anything but a regular file (a FIFO, a device, a directory) is refused at once, never waited on.
// `identity`, when given, receives the size and time of the file read and the hash of `bytes`.
bool ReadWholeFile(const std::string& path, SFileBytes& bytes, SReadError* error,
                   SFileIdentity* identity = nullptr);

// A regular file read piece by piece, for input of any size read with bounded memory. Open
// refuses what ReadWholeFile refuses, the size limit aside; the file is closed with the reader.
class SFileReader {
public:
    SFileReader() = default;
    SFileReader(const SFileReader&) = delete;
    SFileReader& operator=(const SFileReader&) = delete;
    ~SFileReader();

    bool Open(const std::string& path, SReadError* error);
    // The size when opened; the file may shrink or grow while it is read.
    int64_t Size() const { return size_; }
    int64_t ModifiedNs() const { return modifiedNs_; }
    // Up to `length` bytes: the count, 0 at the end, or -1 with `error` filled.
    int64_t Read(uint8_t* bytes, size_t length, SReadError* error);

private:
    intptr_t file_ = -1;
    int64_t size_ = 0;
    int64_t modifiedNs_ = 0;
    std::string path_;
};

// Receives a file's bytes piece by piece, in order; returns false to stop.
using SByteSink = std::function<bool(const uint8_t* bytes, size_t length)>;
// Produces a file's bytes into the sink it is given; false when it (or the sink) failed.
using SFileContent = std::function<bool(const SByteSink& write)>;

// How WriteFileReplacing treats what it replaces.
struct SReplaceOptions {
    // A symbolic link at the path: false writes the file it names (created when the link dangles,
    // the link kept); true replaces the link itself and leaves what it names alone.
    bool replaceLink = false;
    // The file whose permissions (and owner, where this process may) the new file gets. Empty:
    // those of the file replaced, or a new file's.
    std::string permissionsOf;
};

// Writes the bytes `content` produces, piece by piece, to a new temporary file in the directory of
// the file replaced, flushes it to disk and renames it over that file. Refused, before anything is
// written: a directory, anything but a regular file (a FIFO, a device), and a file this process
// may not write. The temporary file has no name until it is complete (O_TMPFILE) where the file
// system allows it, and is otherwise a uniquely named `.tarnedit-XXXXXX` created exclusively; each
// save holds a lock on it while it runs and first removes, from the folder it writes into, the
// temporary files no running save holds. On failure the temporary file is removed, the path is
// untouched and `error` (UTF-8, Chinese) names what failed. `written`, when given, receives the
// identity of the new file. `inUse`, when given, says whether it failed because another program
// held the file through every retry of the rename (see FilePlatform::ReplaceByRename), so that
// trying again later may succeed.
bool WriteFileReplacing(const std::string& path, const SFileContent& content, std::string* error,
                        SFileIdentity* written = nullptr, const SReplaceOptions& options = {}, bool* inUse = nullptr);
// The same with bytes already in memory.
bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error,
                        SFileIdentity* written = nullptr);

// Whether WriteFileReplacing would refuse `path` before writing anything (see above): false with
// the reason in `error`.
bool CheckReplaceable(const std::string& path, std::string* error, const SReplaceOptions& options = {});
// Whether `path` (links followed) is an existing file that this process may not write.
bool IsWriteProtected(const std::string& path);
// Whether there is a file (of any type) at `path`, links followed.
bool FileExists(const std::string& path);

// For tests: the steps of WriteFileReplacing, reported to an observer as they are reached, and a
// switch that makes it use the named temporary file.
enum class ESaveStep {
    TemporaryCreated,      // the temporary file exists, nothing written
    TemporaryHalfWritten,  // half of the first piece is in it (the whole image when it comes in one piece)
    TemporaryComplete,     // all bytes are on disk; the rename has not happened
    Replaced,              // the new file has the target's name
};
struct SSaveTestHooks {
    void (*onStep)(ESaveStep step) = nullptr;
    bool namedTemporaryOnly = false;
};
void SetSaveTestHooks(const SSaveTestHooks& hooks);

// For a library that writes only to a path it is given: `produce` writes a private file in the
// system's temporary folder, whose bytes then land in `bytes`; the file is removed in any case.
// False, with `error` (UTF-8, Chinese), when the file cannot be made or read back, or `produce` fails.
bool ProduceThroughScratchFile(const std::function<bool(const std::string& path)>& produce, std::string& bytes,
                               std::string* error);
