// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file on disk was when the editor read or wrote it: its size, modification time and a
// hash of its bytes. Another program (the game) writing the file changes at least one of them.

#include <cstddef>
#include <cstdint>
#include <string>

struct SFileIdentity {
    bool exists = false;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
    uint64_t hash = 0;       // of the file's bytes

    bool operator==(const SFileIdentity&) const = default;
};

// A 64-bit hash of the bytes (FNV-1a eight bytes at a step, in four interleaved lanes): for noticing
// changes, not for security.
uint64_t HashBytes(const uint8_t* bytes, size_t length);

// The same hash taken over bytes that come piece by piece: Finish() after any split of the bytes
// into Add() calls equals HashBytes of all of them.
class SByteHash {
public:
    void Add(const uint8_t* bytes, size_t length);
    uint64_t Finish() const;

private:
    static constexpr size_t kLanes = 4;
    static constexpr size_t kStep = 8 * kLanes;  // bytes taken at a step, eight per lane

    void Step(const uint8_t* bytes);

    uint64_t lanes_[kLanes] = {14695981039346656037ull, 14695981039346656037ull, 14695981039346656037ull,
                               14695981039346656037ull};
    uint64_t length_ = 0;
    uint8_t pending_[kStep] = {};
    size_t pendingCount_ = 0;
};

// The identity of the file at `path` now (reads the whole file); exists = false when there is no
// regular file there or it cannot be read.
SFileIdentity ReadFileIdentity(const std::string& path);

// Whether two paths name the same file: the same text, or the same device and inode.
bool IsSameFile(const std::string& a, const std::string& b);

// Whether a new file can be created in `directory` by this process.
bool IsWritableDirectory(const std::string& directory);
