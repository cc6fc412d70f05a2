// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's side of AllocateLarge: blocks of whole pages straight from the system.

#include <cstddef>

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kPage = 4096;

// `length` bytes (a multiple of kPage), zeroed; throws std::bad_alloc. Where the system has
// transparent huge pages, the block starts on a kHugePage boundary and asks for them.
void* MapPages(size_t length);
void UnmapPages(void* memory, size_t length) noexcept;
