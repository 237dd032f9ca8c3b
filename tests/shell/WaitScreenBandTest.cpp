// The banded background the wait window and the password prompt draw.
#include "shell/BandBackground.h"
#include "platform/WindowsColour.h"
#include "support/TestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Gives each entry from 1 on a colour of its own, entry 30 being (30, 130, 230), so a wrong colour
// in a picture tells which entry was taken. Entry 0 stays 0.
GradientTable numberedGradient()
{
    GradientTable table{};
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = WindowsColour(QColor(int(i), 100 + int(i), 200 + int(i)));
    return table;
}

} // namespace

TEST(BandBackground, GradientDarkensOneStepEveryTwoRowsRoundingHalvesToEven)
{
    // Entry y is each channel less y / 2, with halves rounded to even and nothing below 0. The
    // even and the odd channel round in opposite directions, and the channel of 1 reaches the
    // floor at once.
    const GradientTable table = GradientFrom(QColor(240, 241, 1));
    const struct {
        int y;
        QColor colour;
    } cases[] = {
        {1, QColor(240, 240, 0)}, // 239.5 -> 240, 240.5 -> 240, 0.5 -> 0
        {2, QColor(239, 240, 0)},
        {3, QColor(238, 240, 0)}, // 238.5 -> 238, 239.5 -> 240
        {4, QColor(238, 239, 0)}, // 1 - 2 is kept at 0
        {30, QColor(225, 226, 0)},
        {36, QColor(222, 223, 0)},
    };
    EXPECT_EQ(table[0], 0u);
    for (const auto& c : cases)
        EXPECT_EQ(QtColour(table[std::size_t(c.y)]), c.colour) << "row " << c.y;
}

TEST(BandBackground, RowsTakeEntries1To30ThenBackFrom30To1)
{
    const GradientTable table = numberedGradient();
    const auto rows = BandRowColours(table, Qt::white);
    // Up to row 30 the entry is the row itself, after that it is 61 - row: 31 -> 30, 59 -> 2. The
    // array starts at row 1, hence the row - 1 below.
    const struct {
        int row;
        int entry;
    } cases[] = {{1, 1}, {2, 2}, {30, 30}, {31, 30}, {32, 29}, {59, 2}, {60, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rows[std::size_t(c.row - 1)], QtColour(table[std::size_t(c.entry)])) << "row " << c.row;
}

TEST(BandBackground, AGradientNotComputedYetIsTakenFromTheWindowColour)
{
    // An all-zero table counts as not computed, and the band is built from the given colour
    // instead; row 30 comes out as 200 - 15 = 185 in each channel.
    const auto rows = BandRowColours(GradientTable{}, QColor(200, 200, 200));
    const GradientTable fallback = GradientFrom(QColor(200, 200, 200));
    EXPECT_EQ(rows[0], QtColour(fallback[1]));
    EXPECT_EQ(rows[29], QtColour(fallback[30]));
    EXPECT_EQ(rows[59], QtColour(fallback[1]));
    EXPECT_NE(rows[29], QColor(Qt::black)) << "never a black band";
}

TEST(BandBackground, TheWindowKeepsTheBandAsItsBackgroundPicture)
{
    const GradientTable gradient = numberedGradient();
    QWidget window;
    window.resize(40, 70);
    // Read before painting, which puts a picture in place of the plain window colour in the
    // palette.
    const QColor plain = window.palette().color(QPalette::Window);
    PaintBandBackground(&window, gradient);
    const QImage picture = window.palette().brush(QPalette::Window).texture().toImage();
    ASSERT_EQ(picture.size(), QSize(40, 70));
    EXPECT_EQ(picture.pixelColor(0, 0), plain) << "row 0 keeps the window colour";
    EXPECT_EQ(picture.pixelColor(39, 1), QtColour(gradient[1]));
    EXPECT_EQ(picture.pixelColor(5, 31), QtColour(gradient[30]));
    EXPECT_EQ(picture.pixelColor(5, 60), QtColour(gradient[1]));
    EXPECT_EQ(picture.pixelColor(5, 61), plain) << "below the band";
}

TEST(BandBackground, ATallWindowStacksABandEvery60Rows)
{
    const GradientTable table = numberedGradient();
    const QColor plain(Qt::white);
    // Drawn once, the band ends at row 60. Stacked, row r stands at (r - 1) % 60 + 1 within its
    // band, so row 129 is the 9th and row 91 the 31st, which takes entry 30.
    const QImage once = BandPicture(table, QSize(8, 130), plain);
    const QImage stacked = BandPicture(table, QSize(8, 130), plain, BandRepeat::Stacked);
    const struct {
        int row;
        int entry; // 0: the window colour
        int stackedEntry;
    } cases[] = {
        {0, 0, 0}, {1, 1, 1}, {60, 1, 1}, {61, 0, 1}, {90, 0, 30}, {91, 0, 30}, {120, 0, 1}, {121, 0, 1}, {129, 0, 9},
    };
    auto colourOf = [&](int entry) { return entry == 0 ? plain : QtColour(table[std::size_t(entry)]); };
    for (const auto& c : cases) {
        EXPECT_EQ(once.pixelColor(3, c.row), colourOf(c.entry)) << "row " << c.row;
        EXPECT_EQ(stacked.pixelColor(3, c.row), colourOf(c.stackedEntry)) << "stacked, row " << c.row;
    }
}

TEST(BandBackground, StackedBandsRunThroughTheGradientAndBack)
{
    GradientTable gradient{};
    // Red is the low byte. Entry 30 is (240, 15, 64), so i * 8 stays within its byte and the
    // channels do not run into each other.
    for (std::uint32_t i = 1; i <= 30; ++i)
        gradient[i] = (i * 8) | ((255 - i * 8) << 8) | (0x40u << 16); // red up, green down, blue fixed
    const QColor base(Qt::white);
    const QImage image = BandPicture(gradient, QSize(20, 130), base, BandRepeat::Stacked);
    ASSERT_EQ(image.size(), QSize(20, 130));

    EXPECT_EQ(image.pixelColor(5, 0), base); // row 0 is never drawn
    for (int i = 1; i <= 30; ++i) {
        const QColor colour = QtColour(gradient[std::size_t(i)]);
        // For i = 30 the two rows are 30 and 31, or 90 and 91, where the halves of a band meet.
        // Together the loops cover rows 1 to 120.
        for (int bandStart : {0, 60}) {
            EXPECT_EQ(image.pixelColor(0, bandStart + i), colour) << "row " << bandStart + i;
            EXPECT_EQ(image.pixelColor(19, bandStart + 61 - i), colour) << "row " << bandStart + 61 - i;
        }
    }
    EXPECT_EQ(image.pixelColor(3, 121), QtColour(gradient[1])); // the last, partial band
}

TEST(BandBackground, OnlyEntries1To30TellWhetherTheGradientWasComputed)
{
    const struct {
        std::size_t entry; // the one entry set, 37: none
        bool computed;
    } cases[] = {{37, false}, {0, false}, {31, false}, {36, false}, {1, true}, {30, true}};
    // Entries 0, 31 and 36 are in the table but no row of the band takes them, so a value there
    // says nothing about the gradient.
    for (const auto& c : cases) {
        GradientTable table{};
        // 37 lies past the end of the table, so that case leaves it all zero.
        if (c.entry < table.size())
            table[c.entry] = 0x010101;
        EXPECT_EQ(GradientComputed(table), c.computed) << "entry " << c.entry;
    }
}
