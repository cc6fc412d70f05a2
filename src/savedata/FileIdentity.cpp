#include "savedata/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "savedata/FileIO.h"

namespace {

constexpr uint64_t kHashPrime = 1099511628211ull;

}  // namespace

// FNV-1a taken eight bytes at a step: the window's activation hashes a whole save each time.
void SByteHash::Word(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    hash_ = (hash_ ^ word) * kHashPrime;
    hash_ ^= hash_ >> 29;
}

void SByteHash::Add(const uint8_t* bytes, size_t length)
{
    if (length == 0)
        return;
    length_ += length;
    if (pendingCount_ > 0) {
        const size_t take = std::min(length, 8 - pendingCount_);
        std::memcpy(pending_ + pendingCount_, bytes, take);
        pendingCount_ += take;
        bytes += take;
        length -= take;
        if (pendingCount_ < 8)
            return;
        Word(pending_);
        pendingCount_ = 0;
    }
    for (; length >= 8; bytes += 8, length -= 8)
        Word(bytes);
    std::memcpy(pending_, bytes, length);
    pendingCount_ = length;
}

uint64_t SByteHash::Finish() const
{
    uint64_t hash = hash_;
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
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, nullptr, &identity))
        return {};
    return identity;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool IsWritableDirectory(const std::string& directory)
{
    struct stat info {};
    return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}
