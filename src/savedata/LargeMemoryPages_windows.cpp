// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/LargeMemoryPages.h"

#include <windows.h>

#include <new>

// Windows gives large pages only to programs granted the right to lock memory; plain committed
// pages it is.
void* MapPages(size_t length)
{
    void* memory = ::VirtualAlloc(nullptr, length, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void UnmapPages(void* memory, size_t /*length*/) noexcept { ::VirtualFree(memory, 0, MEM_RELEASE); }
