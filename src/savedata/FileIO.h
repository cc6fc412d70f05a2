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

// Reads the regular file at `path` with one read into `bytes`. False with a reason otherwise.
// `identity`, when given, receives the size and time of the file read and the hash of `bytes`.
bool ReadWholeFile(const std::string& path, SFileBytes& bytes, SReadError* error,
                   SFileIdentity* identity = nullptr);

// Receives a file's bytes piece by piece, in order; returns false to stop.
using SByteSink = std::function<bool(const uint8_t* bytes, size_t length)>;
// Produces a file's bytes into the sink it is given; false when it (or the sink) failed.
using SFileContent = std::function<bool(const SByteSink& write)>;

// Writes the bytes `content` produces, piece by piece, to a new temporary file in the directory of
// `path`, flushes it to disk and renames it over `path`. The temporary file has no name until it is
// complete (O_TMPFILE), so a process killed meanwhile leaves nothing behind; where the file system
// cannot do that, a uniquely named file created exclusively serves instead. An existing file keeps
// its permissions (a symbolic link: the file it names is replaced). On failure the temporary file
// is removed, `path` is untouched and `error` (UTF-8, Chinese) names what failed. `written`, when
// given, receives the identity of the new file.
bool WriteFileReplacing(const std::string& path, const SFileContent& content, std::string* error,
                        SFileIdentity* written = nullptr);
// The same with bytes already in memory.
bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error,
                        SFileIdentity* written = nullptr);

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
