#include "controls/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(const QImage& picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(picture.size());
}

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

void ImageControl::paintEvent(QPaintEvent*)
{
    if (m_pressedLook)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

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
