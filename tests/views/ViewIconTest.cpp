#include "views/ViewIcon.h"

#include <gtest/gtest.h>

// The window system and the toolkit's picture cache keep an icon's pictures
// under the icon's key until the program ends: every window is given the
// one icon, so a closed window leaves no pictures of its own behind.
TEST(ViewIcon, EveryWindowIsGivenTheSameIcon)
{
    for (QIcon (*icon)() : {TAccountWindowIcon, ReverseButtonIcon}) {
        const QIcon first = icon();
        EXPECT_FALSE(first.isNull());
        EXPECT_EQ(icon().cacheKey(), first.cacheKey());
    }
    EXPECT_NE(TAccountWindowIcon().cacheKey(), ReverseButtonIcon().cacheKey());
}
