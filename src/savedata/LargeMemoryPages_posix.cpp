// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/LargeMemoryPages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

void* MapPages(size_t length)
{
    // Map one huge page more than needed and give back what lies before the first 2 MiB boundary
    // and after the end.
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* first = static_cast<uint8_t*>(mapped);
    const auto address = reinterpret_cast<uintptr_t>(first);
    uint8_t* aligned = first + ((address + kHugePage - 1) / kHugePage * kHugePage - address);
    if (aligned > first)
        ::munmap(first, static_cast<size_t>(aligned - first));
    const size_t after = static_cast<size_t>(first + length + kHugePage - (aligned + length));
    if (after > 0)
        ::munmap(aligned + length, after);
    ::madvise(aligned, length, MADV_HUGEPAGE);  // only advice: without it the pages come one by one
    return aligned;
}

void UnmapPages(void* memory, size_t length) noexcept { ::munmap(memory, length); }
