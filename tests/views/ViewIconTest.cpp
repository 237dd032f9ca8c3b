#include "views/ViewIcon.h"

#include <gtest/gtest.h>

// The window system keeps an icon's pictures under the icon's key until the
// program ends: the ledgers and statements share one icon, so a closed
// window leaves no pictures of its own behind.
TEST(ViewIcon, EveryWindowIsGivenTheSameIcon)
{
    const QIcon first = TAccountWindowIcon();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(TAccountWindowIcon().cacheKey(), first.cacheKey());
}
