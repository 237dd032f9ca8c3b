#include "controls/RealhScroll.h"

#include "platform/KeyCodes.h"

#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace {
constexpr int HorizontalInterval = 50; // not 100 ms as in the vertical bar
} // namespace

RealhScroll::RealhScroll(QWidget* parent)
    : DrawnScrollBar(ScrollAxis::Horizontal, HorizontalInterval, parent)
{
}

RealhScroll::~RealhScroll() = default;

void RealhScroll::setValueMax(std::int32_t value)
{
    m_model.state().ValueMax = value; // no repaint
    emit PropertyChanged(QStringLiteral("ValueMax"));
}

void RealhScroll::setValue(std::int32_t value)
{
    m_model.writeValue(value, width());
    emit PropertyChanged(QStringLiteral("Value"));
    emit Change();
    paintSurface();
}

void RealhScroll::ReadProperties(const QVariantMap& bag)
{
    DrawnScrollBar::ReadProperties(bag);
    // "MouseIcon": the custom mouse-pointer picture (none by default).
    const QVariant icon = bag.value(QStringLiteral("MouseIcon"));
    if (icon.canConvert<QCursor>() && icon.typeId() == QMetaType::QCursor)
        setCursor(icon.value<QCursor>());
    else if (icon.typeId() == QMetaType::QPixmap && !icon.value<QPixmap>().isNull())
        setCursor(QCursor(icon.value<QPixmap>()));
    else if (icon.typeId() == QMetaType::QImage && !icon.value<QImage>().isNull())
        setCursor(QCursor(QPixmap::fromImage(icon.value<QImage>())));
}

// ---- Mouse ------------------------------------------------------------------

void RealhScroll::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Whatever the range; the repeat keeps the interval the timer last had.
    // On the thumb, Dragging is set without repainting.
    if (m_model.press(along(*event)) == ScrollPress::Repeat)
        pressStep();
}

void RealhScroll::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_model.state().Dragging = false; // without repainting
    stopRepeat();
}

// ---- Keys -------------------------------------------------------------------

void RealhScroll::keyPressEvent(QKeyEvent* event)
{
    // No event is raised and there is no empty-range test.
    ScrollState& s = m_model.state();
    switch (WindowsKeyCode(*event)) {
    case 33:
        m_timer1->setInterval(100);
        s.RepeatMode = 1;
        break;
    case 34:
        m_timer1->setInterval(100);
        s.RepeatMode = 2;
        break;
    case 37:
    case 38:
        s.RepeatMode = 3;
        DragScroll();
        break;
    case 39:
    case 40:
        s.RepeatMode = 4;
        DragScroll();
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
    // RepeatMode is not reset after an arrow step: the timer runs for all six keys.
    if (s.RepeatMode > 0)
        startRepeat();
}
