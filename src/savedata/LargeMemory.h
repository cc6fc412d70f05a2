// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for the big buffers of an opened file: its bytes, its record tables and the copies a large
// edit takes of the records it writes.
//
// Fresh memory is made by the kernel one 4 KiB page at a time, on first touch, and on the machines
// we measured each such fault costs more than reading the page's bytes from the file cache. A
// request of at least 512 KiB (2 MiB for one that ends in small pages) is therefore mapped on its
// own, aligned to 2 MiB and marked for transparent huge pages, so that it is made in a few faults of
// 2 MiB each (where the system gives no huge pages, it is made page by page as before; Windows
// gives plain committed pages). Smaller requests go to operator new.
//
// The buffers of an open file and undo's copies end in small pages: rounding a block up to whole
// huge pages would hold up to 2 MiB more for each (stress.sav's bytes and tables held 10 MiB more
// than they need), and zeroing those pages took longer than making the small ones.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

// How a mapped block ends.
enum class ELargeBlockEnd {
    WholeHugePages,  // rounded up to whole huge pages
    SmallPages,      // its last part in small pages: an open file's bytes and tables, undo's copies
};

// At least `bytes` bytes, aligned for any object; throws std::bad_alloc. The content is
// unspecified. Give the same `bytes` and `end` back to FreeLarge.
void* AllocateLarge(size_t bytes, ELargeBlockEnd end = ELargeBlockEnd::WholeHugePages);
void FreeLarge(void* memory, size_t bytes, ELargeBlockEnd end = ELargeBlockEnd::WholeHugePages) noexcept;

// Owns one AllocateLarge block.
class SLargeMemory {
public:
    SLargeMemory() = default;
    explicit SLargeMemory(size_t bytes, ELargeBlockEnd end = ELargeBlockEnd::WholeHugePages)
        : data_(bytes ? AllocateLarge(bytes, end) : nullptr), size_(bytes), end_(end)
    {
    }
    SLargeMemory(SLargeMemory&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), end_(other.end_)
    {
    }
    SLargeMemory& operator=(SLargeMemory&& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(end_, other.end_);
        return *this;
    }
    ~SLargeMemory()
    {
        if (data_)
            FreeLarge(data_, size_, end_);
    }

    void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
    ELargeBlockEnd end_ = ELargeBlockEnd::WholeHugePages;
};

// An allocator for buffers that are filled right after they are sized: memory from AllocateLarge,
// and elements added by resize() left uninitialised instead of zero-filled.
template <class T, ELargeBlockEnd End = ELargeBlockEnd::WholeHugePages>
struct SLargeAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = SLargeAllocator<U, End>;
    };

    SLargeAllocator() = default;
    template <class U>
    SLargeAllocator(const SLargeAllocator<U, End>&) noexcept
    {
    }

    T* allocate(size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T), End)); }
    void deallocate(T* p, size_t n) noexcept { FreeLarge(p, n * sizeof(T), End); }

    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const SLargeAllocator&, const SLargeAllocator&) { return true; }
};

// The bytes of a file as read.
using SFileBytes = std::vector<uint8_t, SLargeAllocator<uint8_t, ELargeBlockEnd::SmallPages>>;
