/*
 * Checks how window frames are kept on the screen, first as plain rectangle and margin arithmetic
 * over tables of cases, then on real widgets. The widget tests either call FitOnScreen directly or
 * install KeepWindowsOnScreen on the application and let show() bring about the fitting. They need
 * a running QApplication with a primary screen, and the oversized windows take their sizes from
 * that screen's available area.
 */
#include "platform/ScreenPlacement.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

TEST(ScreenPlacement, AFrameIsKeptInsideTheAreaShrinkingOnlyWhatDoesNotFit)
{
    const QRect area(0, 0, 1280, 994);
    // Margins run left, top, right, bottom, so the inner rectangle has at most 1280 - 8 = 1272 by
    // 994 - 32 = 962 to fill, starting at (4, 24). A height of 1200 is cut to 962 with the top at
    // 24, while x and width stay as they were.
    const QMargins frame(4, 24, 4, 8);
    const struct {
        const char* what;
        QRect inner;
        QRect fitted;
    } cases[] = {
        {"inside stays", QRect(100, 100, 640, 480), QRect(100, 100, 640, 480)},
        {"bottom below the edge moves up", QRect(100, 700, 640, 480), QRect(100, 994 - 8 - 480, 640, 480)},
        {"right of the edge moves left", QRect(900, 100, 640, 480), QRect(1280 - 4 - 640, 100, 640, 480)},
        {"title above the top moves down", QRect(-50, 0, 640, 480), QRect(4, 24, 640, 480)},
        {"too tall is made as tall as the area", QRect(10, 10, 640, 1200), QRect(10, 24, 640, 994 - 32)},
        {"too wide is made as wide as the area", QRect(10, 40, 1356, 480), QRect(4, 40, 1280 - 8, 480)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitFrameInside(c.inner, frame, area), c.fitted) << c.what;
}

// At a scale of 1.5 Openbox's 5-pixel handle below a window was reported as
// 1 scaled pixel, and the window's frame ended 3 pixels below the screen.
TEST(ScreenPlacement, AtAScaleThatIsNotWholeEachSideOfTheFrameTakesAtLeastTheAllowance)
{
    const QMargins reported(1, 13, 1, 1);
    const QMargins wide(10, 40, 12, 16);
    // Whole scales keep the reported margins. At other scales each side is settled on its own as
    // the larger of report and allowance: of (8, 13, 1, 12) the left 8 and bottom 12 stay, while
    // top and right give way to FrameAllowance.
    const struct {
        double scale;
        QMargins known;
        QMargins kept;
    } cases[] = {
        {1.0, reported, reported},
        {2.0, reported, reported},
        {1.5, reported, FrameAllowance},
        {1.25, reported, FrameAllowance},
        {1.5, wide, wide},
        {1.5, QMargins(8, 13, 1, 12), QMargins(8, FrameAllowance.top(), FrameAllowance.right(), 12)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameWithScaleRounding(c.known, c.scale), c.kept) << c.scale;
}

TEST(ScreenPlacement, AWindowLargerThanTheScreenOpensInsideWithItsMinimumLowered)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // A widget cannot be resized below its minimum, so with a minimum 100 wider than the area the
    // window fits only if FitOnScreen lowers that minimum too.
    window.setMinimumSize(area.width() + 100, 200);
    window.resize(area.width() + 100, area.height() + 300);
    window.move(area.topLeft() + QPoint(50, 50));
    FitOnScreen(&window);
    // geometry() leaves out the frame, and this window was never shown, so FrameAllowance stands
    // in for the borders it would get.
    const QRect frame = window.geometry().marginsAdded(FrameAllowance);
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_LE(window.minimumWidth(), window.width());
}

TEST(ScreenPlacement, AWindowThatFitsKeepsItsDesignedSize)
{
    QWidget window;
    window.resize(300, 200);
    FitOnScreen(&window);
    EXPECT_EQ(window.size(), QSize(300, 200));
}

TEST(ScreenPlacement, EveryWindowIsFittedAsItFirstShows)
{
    KeepWindowsOnScreen(*qApp);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(area.width() * 2, area.height() * 2);
    window.show();
    EXPECT_LE(window.width(), area.width());
    EXPECT_LE(window.height(), area.height());
}

TEST(ScreenPlacement, AWindowSizedBelowItsMinimumByTheWindowSystemTakesItBack)
{
    KeepWindowsOnScreen(*qApp);
    QWidget window;
    window.setMinimumSize(300, 200);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(window.windowHandle());
    // As a window manager does, past the size hints.
    window.windowHandle()->resize(150, 100);
    // The new size reaches the widget through the event queue; the second round leaves room for
    // events raised while the first was handled.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GE(window.width(), 300);
    EXPECT_GE(window.height(), 200);
}

// At a screen scale the toolkit would declare a negative base size, from
// which fluxbox makes a window of 65534 x 65534 pixels: every window the
// window manager sizes declares a base size of none, a frameless tool
// window (the entry-group chooser) too; a pop-up is left alone.
TEST(ScreenPlacement, EveryWindowTheWindowManagerSizesDeclaresASoundBaseSize)
{
    KeepWindowsOnScreen(*qApp);
    const struct {
        const char* what;
        Qt::WindowFlags flags;
        bool declared;
    } cases[] = {
        {"window", Qt::Window, true},
        {"dialog", Qt::Dialog, true},
        {"frameless tool window", Qt::Tool | Qt::FramelessWindowHint, true},
        {"pop-up", Qt::Popup, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window(nullptr, c.flags);
        window.resize(120, 80);
        window.show();
        ASSERT_TRUE(window.windowHandle());
        // The comparison works both ways: the pop-up passes only if its base size is something
        // other than QSize(0, 0), as a default-constructed QSize of (-1, -1) is.
        EXPECT_EQ(window.windowHandle()->baseSize() == QSize(0, 0), c.declared);
        window.hide();
    }
}
