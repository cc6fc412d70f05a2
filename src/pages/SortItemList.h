// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row-list sort of the grids. It yields exactly the order of this selection sort, ties
// included (that order is visible to users):
//   for i in 0..n-2: best = first j >= i with the largest (descending) / smallest key;
//                    swap rows[i], rows[best]; keys[best] = keys[i]
// but in O(n log n).

#include <cstddef>
#include <cstdint>
#include <vector>

// Returns the permutation: result[i] = the original position of the row that ends at i.
std::vector<int> SortOrder(const std::vector<int32_t>& keys, bool descending);

template <class T>
void SortItemList(std::vector<T>& rows, const std::vector<int32_t>& keys, bool descending)
{
    const std::vector<int> order = SortOrder(keys, descending);
    std::vector<T> sorted;
    sorted.reserve(rows.size());
    for (int from : order)
        sorted.push_back(rows[static_cast<size_t>(from)]);
    rows.swap(sorted);
}
