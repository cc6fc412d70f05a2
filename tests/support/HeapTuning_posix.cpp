// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeapTuning.h"

#include <malloc.h>

void KeepFreedMemoryInProcess()
{
    // Below 32 MiB, allocations use the heap rather than mmap.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}
