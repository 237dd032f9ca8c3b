/*
 * Turns wheel, drag and repeat input into changes of the scroll model and composes the bar's look
 * off screen. rebuildFace makes the colour ramp, the background image and the thumb's measures;
 * paintSurface then restores the background and lays the thumb over it, and paintEvent shows that
 * surface with the focus outline on top. Timer1 and pressStep both go through repeatStep, which
 * asks the model for a step and applies the interval or stop it returns. Until a background exists
 * paintSurface does nothing, though the model can already move.
 */
#include "controls/DrawnScrollBar.h"

#include "controls/ScrollFace.h"
#include "platform/DoEvents.h"
#include "platform/WindowsColour.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr std::uint32_t DefaultBackColor = 0xFFFFFF;
constexpr std::int32_t DefaultValueMax = 100;
constexpr std::int32_t DefaultValue = 0;
constexpr std::int32_t DefaultValueMin = 0;
constexpr std::int32_t DefaultLargeChange = 5;
constexpr std::int32_t DefaultSmallChange = 1;
} // namespace

DrawnScrollBar::DrawnScrollBar(ScrollAxis axis, int createdInterval, QWidget* parent)
    : QWidget(parent), m_model(axis)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not erase the widget before a paint, so paintEvent has to cover it fully, with
    // the surface or with a plain fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Timer1: disabled until a press or key starts it.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(createdInterval);
    connect(m_timer1, &QTimer::timeout, this, &DrawnScrollBar::repeatStep);
    m_ramp = BuildColourRamp(m_backColor);
    InitProperties();
}

DrawnScrollBar::~DrawnScrollBar() = default;

void DrawnScrollBar::InitProperties()
{
    // The fields are written directly, so neither PropertyChanged nor Change is raised and the
    // face is not redrawn.
    ScrollState& s = m_model.state();
    s.ValueMax = DefaultValueMax;
    s.Value = DefaultValue;
    s.ValueMin = DefaultValueMin;
    s.ValueLargeChange = DefaultLargeChange;
    s.ValueSmallChange = DefaultSmallChange;
}

// ---- Settings -----------------------------------------------------------------

void DrawnScrollBar::setBackColor(std::uint32_t oleColour)
{
    m_backColor = oleColour;
    emit PropertyChanged(QStringLiteral("BackColor"));
    rebuildFace();
}

void DrawnScrollBar::setBackColor(const QColor& colour) { setBackColor(WindowsColour(colour)); }

void DrawnScrollBar::setBackColor(Qt::GlobalColor colour) { setBackColor(QColor(colour)); }

void DrawnScrollBar::Refresh()
{
    rebuildFace();
    update();
}

void DrawnScrollBar::setValueMin(std::int32_t value)
{
    m_model.state().ValueMin = value;
    emit PropertyChanged(QStringLiteral("ValueMin"));
}

void DrawnScrollBar::setValueLargeChange(std::int32_t value)
{
    m_model.state().ValueLargeChange = value;
    emit PropertyChanged(QStringLiteral("ValueLargeChange"));
}

void DrawnScrollBar::setValueSmallChange(std::int32_t value)
{
    m_model.state().ValueSmallChange = value;
    emit PropertyChanged(QStringLiteral("ValueSmallChange"));
}

// ---- Persistence ------------------------------------------------------------

void DrawnScrollBar::ReadProperties(const QVariantMap& bag)
{
    // Loading notifies nothing and raises nothing.
    const QSignalBlocker quiet(this);
    ScrollState& s = m_model.state();
    // Read as 64 bits, the way WriteProperties stores it, because a colour with bit 31 set does
    // not fit a signed 32-bit number.
    m_backColor = static_cast<std::uint32_t>(bag.value(QStringLiteral("BackColor"), DefaultBackColor).toLongLong());
    s.ValueMax = bag.value(QStringLiteral("ValueMax"), DefaultValueMax).toInt();
    s.Value = bag.value(QStringLiteral("Value"), DefaultValue).toInt();
    // The blocker stops signals, not events: changeEvent still runs when the effective state
    // changes and brings m_lastEnabled up to date without notifying.
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    s.ValueMin = bag.value(QStringLiteral("ValueMin"), DefaultValueMin).toInt();
    s.ValueLargeChange = bag.value(QStringLiteral("ValueLargeChange"), DefaultLargeChange).toInt();
    s.ValueSmallChange = bag.value(QStringLiteral("ValueSmallChange"), DefaultSmallChange).toInt();
    if (!m_background.isNull())
        rebuildFace(); // the colour goes to the window already shown
}

