// The toolbar gradient rule and the toolbar band's picture.
#include "shell/BandGradient.h"

#include <gtest/gtest.h>

namespace {

int Red(std::uint32_t colour)
{
    // Red is the low byte of the 0x00BBGGRR colour, not the high one as in a QRgb.
    return int(colour & 0xFF);
}

} // namespace

TEST(BandGradient, AWhiteBackgroundDarkensOneStepEveryTwoRowsHalvesToEven)
{
    const std::vector<std::uint32_t> rows = BandGradientRows(0xFFFFFF, 36);
    // Each row is 255 less half its number, a tie going to the even value: row 1 is 254.5 and
    // gives 254, row 3 is 253.5 and gives 254 too, row 5 is 252.5 and gives 252.
    const int expected[] = {254, 254, 254, 253, 252, 252, 252, 251, 250, 250, 250, 249};
    ASSERT_EQ(rows.size(), 37u);
    EXPECT_EQ(rows[0], 0xFFFFFFu);
    for (int y = 1; y <= 12; ++y) {
        const int v = expected[y - 1];
        EXPECT_EQ(rows[std::size_t(y)], std::uint32_t(v | (v << 8) | (v << 16))) << "row " << y;
    }
    EXPECT_EQ(Red(rows[36]), 237);
}

TEST(BandGradient, ComponentsShadeSeparatelyAndStopAtZero)
{
    // Red 200, green 10, blue 0 in the Windows layout.
    const std::vector<std::uint32_t> rows = BandGradientRows(0x000AC8, 36);
    // Row 4 takes 2 off each component: C8 becomes C6, 0A becomes 08, and blue stays at 0.
    EXPECT_EQ(rows[4], 0x0008C6u);
    EXPECT_EQ(rows[36], 0x0000B6u); // green and blue never go below 0
}

TEST(BandGradient, TheTableTakesRowsOneTo36AndNeverOverruns)
{
    GradientTable table{};
    table[0] = 0x123456;
    // The 60 rows outnumber the table, so those past 36 are dropped; entry 0 keeps its marker.
    StoreGradientColours(table, BandGradientRows(0xFFFFFF, 60));
    EXPECT_EQ(table[0], 0x123456u);
    EXPECT_EQ(Red(table[1]), 254);
    EXPECT_EQ(Red(table[36]), 237);

    GradientTable shortBand{};
    StoreGradientColours(shortBand, BandGradientRows(0xFFFFFF, 10));
    EXPECT_EQ(Red(shortBand[10]), 250);
    EXPECT_EQ(shortBand[11], 0u);
}

TEST(BandGradient, PictureStartsWithTheBackgroundAndEndsInLightGrey)
{
    const QImage picture = DrawBandPicture(50, 36, 0xFFFFFF);
    ASSERT_EQ(picture.size(), QSize(50, 36));
    EXPECT_EQ(picture.pixelColor(10, 0), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(10, 1), QColor(254, 254, 254));
    EXPECT_EQ(picture.pixelColor(49, 12), QColor(249, 249, 249));
    // The gradient alone would give 238 here; the last row is drawn grey instead.
    EXPECT_EQ(picture.pixelColor(0, 35), QColor(0xC0, 0xC0, 0xC0));
}
