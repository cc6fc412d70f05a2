// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pages/SortItemList.h"

namespace {

// The grids' selection sort, step by step: the order that users see, ties included.
std::vector<int> SelectionSortOrder(std::vector<int32_t> keys, bool descending)
{
    const int n = static_cast<int>(keys.size());
    std::vector<int> rows(keys.size());
    for (int i = 0; i < n; ++i)
        rows[static_cast<size_t>(i)] = i;
    // For each position it picks the first strictly greatest (or least) key after it, so a tie
    // never replaces best. It swaps only the row numbers and copies the key at i into best's
    // place, because position i is never read again. This moves equal keys: for 5, 5, 7
    // descending, A and C swap at once, giving C, B, A where a stable sort would give C, A, B.
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if ((descending && keys[static_cast<size_t>(j)] > keys[static_cast<size_t>(best)]) ||
                (!descending && keys[static_cast<size_t>(j)] < keys[static_cast<size_t>(best)]))
                best = j;
        }
        if (best != i) {
            std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(best)]);
            keys[static_cast<size_t>(best)] = keys[static_cast<size_t>(i)];
        }
    }
    return rows;
}

TEST(SortItemList, EqualKeysMoveAsTheSelectionSortMovesThem)
{
    std::vector<std::string> rows = {"A", "B", "C"};
    // This is the case traced in the reference: 7 leads, and A, swapped out of first place, ends
    // up behind B.
    SortItemList(rows, {5, 5, 7}, true);
    EXPECT_EQ(rows, (std::vector<std::string>{"C", "B", "A"}));

    rows = {"A", "B", "C"};
    // Ascending, no later key is smaller than the one in place, so nothing swaps and the order
    // stays.
    SortItemList(rows, {5, 5, 7}, false);
    EXPECT_EQ(rows, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(SortOrder, EmptyAndSingleRow)
{
    EXPECT_TRUE(SortOrder({}, true).empty());
    EXPECT_EQ(SortOrder({42}, false), std::vector<int>{0});
}

TEST(SortOrder, ExtremeKeysInBothDirections)
{
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    // Keys at both ends of int32, each twice, must order exactly as the reference's plain
    // comparisons order them.
    const std::vector<int32_t> keys = {0, lo, hi, lo, -1, hi, 0};
    for (bool descending : {true, false})
        EXPECT_EQ(SortOrder(keys, descending), SelectionSortOrder(keys, descending)) << descending;
}

TEST(SortOrder, MatchesTheSelectionSortOnRandomKeysFullOfTies)
{
    // A fixed seed makes any failing round reproducible. Up to eight distinct keys near zero over
    // as many as 200 rows give many ties.
    std::mt19937 random(20261215);
    for (int round = 0; round < 6000; ++round) {
        const auto n = static_cast<size_t>(random() % 201);      // 0 ... 200 rows
        const int32_t range = 1 + static_cast<int32_t>(random() % 8);  // few distinct keys
        const int32_t offset = static_cast<int32_t>(random() % 5) - 2;
        std::vector<int32_t> keys(n);
        for (int32_t& key : keys)
            key = offset + static_cast<int32_t>(random() % static_cast<uint32_t>(range));
        for (bool descending : {true, false})
            ASSERT_EQ(SortOrder(keys, descending), SelectionSortOrder(keys, descending))
                << "round " << round << ", " << n << " rows, descending " << descending;
    }
}

TEST(SortOrder, MatchesTheSelectionSortOnSortedAndReversedInput)
{
    // Presorted runs are where a selection sort shuffles equal keys most.
    for (size_t n : {2u, 3u, 17u, 64u, 200u}) {
        std::vector<int32_t> rising(n), falling(n);
        for (size_t i = 0; i < n; ++i) {
            // i / 3 makes runs of three equal keys, rising in one vector and falling in the other.
            rising[i] = static_cast<int32_t>(i / 3);
            falling[n - 1 - i] = static_cast<int32_t>(i / 3);
        }
        for (bool descending : {true, false}) {
            EXPECT_EQ(SortOrder(rising, descending), SelectionSortOrder(rising, descending)) << n;
            EXPECT_EQ(SortOrder(falling, descending), SelectionSortOrder(falling, descending)) << n;
        }
    }
}

}  // namespace
