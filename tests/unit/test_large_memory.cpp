// SPDX-License-Identifier: GPL-3.0-or-later
// Large blocks: every byte asked for is there, on both sides of the sizes where a block is mapped
// on its own and of the huge-page boundary, for both ways a block may end.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "savedata/LargeMemory.h"

namespace {

TEST(LargeMemory, EveryByteOfEverySizeIsWritable)
{
    constexpr size_t kKiB = 1024;
    constexpr size_t kMiB = 1024 * kKiB;
    for (const ELargeBlockEnd end : {ELargeBlockEnd::WholeHugePages, ELargeBlockEnd::SmallPages}) {
        for (const size_t bytes : {size_t{1}, 512 * kKiB - 1, 512 * kKiB, 2 * kMiB - 1, 2 * kMiB, 2 * kMiB + 1,
                                   5 * kMiB + 4093}) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes, end " << static_cast<int>(end));
            auto* block = static_cast<unsigned char*>(AllocateLarge(bytes, end));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, 0x5A, bytes);
            EXPECT_EQ(block[0], 0x5A);
            EXPECT_EQ(block[bytes - 1], 0x5A);
            FreeLarge(block, bytes, end);
        }
    }
}

}  // namespace
