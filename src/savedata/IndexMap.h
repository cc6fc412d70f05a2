// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record index of each id of one kind (by the id's low 16 bits); 0 means no record. The map
// covers a fixed range of keys, but stores entries only up to the largest key written, so that an
// empty map costs nothing and a file with small ids a small map.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

class SIndexMap {
public:
    explicit SIndexMap(size_t length) : length_(length) {}

    // The number of keys the map covers.
    size_t size() const { return length_; }

    uint16_t operator[](size_t key) const { return key < entries_.size() ? entries_[key] : 0; }
    // The entry of `key` (below size()), for writing.
    uint16_t& operator[](size_t key)
    {
        assert(key < length_);
        if (key >= entries_.size())
            entries_.resize(key + 1);
        return entries_[key];
    }

    // Every entry back to 0.
    void Clear() { entries_.clear(); }

private:
    size_t length_;
    std::vector<uint16_t> entries_;
};
