// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of records kept beside the data, as (record index, record): the records an edit is about
// to write, held until it wrote. Thousands of generals make megabytes of them, so they are kept in
// large memory (rounded to small pages, not to huge ones).

#include <cstddef>
#include <utility>
#include <vector>

#include "savedata/LargeMemory.h"

template <class Rec>
using SRecordImages =
    std::vector<std::pair<size_t, Rec>, SLargeAllocator<std::pair<size_t, Rec>, ELargeBlockEnd::SmallPages>>;
