// The etched frame: where its top edge runs and what it draws after a
// resize or a new background colour.
#include "controls/MyFrame.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

// Odd heights give a half, which goes to the even neighbour: 13 / 2 = 6.5 becomes 6 and 15 / 2 =
// 7.5 becomes 8. Truncation would fail on 15, rounding halves up on 13.
TEST(MyFrameTopEdge, HalfALineRoundedHalfToEven)
{
    const struct {
        int lineHeight;
        int top;
    } cases[] = {{0, 0}, {1, 0}, {3, 2}, {13, 6}, {14, 7}, {15, 8}, {16, 8}, {17, 8}, {19, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(FrameTopEdge(c.lineHeight), c.top) << "line height " << c.lineHeight;
}

namespace {

class MyFrameDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixed palette colours keep the expected pixels independent of the style in use.
        QPalette colours = frame.palette();
        colours.setColor(QPalette::Light, Highlight);
        colours.setColor(QPalette::Dark, Shadow);
        frame.setPalette(colours);
        frame.setBackCol(Back);
        top = FrameTopEdge(QFontMetrics(frame.font()).height());
    }
    // Renders the whole widget anew for each probe and strips the alpha byte, so the result
    // compares with plain 0xRRGGBB values.
    QRgb at(int x, int y)
    {
        QImage shown(frame.size(), QImage::Format_RGB32);
        frame.render(&shown);
        return shown.pixel(x, y) & 0xFFFFFF;
    }

    static constexpr QRgb Highlight = 0xFFFFFF;
    static constexpr QRgb Shadow = 0x808080;
    static constexpr QRgb Back = 0xC81E1E;
    MyFrame frame;
    int top = 0;
};

} // namespace

TEST_F(MyFrameDrawing, BothOutlinesFollowAResize)
{
    frame.resize(80, 60);
    frame.resize(120, 90);
    // The probe at top - 1 needs a row above the edge.
    ASSERT_GT(top, 0);
    // The light outline starts one pixel right of and below the dark one.
    const struct {
        int x, y;
        QRgb colour;
    } cases[] = {
        {1, top + 1, Highlight}, {119, top + 1, Highlight}, {1, 89, Highlight}, {119, 89, Highlight},
        {0, top, Shadow},        {118, top, Shadow},        {0, 87, Shadow},    {118, 87, Shadow},
        {60, top, Shadow},       {60, 89, Highlight},       {0, 88, Back},      {119, top, Back},
        {60, top - 1, Back},     {60, 45, Back},            {79, 59, Back}, // the old corner is gone
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.x, c.y), c.colour) << "pixel " << c.x << "," << c.y;
}

TEST_F(MyFrameDrawing, NewBackgroundIsDrawnAtOnce)
{
    frame.resize(100, 80);
    frame.setBackCol(QColor(0x10, 0x20, 0x30));
    // Reads the canvas, not a rendered widget, so the setter itself must have drawn; no paint
    // event comes between.
    EXPECT_EQ(frame.canvas().pixel(50, 40) & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(frame.canvas().pixel(0, top) & 0xFFFFFF, Shadow); // the outlines are drawn again over it
    EXPECT_EQ(frame.BackCol(), QColor(0x10, 0x20, 0x30));
}
