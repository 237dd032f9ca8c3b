/*
 * Adds the vertical bar's signals, mouse presses and key handling to the drawing and repeat timer
 * of DrawnScrollBar. The model decides what a press or a written value means, and this class then
 * steps, repaints and raises the signals. RepeatMode in the model's state tells a repeat step
 * which key's movement to make.
 */
#include "controls/KelVerticalScroll.h"

#include "platform/DoEvents.h"
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {
constexpr int CreatedInterval = 100;
} // namespace

KelVerticalScroll::KelVerticalScroll(QWidget* parent)
    : DrawnScrollBar(ScrollAxis::Vertical, CreatedInterval, parent)
{
}

KelVerticalScroll::~KelVerticalScroll() = default;

void KelVerticalScroll::setValueMax(std::int32_t value)
{
    m_model.state().ValueMax = value;
    UserControl_Paint();
    emit PropertyChanged(QStringLiteral("ValueMax"));
}

void KelVerticalScroll::setValue(std::int32_t value)
{
    setValueAtOnce(value);
    DoEvents();
}

// The model places the thumb from the current height before the paint, and Change comes last, so
// its handlers find the value stored and the face already rebuilt.
void KelVerticalScroll::setValueAtOnce(std::int32_t value)
{
    m_model.writeValue(value, height());
    emit PropertyChanged(QStringLiteral("Value"));
    UserControl_Paint();
    emit Change();
}

// ---- Mouse ------------------------------------------------------------------

void KelVerticalScroll::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    switch (m_model.press(along(*event))) {
    case ScrollPress::Ignored:
        break;
    case ScrollPress::Repeat:
        m_timer1->setInterval(100);
        pressStep();
        break;
    case ScrollPress::Drag:
        UserControl_Paint();
        break;
    }
}

void KelVerticalScroll::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Cleared before the paint, which would otherwise still show the thumb as dragged.
    m_model.state().Dragging = false;
    UserControl_Paint();
    stopRepeat();
}

// ---- Keys -------------------------------------------------------------------

void KelVerticalScroll::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t original = WindowsKeyCode(*event);
    std::int16_t keyCode = original;
    std::int16_t shift = WindowsShiftState(event->modifiers());
    emit KeyDown(keyCode, shift);

    auto ours = [](std::int16_t code) { return code == 33 || code == 34 || code == 38 || code == 40; };
    // A key that a KeyDown handler replaced counts as used. With 34 changed to 0, the event is
    // accepted, yet the switch below finds nothing to do.
    if (ours(original) || ours(keyCode) || keyCode != original)
        event->accept();
    else
        event->ignore();

    ScrollState& s = m_model.state();
    if (s.ValueMin == s.ValueMax)
        return;
    switch (keyCode) {
    case 33:
        m_timer1->setInterval(10);
        s.RepeatMode = 1;
        break;
    case 34:
        m_timer1->setInterval(10);
        s.RepeatMode = 2;
        break;
    case 38:
        s.RepeatMode = 3;
        Timer1_Timer();
        // Back to 0 after the single step, so that the test below does not start the timer for Up;
        // Down does the same.
        s.RepeatMode = 0;
        break;
    case 40:
        s.RepeatMode = 4;
        Timer1_Timer();
        s.RepeatMode = 0;
        break;
    default:
        break;
    }
    if (s.RepeatMode > 0)
        startRepeat();
}
