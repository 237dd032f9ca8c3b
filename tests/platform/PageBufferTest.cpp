/*
 * Checks that a page buffer keeps its bytes when it grows or moves, that released front pages read
 * as zero, and that an empty buffer can still grow.
 */
#include "platform/PageBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

TEST(PageBuffer, KeepsItsBytesThroughGrowthAndGivesBackOnlyTheFront)
{
    PageBuffer buffer(10000);
    ASSERT_EQ(buffer.size(), 10000u);
    // A period of 251 doesn't divide a page's size, so bytes that landed a page off would show.
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer.data()[i] = char(i % 251);
    buffer.resize(3 << 20);
    buffer.data()[(3 << 20) - 1] = 'z';
    for (std::size_t i = 0; i < 10000; ++i)
        ASSERT_EQ(buffer.data()[i], char(i % 251)) << i;

    buffer.releaseBelow(2 << 20);
    buffer.releaseBelow(1 << 20); // never takes back what it gave
    EXPECT_EQ(buffer.data()[(2 << 20) + 5], char(0));
    EXPECT_EQ(buffer.data()[(3 << 20) - 1], 'z');

    PageBuffer moved = std::move(buffer);
    EXPECT_EQ(moved.data()[(3 << 20) - 1], 'z');
    EXPECT_EQ(buffer.data(), nullptr);

    PageBuffer empty(0);
    EXPECT_EQ(empty.size(), 0u);
    empty.resize(5);
    empty.data()[4] = 'x';
    EXPECT_EQ(empty.data()[4], 'x');
}