void DrawnScrollBar::WriteProperties(QVariantMap& bag) const
{
    const ScrollState& s = m_model.state();
    auto put = [&bag](const char* name, const QVariant& value, const QVariant& def) {
        // Removing the entry clears a value left in the bag by an earlier save; ReadProperties
        // then supplies the same default for the missing name.
        if (value == def)
            bag.remove(QString::fromLatin1(name));
        else
            bag.insert(QString::fromLatin1(name), value);
    };
    put("BackColor", static_cast<qlonglong>(m_backColor), static_cast<qlonglong>(DefaultBackColor));
    put("ValueMax", s.ValueMax, DefaultValueMax);
    put("Value", s.Value, DefaultValue);
    put("Enabled", Enabled(), true);
    put("ValueMin", s.ValueMin, DefaultValueMin);
    put("ValueLargeChange", s.ValueLargeChange, DefaultLargeChange);
    put("ValueSmallChange", s.ValueSmallChange, DefaultSmallChange);
}

QSize DrawnScrollBar::sizeHint() const
{
    const QSize vertical(17, 240);
    return m_model.axis() == ScrollAxis::Vertical ? vertical : vertical.transposed();
}

QSize DrawnScrollBar::minimumSizeHint() const
{
    const QSize vertical(10, 40);
    return m_model.axis() == ScrollAxis::Vertical ? vertical : vertical.transposed();
}

// ---- Along the bar -------------------------------------------------------------

int DrawnScrollBar::extent() const
{
    return m_model.axis() == ScrollAxis::Vertical ? height() : width();
}

double DrawnScrollBar::along(const QMouseEvent& event) const
{
    // A single-precision coordinate, as the arithmetic expects it.
    const double pos = m_model.axis() == ScrollAxis::Vertical ? event.position().y() : event.position().x();
    return static_cast<float>(pos);
}

void DrawnScrollBar::holdValue(std::int32_t value)
{
    // The repeat and the drag end before the value is written, and the thumb is painted last so
    // that it shows the value put back.
    stopRepeat();
    ScrollState& s = m_model.state();
    s.Dragging = false;
    s.RepeatMode = 0;
    m_model.writeValue(value, extent());
    emit PropertyChanged(QStringLiteral("Value"));
    paintSurface();
}

// ---- Repeat step and face ---------------------------------------------------------

bool DrawnScrollBar::repeatStep()
{
    if (m_afterDelay > 0) {
        // The first tick after a press's delay: back to the repeat's pace.
        m_timer1->setInterval(m_afterDelay);
        m_afterDelay = 0;
    }
    const StepResult r = m_model.repeatStep(extent());
    if (r.returnedAtOnce)
        return false;
    // Applied after the pace restored above, so an interval the model asks for wins over it.
    if (r.newInterval > 0)
        m_timer1->setInterval(r.newInterval);
    paintSurface();
    emit Change();
    if (r.stopTimer)
        m_timer1->stop();
    return !r.stopTimer;
}

void DrawnScrollBar::pressStep()
{
    m_timer1->stop();
    // With 0 here, repeatStep does not mistake this immediate step for the first tick after a
    // delay.
    m_afterDelay = 0;
    if (!repeatStep())
        return;
    // Read after the step, so it includes any interval the model has just set. With an interval of
    // 50 that the model leaves alone, the first step comes at once, the second after 300 ms and
    // the later ones 50 ms apart.
    m_afterDelay = m_timer1->interval();
    m_timer1->setInterval(RepeatDelay);
    m_timer1->start();
}

void DrawnScrollBar::startRepeat()
{
    m_afterDelay = 0;
    // Starting a running timer begins its interval anew, so calls that come faster than the
    // interval would keep putting the tick off.
    if (!m_timer1->isActive())
        m_timer1->start();
}

void DrawnScrollBar::stopRepeat()
{
    m_afterDelay = 0;
    m_timer1->stop();
}

void DrawnScrollBar::paintSurface()
{
    if (m_background.isNull())
        return; // the face is built by the first resize
    // Wipes the thumb of the previous paint; without it a moving thumb would leave its old image
    // behind.
    ScrollFace::Restore(m_surface, m_background);
    if (m_model.thumbDrawn())
        ScrollFace::DrawThumb(m_model.axis(), m_surface, m_model.state(), m_ramp);
    update();
}

