// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/SortItemList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// A tournament tree over row positions. Each node holds the position of the winning leaf of its
// range: the largest value, the leftmost among equals. Rows already placed hold a value that
// loses to every key, so the root always names the first position of the unsorted tail with
// the best key, which is exactly the selection sort's `best`.
class SBestPositionTree {
public:
    explicit SBestPositionTree(size_t n)
    {
        while (leaves_ < n)
            leaves_ *= 2;
        values_.assign(leaves_, kPlaced);
        nodes_.assign(2 * leaves_, 0);
        for (size_t p = 0; p < leaves_; ++p)
            nodes_[leaves_ + p] = static_cast<int>(p);
    }

    void Set(size_t position, int64_t value) { values_[position] = value; }

    void BuildAll()
    {
        for (size_t k = leaves_ - 1; k >= 1; --k)
            nodes_[k] = Winner(nodes_[2 * k], nodes_[2 * k + 1]);
    }

    void Update(size_t position, int64_t value)
    {
        values_[position] = value;
        for (size_t k = (leaves_ + position) / 2; k >= 1; k /= 2)
            nodes_[k] = Winner(nodes_[2 * k], nodes_[2 * k + 1]);
    }

    int Best() const { return nodes_[1]; }
    int64_t ValueAt(size_t position) const { return values_[position]; }

    static constexpr int64_t kPlaced = std::numeric_limits<int64_t>::min();

private:
    // The left operand always covers the lower positions, so a tie goes to it.
    int Winner(int left, int right) const
    {
        return values_[static_cast<size_t>(right)] > values_[static_cast<size_t>(left)] ? right : left;
    }

    size_t leaves_ = 1;
    std::vector<int64_t> values_;
    std::vector<int> nodes_;
};

}  // namespace

std::vector<int> SortOrder(const std::vector<int32_t>& keys, bool descending)
{
    const size_t n = keys.size();
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<int>(i);
    if (n < 2)
        return order;

    // Ascending becomes "largest first" on the negated keys; int64 keeps -INT32_MIN exact.
    SBestPositionTree tree(n);
    for (size_t i = 0; i < n; ++i)
        tree.Set(i, descending ? int64_t{keys[i]} : -int64_t{keys[i]});
    tree.BuildAll();

    for (size_t i = 0; i + 1 < n; ++i) {
        const auto best = static_cast<size_t>(tree.Best());
        const int64_t moved = tree.ValueAt(i);
        tree.Update(i, SBestPositionTree::kPlaced);
        if (best != i) {
            std::swap(order[i], order[best]);
            tree.Update(best, moved);  // the row from position i now sits at best
        }
    }
    return order;
}
