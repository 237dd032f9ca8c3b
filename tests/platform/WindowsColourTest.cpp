// Conversions between the Windows colour layout 0x00BBGGRR and QColor.
#include "platform/WindowsColour.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(WindowsColour, RedStaysInTheLowByteBothWays)
{
    // Black and white read the same with red and blue swapped; the other four rows would expose a
    // swap. In 0x563412 the low byte 0x12 is red, 0x34 green and 0x56 blue.
    const struct {
        std::uint32_t windows;
        QColor qt;
    } cases[] = {
        {0x563412u, QColor(0x12, 0x34, 0x56)},
        {0x332211u, QColor(0x11, 0x22, 0x33)},
        {0xC0FFFFu, QColor(0xFF, 0xFF, 0xC0)}, // the light-yellow tint of a second copy
        {0x0000FFu, QColor(255, 0, 0)},
        {0x000000u, QColor(0, 0, 0)},
        {0xFFFFFFu, QColor(255, 255, 255)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QtColour(c.windows), c.qt) << std::hex << c.windows;
        EXPECT_EQ(WindowsColour(c.qt), c.windows) << std::hex << c.windows;
    }
}

TEST(WindowsColour, TheTopByteAndAlphaAreNoColour)
{
    EXPECT_EQ(QtColour(0xFF563412u), QColor(0x12, 0x34, 0x56));
    // A top byte of 0x01 must not turn into the alpha: the colour stays opaque.
    EXPECT_EQ(QtColour(0x01FFFFFFu).alpha(), 255);
    EXPECT_EQ(WindowsColour(QColor(0x12, 0x34, 0x56, 0x80)), 0x563412u);
}
