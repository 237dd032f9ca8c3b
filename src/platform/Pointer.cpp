/*
 * Sets the mouse pointer for the whole application through Qt's override cursor, or for one widget
 * through its own cursor. The application-wide shape is remembered in a static, which tells
 * whether an override is there to be taken off; the widget's shape is kept as a property on the
 * widget.
 */
#include "platform/Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace {

PointerShape& screenShape()
{
    static PointerShape shape = PointerShape::Default;
    return shape;
}

QCursor cursorOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Hourglass: return QCursor(Qt::WaitCursor);
    case PointerShape::Help: return QCursor(Qt::WhatsThisCursor);
    case PointerShape::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace

void SetScreenPointer(PointerShape shape)
{
    // One override cursor at most stands for the screen pointer.
    if (screenShape() != PointerShape::Default)
        QApplication::restoreOverrideCursor();
    // Default puts up no override, so the widgets' own cursors show again.
    if (shape != PointerShape::Default)
        QApplication::setOverrideCursor(cursorOf(shape));
    screenShape() = shape;
}

PointerShape ScreenPointer()
{
    return screenShape();
}

void SetWindowPointer(QWidget* window, PointerShape shape)
{
    if (!window)
        return;
    window->setProperty("nvPointerShape", static_cast<int>(shape));
    if (shape == PointerShape::Default)
        window->unsetCursor();
    else
        window->setCursor(cursorOf(shape));
}

PointerShape WindowPointer(const QWidget* window)
{
    if (!window)
        return PointerShape::Default;
    // A widget never given a shape has no such property and reads as 0.
    return static_cast<PointerShape>(window->property("nvPointerShape").toInt());
}
