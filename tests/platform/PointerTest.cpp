/*
 * Checks the pointer shape for the whole screen, kept as Qt's application override, and the shape
 * a single window keeps for itself. Setting either back to Default must leave no trace of earlier
 * shapes.
 */
#include "platform/Pointer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The shape of the program-wide override, or none.
std::optional<Qt::CursorShape> overrideShape()
{
    // Qt stacks override cursors and returns the top one, or null when the stack is empty.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

} // namespace

TEST(Pointer, TheScreenPointerIsOneOverrideAtMost)
{
    SetScreenPointer(PointerShape::Hourglass);
    EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass);
    EXPECT_EQ(overrideShape(), Qt::WaitCursor);

    SetScreenPointer(PointerShape::Help);
    EXPECT_EQ(overrideShape(), Qt::WhatsThisCursor);
    // The same shape again must not push a second override, since the single Default below has to
    // leave the stack empty.
    SetScreenPointer(PointerShape::Help);

    SetScreenPointer(PointerShape::Default);
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
    EXPECT_EQ(overrideShape(), std::nullopt); // nothing stacked up underneath
}

TEST(Pointer, AWindowKeepsItsOwnShape)
{
    QWidget window;
    EXPECT_EQ(WindowPointer(&window), PointerShape::Default);

    SetWindowPointer(&window, PointerShape::Hourglass);
    EXPECT_EQ(WindowPointer(&window), PointerShape::Hourglass);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);

    SetWindowPointer(&window, PointerShape::Default);
    EXPECT_EQ(WindowPointer(&window), PointerShape::Default);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(Pointer, NoWindowIsIgnored)
{
    SetWindowPointer(nullptr, PointerShape::Help);
    EXPECT_EQ(WindowPointer(nullptr), PointerShape::Default);
}
