// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of records kept beside the data, as (record index, record): an edit's before-images.
// Thousands of generals make megabytes of them and an undo step keeps them for long, so they are
// kept in large memory rounded to small pages, not to huge ones.

#include <cstddef>
#include <utility>
#include <vector>

#include "savedata/LargeMemory.h"

template <class Rec>
using SRecordImages =
    std::vector<std::pair<size_t, Rec>, SLargeAllocator<std::pair<size_t, Rec>, ELargeBlockEnd::SmallPages>>;
