#include "savedata/LargeMemory.h"

#include <sys/mman.h>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kPage = 4096;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNEDIT_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TARNEDIT_ADDRESS_SANITIZER)
// Under AddressSanitizer every block comes from operator new, so that a read past its end is
// caught rather than landing in a mapped page.
constexpr size_t kMappedFrom = SIZE_MAX;
#else
constexpr size_t kMappedFrom = kHugePage / 4;
#endif

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

// Whole huge pages for a block below 2 MiB, or where they add at most a quarter to it; otherwise
// the last part of the block comes in small pages, so that a before-image kept for undo (for the
// whole session) does not hold much more memory than it needs.
size_t MappedLength(size_t bytes)
{
    const size_t whole = RoundUp(bytes, kHugePage);
    return bytes < kHugePage || whole - bytes <= bytes / 4 ? whole : RoundUp(bytes, kPage);
}

}  // namespace

void* AllocateLarge(size_t bytes)
{
    if (bytes < kMappedFrom)
        return ::operator new(bytes);
    // Map one huge page more than needed and give back what lies before the first 2 MiB boundary
    // and after the end.
    const size_t length = MappedLength(bytes);
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* first = static_cast<uint8_t*>(mapped);
    auto* aligned = reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(first), kHugePage));
    if (aligned > first)
        ::munmap(first, static_cast<size_t>(aligned - first));
    const size_t after = static_cast<size_t>(first + length + kHugePage - (aligned + length));
    if (after > 0)
        ::munmap(aligned + length, after);
    ::madvise(aligned, length, MADV_HUGEPAGE);  // only advice: without it the pages come one by one
    return aligned;
}

void FreeLarge(void* memory, size_t bytes) noexcept
{
    if (!memory)
        return;
    if (bytes < kMappedFrom)
        ::operator delete(memory);
    else
        ::munmap(memory, MappedLength(bytes));
}
