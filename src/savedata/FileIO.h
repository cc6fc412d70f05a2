#pragma once
// Whole-file reading and the safe replacement of a file (temporary file beside it, then rename).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SReadError;

// Reads the regular file at `path` with one read into `bytes`. False with a reason otherwise.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, SReadError* error);

// The bytes of a regular file, mapped read-only into memory rather than copied: the reader parses
// straight from the page cache. Empty when Open failed or the file is empty.
class SMappedFile {
public:
    SMappedFile() = default;
    ~SMappedFile();
    SMappedFile(const SMappedFile&) = delete;
    SMappedFile& operator=(const SMappedFile&) = delete;

    // Maps the file at `path`; false with a reason (the same as ReadWholeFile gives) otherwise.
    bool Open(const std::string& path, SReadError* error);

    const uint8_t* data() const { return bytes_; }
    size_t size() const { return size_; }

private:
    const uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

// Receives a file's bytes piece by piece, in order; returns false to stop.
using SByteSink = std::function<bool(const uint8_t* bytes, size_t length)>;
// Produces a file's bytes into the sink it is given; false when it (or the sink) failed.
using SFileContent = std::function<bool(const SByteSink& write)>;

// Writes `bytes` to a new temporary file in the directory of `path`, flushes it to disk and renames
// it over `path`. An existing file keeps its permissions (a symbolic link: the file it names is
// replaced). On failure the temporary file is removed, `path` is untouched and `error` (UTF-8,
// Chinese) names what failed.
bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error);
// The same with the bytes produced piece by piece while the temporary file is written.
bool WriteFileReplacing(const std::string& path, const SFileContent& content, std::string* error);
