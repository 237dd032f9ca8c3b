#include "platform/Prefault.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

// Mapping the pages of a block ahead keeps every value already in it, at
// its edges too, whatever the block's size and place.
TEST(PrefaultPages, KeepsWhatTheBlockHolds)
{
    for (const std::size_t count : {std::size_t(10), std::size_t(40'000), std::size_t(1'000'003)}) {
        SCOPED_TRACE(count);
        std::vector<std::uint32_t> block(count);
        std::iota(block.begin(), block.end(), 7u);
        block.reserve(count * 2); // room not yet written
        PrefaultPages(block.data() + 1, (block.capacity() - 1) * sizeof(std::uint32_t));
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(block[i], std::uint32_t(i + 7)) << i;
        block.resize(count * 2, 5u);
        EXPECT_EQ(block.back(), 5u);
    }
    PrefaultPages(nullptr, 1 << 20); // nothing to map: nothing happens
}