void DrawnScrollBar::rebuildFace()
{
    // The order matters: the background and the thumb are drawn with the new ramp, and the thumb
    // must be measured for the present extent before paintSurface draws it.
    m_ramp = BuildColourRamp(m_backColor);
    m_background = ScrollFace::Background(m_model.axis(), width(), height(), m_backColor, m_ramp);
    // An image of its own, since paintSurface draws the thumb into the surface while the
    // background has to stay without one.
    m_surface = m_background.copy();
    m_model.rebuildThumb(extent(), Enabled());
    paintSurface();
}

void DrawnScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_surface.isNull())
        painter.fillRect(rect(), QColor::fromRgb(BodyColour(m_backColor)));
    else
        painter.drawImage(0, 0, m_surface);
    if (m_currentSetVisible) {
        // The focus outline over the whole control.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the size given, so at a width of 17 the
        // right edge falls on column 16, the last one.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void DrawnScrollBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuildFace();
}

// ---- Mouse and keys ---------------------------------------------------------------

void DrawnScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_model.state().Dragging)
        return;
    m_model.dragTo(along(*event), extent());
    paintSurface();
    DoEvents();
    emit Change();
}

void DrawnScrollBar::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint turn = event->angleDelta();
    int delta = turn.y();
    if (m_model.axis() == ScrollAxis::Horizontal && turn.x() != 0)
        delta = turn.x();
    constexpr int Notch = 120;
    // Fine-stepped wheels report less than a notch at a time: three turns of 50 add up to 150,
    // which gives one notch and leaves 30. Division truncates towards zero, so turns the other way
    // add up alike.
    m_wheelRest += delta;
    const int notches = m_wheelRest / Notch;
    // Settled before the checks below, so whole notches turned over an empty range are dropped and
    // do not move the bar later.
    m_wheelRest -= notches * Notch;
    const ScrollState& s = m_model.state();
    // Nothing to scroll in an empty or inverted range (the horizontal bar's
    // host sets a negative ValueMax when its table fits).
    if (notches == 0 || !isEnabled() || s.ValueMax <= s.ValueMin)
        return;
    if (m_wheelSteps)
        return m_wheelSteps(-notches);
    // Computed in 64 bits so that large settings cannot overflow. With a small change of 1, a
    // large change of 5 and 3 wheel lines, a notch is worth 3; one notch towards the user at value
    // 98 aims at 101 and is held to a ValueMax of 100.
    const std::int64_t perNotch = std::min<std::int64_t>(
        std::int64_t(s.ValueSmallChange) * QApplication::wheelScrollLines(), s.ValueLargeChange);
    // A turn away from the user (a positive delta) moves towards ValueMin.
    const std::int64_t target = std::int64_t(s.Value) - std::int64_t(notches) * std::max<std::int64_t>(perNotch, 1);
    // std::clamp needs its lower bound not above the upper one, which the return for an empty or
    // inverted range has ensured.
    const auto bounded =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(target, s.ValueMin, s.ValueMax));
    // At the end of the range the value stays the same, and skipping the write spares the host a
    // Change without a move.
    if (bounded != s.Value)
        setValue(bounded);
}

void DrawnScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    // Windows repeats a held key with presses only; Qt's synthetic releases
    // of an auto-repeat are not releases of the key.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    m_model.state().RepeatMode = 0;
    stopRepeat();
    // The next repeat starts from 100 ms, whatever pace or press delay the timer was left with.
    m_timer1->setInterval(100);
    QWidget::keyReleaseEvent(event);
}

// ---- Focus and enabled state --------------------------------------------------

void DrawnScrollBar::focusInEvent(QFocusEvent* event)
{
    m_currentSetVisible = true;
    update();
    QWidget::focusInEvent(event);
}

void DrawnScrollBar::focusOutEvent(QFocusEvent* event)
{
    m_currentSetVisible = false;
    update();
    QWidget::focusOutEvent(event);
}

void DrawnScrollBar::changeEvent(QEvent* event)
{
    // EnabledChange also arrives when a parent is enabled or disabled; the own state is then
    // unchanged and the host hears nothing.
    if (event->type() == QEvent::EnabledChange && Enabled() != m_lastEnabled) {
        m_lastEnabled = Enabled();
        emit PropertyChanged(QStringLiteral("Enabled"));
    }
    QWidget::changeEvent(event);
}
