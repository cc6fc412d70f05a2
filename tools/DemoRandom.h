// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small fixed-seed generator, so that every run of tarnedit-mkdemo writes the same bytes on every
// platform (the standard distributions are not specified bit for bit).

#include <cstdint>
#include <vector>

class SDemoRandom {
public:
    explicit SDemoRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next()
    {
        // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A value from lo to hi inclusive.
    int32_t Range(int32_t lo, int32_t hi)
    {
        return lo + static_cast<int32_t>(Next() % static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1));
    }
    bool Chance(int percent) { return Range(0, 99) < percent; }
    template <class T>
    const T& Pick(const std::vector<T>& values)
    {
        return values[static_cast<size_t>(Next() % values.size())];
    }

private:
    uint64_t state_;
};
