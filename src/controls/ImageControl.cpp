/*
 * Draws one picture unscaled and turns mouse and key input into the same MouseDown, MouseMove and
 * MouseUp signals, so a host needs only one set of handlers. The setters change a member and
 * schedule a repaint, and paintEvent decides from the pressed look and the focus what appears.
 */
#include "controls/ImageControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(const QImage& picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(picture.size());
}

// The widget keeps its size, since only the constructor takes it from the picture.
void ImageControl::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ImageControl::setPressedLook(bool pressed)
{
    if (m_pressedLook == pressed)
        return;
    m_pressedLook = pressed;
    update();
}

void ImageControl::takeKeyboard()
{
    setFocusPolicy(Qt::TabFocus);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (m_pressedLook)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is shrunk by 1 to stay inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const double x = width() / 2.0;
        const double y = height() / 2.0;
        emit MouseDown(Qt::LeftButton, x, y);
        emit MouseUp(x, y);
        break;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void ImageControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// The base handler is not called, because it would ignore the press and pass it on to the parent.
void ImageControl::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->button(), event->position().x(), event->position().y());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().x(), event->position().y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->position().x(), event->position().y());
}
