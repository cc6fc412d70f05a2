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

// Whether the block is mapped on its own: from 512 KiB when it may be rounded up to a huge page,
// from 2 MiB otherwise (a smaller mapping holds no huge page). Under AddressSanitizer every block
// comes from operator new, so that a read past its end is caught rather than landing in a page.
bool IsMapped(size_t bytes, ELargeBlockEnd end)
{
#if defined(__SANITIZE_ADDRESS__) || defined(TARNEDIT_ADDRESS_SANITIZER)
    (void)bytes;
    (void)end;
    return false;
#else
    return bytes >= (end == ELargeBlockEnd::WholeHugePages ? kHugePage / 4 : kHugePage);
#endif
}

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

size_t MappedLength(size_t bytes, ELargeBlockEnd end)
{
    return RoundUp(bytes, end == ELargeBlockEnd::WholeHugePages ? kHugePage : kPage);
}

}  // namespace

void* AllocateLarge(size_t bytes, ELargeBlockEnd end)
{
    if (!IsMapped(bytes, end))
        return ::operator new(bytes);
    // Map one huge page more than needed and give back what lies before the first 2 MiB boundary
    // and after the end.
    const size_t length = MappedLength(bytes, end);
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* first = static_cast<uint8_t*>(mapped);
    const auto address = reinterpret_cast<uintptr_t>(first);
    uint8_t* aligned = first + (RoundUp(address, kHugePage) - address);
    if (aligned > first)
        ::munmap(first, static_cast<size_t>(aligned - first));
    const size_t after = static_cast<size_t>(first + length + kHugePage - (aligned + length));
    if (after > 0)
        ::munmap(aligned + length, after);
    ::madvise(aligned, length, MADV_HUGEPAGE);  // only advice: without it the pages come one by one
    return aligned;
}

void FreeLarge(void* memory, size_t bytes, ELargeBlockEnd end) noexcept
{
    if (!memory)
        return;
    if (IsMapped(bytes, end))
        ::munmap(memory, MappedLength(bytes, end));
    else
        ::operator delete(memory);
}

