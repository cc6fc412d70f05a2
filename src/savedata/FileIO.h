#pragma once
// Whole-file reading and the safe replacement of a file (temporary file beside it, then rename).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SReadError;

// Reads the regular file at `path` with one read into `bytes`. False with a reason otherwise.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, SReadError* error);

// Writes `bytes` to a new temporary file in the directory of `path`, flushes it to disk and renames
// it over `path`. An existing file keeps its permissions (a symbolic link: the file it names is
// replaced). On failure the temporary file is removed, `path` is untouched and `error` (UTF-8,
// Chinese) names what failed.
bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error);
