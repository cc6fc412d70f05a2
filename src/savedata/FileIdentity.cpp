// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FileIdentity.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "savedata/FileIO.h"
#include "savedata/FilePlatform.h"

namespace {

// The 64-bit FNV prime. Each lane starts from the FNV offset basis held in lanes_.
constexpr uint64_t kHashPrime = 1099511628211ull;

}  // namespace

// FNV-1a taken eight bytes at a step, in lanes that do not wait for each other: the window's
// activation hashes a whole save each time.
void SByteHash::Step(const uint8_t* bytes)
{
    // Each lane takes its own eight bytes of the 32-byte step: lane 0 takes bytes 0 to 7, lane 1
    // takes bytes 8 to 15, and so on.
    for (size_t lane = 0; lane < kLanes; ++lane) {
        uint64_t word;
        // memcpy reads the word without an aligned load. The word takes the machine's byte order.
        std::memcpy(&word, bytes + 8 * lane, 8);
        uint64_t& hash = lanes_[lane];
        hash = (hash ^ word) * kHashPrime;
        // Multiplication carries low bits only upward, so this shift mixes the high bits back into
        // the low ones.
        hash ^= hash >> 29;
    }
}

void SByteHash::Add(const uint8_t* bytes, size_t length)
{
    if (length == 0)
        return;
    length_ += length;
    // Bytes first complete a step left partly filled, so steps fall on the same 32-byte boundaries
    // however the bytes were split. For example, Add of 20 bytes and then 20 more keeps 20
    // pending, takes 12 to finish a step, and leaves 8 pending.
    if (pendingCount_ > 0) {
        const size_t take = std::min(length, kStep - pendingCount_);
        std::memcpy(pending_ + pendingCount_, bytes, take);
        pendingCount_ += take;
        bytes += take;
        length -= take;
        if (pendingCount_ < kStep)
            return;
        Step(pending_);
        pendingCount_ = 0;
    }
    for (; length >= kStep; bytes += kStep, length -= kStep)
        Step(bytes);
    std::memcpy(pending_, bytes, length);
    pendingCount_ = length;
}

uint64_t SByteHash::Finish() const
{
    // Finish leaves the state unchanged, so Add may go on afterwards. It folds the lanes, then the
    // tail bytes one by one, then the total length.
    uint64_t hash = lanes_[0];
    for (size_t lane = 1; lane < kLanes; ++lane)
        hash = (hash ^ lanes_[lane]) * kHashPrime;
    for (size_t i = 0; i < pendingCount_; ++i)
        hash = (hash ^ pending_[i]) * kHashPrime;
    return (hash ^ length_) * kHashPrime;
}

uint64_t HashBytes(const uint8_t* bytes, size_t length)
{
    SByteHash hash;
    hash.Add(bytes, length);
    return hash.Finish();
}

SFileIdentity ReadFileIdentity(const std::string& path)
{
    SFileIdentity identity;
    SFileBytes bytes;
    // When the file cannot be read, the result is a default identity with exists false.
    if (!ReadWholeFile(path, bytes, nullptr, &identity))
        return {};
    return identity;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    // Identical text counts as the same file without any look at the disk, even when nothing is
    // there.
    if (a == b)
        return true;
    FilePlatform::SFileInfo first;
    FilePlatform::SFileInfo second;
    // Both paths are followed through links. A missing file on either side is never the same file.
    return FilePlatform::Inspect(a, true, first) == 0 && FilePlatform::Inspect(b, true, second) == 0 &&
           first.type != FilePlatform::EFileType::Missing && second.type != FilePlatform::EFileType::Missing &&
           first.device == second.device && first.fileId == second.fileId;
}

bool IsWritableDirectory(const std::string& directory)
{
    FilePlatform::SFileInfo info;
    return FilePlatform::Inspect(directory, true, info) == 0 && info.type == FilePlatform::EFileType::Directory &&
           FilePlatform::CheckWritable(directory) == 0;
}
