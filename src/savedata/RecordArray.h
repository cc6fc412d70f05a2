// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of one table. A table is reset to its full capacity (2001 generals, 64001 item
// instances) whatever the file holds, so the records are made in chunks, each when one of its
// records is first reached for writing: memory follows the records in use, not the capacity.
// The chunks of the records expected in use lie in one block reserved at once (its pages made as
// they are first touched); the chunks after them are allocated one by one when they are made.
// Every index below size() is valid, and a record keeps its address until the array is cleared.

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "savedata/LargeMemory.h"

template <class Rec>
class SRecordArray {
public:
    static constexpr size_t kChunkRecords = std::max<size_t>(1, size_t{16} * 1024 / sizeof(Rec));

    SRecordArray() = default;
    explicit SRecordArray(size_t n) { assign(n); }
    SRecordArray(SRecordArray&& other) noexcept { Swap(other); }
    SRecordArray& operator=(SRecordArray&& other) noexcept
    {
        SRecordArray gone(std::move(other));
        Swap(gone);
        return *this;
    }
    SRecordArray(const SRecordArray& other)
    {
        Reserve(other.chunks_.size(), other.reservedChunks_);
        size_ = other.size_;
        for (size_t c = 0; c < chunks_.size(); ++c)
            if (other.chunks_[c])
                MakeChunk(c, *other.chunks_[c]);
    }
    // Of the same size, the records are copied in place and keep their addresses (as a vector's
    // would); otherwise the array is made anew.
    SRecordArray& operator=(const SRecordArray& other)
    {
        if (this == &other)
            return *this;
        if (size_ != other.size_) {
            *this = SRecordArray(other);
            return *this;
        }
        for (size_t c = 0; c < chunks_.size(); ++c) {
            if (other.chunks_[c] && chunks_[c])
                *chunks_[c] = *other.chunks_[c];
            else if (other.chunks_[c])
                MakeChunk(c, *other.chunks_[c]);
            else if (chunks_[c])
                chunks_[c]->fill(Rec{});
        }
        return *this;
    }
    ~SRecordArray() { DestroyChunks(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // n default records, room for the first `inUse` of them reserved at once; the ones there were
    // are destroyed. Record 0 (a table's blank default) is made at once, so that it has one address.
    void assign(size_t n, size_t inUse = SIZE_MAX)
    {
        SRecordArray fresh;
        fresh.Reserve(ChunksFor(n), ChunksFor(std::min(n, inUse)));
        fresh.size_ = n;
        if (n > 0)
            fresh.MakeChunk(0);
        Swap(fresh);
    }
    void clear() { assign(0); }

    // One more default record at the end; the others stay where they are.
    Rec& emplace_back()
    {
        ++size_;
        if (chunks_.size() * kChunkRecords < size_)
            chunks_.push_back(nullptr);
        return back();
    }

    Rec& operator[](size_t i)
    {
        const size_t c = i / kChunkRecords;
        SChunk* chunk = chunks_[c] ? chunks_[c] : MakeChunk(c);
        return (*chunk)[i % kChunkRecords];
    }
    // A record whose chunk was never made is a default record; the blank one stands for it.
    const Rec& operator[](size_t i) const
    {
        const SChunk* chunk = chunks_[i / kChunkRecords];
        return chunk ? (*chunk)[i % kChunkRecords] : Blank();
    }
    Rec& back() { return (*this)[size_ - 1]; }
    const Rec& back() const { return (*this)[size_ - 1]; }

    // Iterators by index. Going through the records for writing makes every chunk; for reading it
    // makes none.
    template <class Array, class Ref>
    class SIterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Rec;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;

        SIterator() = default;
        SIterator(Array* array, size_t index) : array_(array), index_(index) {}
        operator SIterator<const SRecordArray, const Rec&>() const { return {array_, index_}; }

        Ref operator*() const { return (*array_)[index_]; }
        pointer operator->() const { return &(*array_)[index_]; }
        Ref operator[](difference_type n) const { return (*array_)[index_ + n]; }
        SIterator& operator++() { ++index_; return *this; }
        SIterator operator++(int) { SIterator old = *this; ++index_; return old; }
        SIterator& operator--() { --index_; return *this; }
        SIterator operator--(int) { SIterator old = *this; --index_; return old; }
        SIterator& operator+=(difference_type n) { index_ += n; return *this; }
        SIterator& operator-=(difference_type n) { index_ -= n; return *this; }
        friend SIterator operator+(SIterator it, difference_type n) { return it += n; }
        friend SIterator operator+(difference_type n, SIterator it) { return it += n; }
        friend SIterator operator-(SIterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const SIterator& a, const SIterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const SIterator& a, const SIterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const SIterator& a, const SIterator& b) { return a.index_ <=> b.index_; }

    private:
        Array* array_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = SIterator<SRecordArray, Rec&>;
    using const_iterator = SIterator<const SRecordArray, const Rec&>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    using SChunk = std::array<Rec, kChunkRecords>;
    static_assert(alignof(SChunk) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    static const Rec& Blank()
    {
        static const Rec blank;
        return blank;
    }

    void Swap(SRecordArray& other) noexcept
    {
        std::swap(reserved_, other.reserved_);
        std::swap(reservedChunks_, other.reservedChunks_);
        std::swap(chunks_, other.chunks_);
        std::swap(size_, other.size_);
    }

    static size_t ChunksFor(size_t records) { return (records + kChunkRecords - 1) / kChunkRecords; }

    // `chunks` chunks, none of them made yet, the first `reserved` of them in one block.
    void Reserve(size_t chunks, size_t reserved)
    {
        reserved_ = SLargeMemory(reserved * sizeof(SChunk), ELargeBlockEnd::SmallPages);
        reservedChunks_ = reserved;
        chunks_.assign(chunks, nullptr);
    }

    // Chunk c, made in its reserved place or on its own, from default records or as a copy.
    template <class... From>
    SChunk* MakeChunk(size_t c, const From&... from)
    {
        if (c < reservedChunks_)
            return chunks_[c] = ::new (static_cast<SChunk*>(reserved_.data()) + c) SChunk(from...);
        auto own = std::make_unique<SChunk>(from...);
        return chunks_[c] = own.release();
    }

    void DestroyChunks() noexcept
    {
        for (size_t c = 0; c < chunks_.size(); ++c) {
            if (!chunks_[c])
                continue;
            if (c < reservedChunks_)
                chunks_[c]->~SChunk();
            else
                delete chunks_[c];
        }
    }

    SLargeMemory reserved_;        // the first reservedChunks_ chunks
    size_t reservedChunks_ = 0;
    std::vector<SChunk*> chunks_;  // nullptr: not made yet
    size_t size_ = 0;
};
