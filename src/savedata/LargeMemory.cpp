// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/LargeMemory.h"

#include "savedata/LargeMemoryPages.h"

namespace {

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
    return MapPages(MappedLength(bytes, end));
}

void FreeLarge(void* memory, size_t bytes, ELargeBlockEnd end) noexcept
{
    if (!memory)
        return;
    if (IsMapped(bytes, end))
        UnmapPages(memory, MappedLength(bytes, end));
    else
        ::operator delete(memory);
}

