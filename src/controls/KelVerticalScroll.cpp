#include "controls/KelVerticalScroll.h"

#include "controls/ScrollFace.h"
#include "platform/DoEvents.h"

#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr std::uint32_t DefaultBackColor = 0xFFFFFF;
constexpr int CreatedInterval = 100;

std::uint32_t oleFromQColor(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8)
        | (static_cast<std::uint32_t>(colour.blue()) << 16);
}
} // namespace

KelVerticalScroll::KelVerticalScroll(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Timer1: disabled, interval 100 ms.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(CreatedInterval);
    connect(m_timer1, &QTimer::timeout, this, &KelVerticalScroll::Timer1_Timer);
    m_ramp = BuildColourRamp(m_backColor);
    InitProperties();
}

KelVerticalScroll::~KelVerticalScroll() = default;

void KelVerticalScroll::InitProperties()
{
    ScrollState& s = m_model.state();
    s.ValueMax = 100;
    s.Value = 0;
    s.ValueMin = 0;
    s.ValueLargeChange = 5;
    s.ValueSmallChange = 1;
}

// ---- Public members ---------------------------------------------------------

void KelVerticalScroll::Timer1_Timer()
{
    const StepResult r = m_model.repeatStep(height());
    if (r.returnedAtOnce)
        return;
    if (r.newInterval > 0)
        m_timer1->setInterval(r.newInterval);
    UserControl_Paint();
    emit Change();
    if (r.stopTimer)
        m_timer1->stop();
}

void KelVerticalScroll::UserControl_Paint()
{
    if (m_background.isNull())
        return; // the face is built by the first resize
    ScrollFace::Restore(m_surface, m_background);
    if (m_model.thumbDrawn())
        ScrollFace::DrawVerticalThumb(m_surface, m_model.state(), m_ramp);
    update();
}

void KelVerticalScroll::setBackColor(std::uint32_t oleColour)
{
    m_backColor = oleColour;
    emit PropertyChanged(QStringLiteral("BackColor"));
    rebuildFace();
}

void KelVerticalScroll::setBackColor(const QColor& colour) { setBackColor(oleFromQColor(colour)); }

void KelVerticalScroll::setBackColor(Qt::GlobalColor colour) { setBackColor(QColor(colour)); }

void KelVerticalScroll::setValueMax(std::int32_t value)
{
    m_model.state().ValueMax = value;
    UserControl_Paint();
    emit PropertyChanged(QStringLiteral("ValueMax"));
}

void KelVerticalScroll::setValue(std::int32_t value)
{
    m_model.writeValue(value, height());
    emit PropertyChanged(QStringLiteral("Value"));
    UserControl_Paint();
    emit Change();
    DoEvents();
}

void KelVerticalScroll::Refresh()
{
    rebuildFace();
    update();
}

void KelVerticalScroll::setValueMin(std::int32_t value)
{
    m_model.state().ValueMin = value;
    emit PropertyChanged(QStringLiteral("ValueMin"));
}

void KelVerticalScroll::setValueLargeChange(std::int32_t value)
{
    m_model.state().ValueLargeChange = value;
    emit PropertyChanged(QStringLiteral("ValueLargeChange"));
}

void KelVerticalScroll::setValueSmallChange(std::int32_t value)
{
    m_model.state().ValueSmallChange = value;
    emit PropertyChanged(QStringLiteral("ValueSmallChange"));
}

// ---- Persistence ------------------------------------------------------------

void KelVerticalScroll::ReadProperties(const QVariantMap& bag)
{
    // Loading notifies nothing and raises nothing.
    const QSignalBlocker quiet(this);
    ScrollState& s = m_model.state();
    m_backColor = static_cast<std::uint32_t>(bag.value(QStringLiteral("BackColor"), DefaultBackColor).toLongLong());
    s.ValueMax = bag.value(QStringLiteral("ValueMax"), 100).toInt();
    s.Value = bag.value(QStringLiteral("Value"), 0).toInt();
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    s.ValueMin = bag.value(QStringLiteral("ValueMin"), 0).toInt();
    s.ValueLargeChange = bag.value(QStringLiteral("ValueLargeChange"), 5).toInt();
    s.ValueSmallChange = bag.value(QStringLiteral("ValueSmallChange"), 1).toInt();
    if (!m_background.isNull())
        rebuildFace(); // the colour goes to the window already shown
}

void KelVerticalScroll::WriteProperties(QVariantMap& bag) const
{
    const ScrollState& s = m_model.state();
    auto put = [&bag](const char* name, const QVariant& value, const QVariant& def) {
        if (value == def)
            bag.remove(QString::fromLatin1(name));
        else
            bag.insert(QString::fromLatin1(name), value);
    };
    put("BackColor", static_cast<qlonglong>(m_backColor), static_cast<qlonglong>(DefaultBackColor));
    put("ValueMax", s.ValueMax, 100);
    put("Value", s.Value, 0);
    put("Enabled", Enabled(), true);
    put("ValueMin", s.ValueMin, 0);
    put("ValueLargeChange", s.ValueLargeChange, 5);
    put("ValueSmallChange", s.ValueSmallChange, 1);
}

QSize KelVerticalScroll::sizeHint() const { return {17, 240}; }
QSize KelVerticalScroll::minimumSizeHint() const { return {10, 40}; }

// ---- Face -------------------------------------------------------------------

void KelVerticalScroll::rebuildFace()
{
    // The ramp, the focus outline (drawn at paint time over the whole
    // control), the cleared surface, the track, frame and arrow buttons. There
    // is no yield to the message loop before keeping the image:
    // the face is composed off screen, so there is nothing for it to show,
    // and a yield inside a resize could nest another resize.
    m_ramp = BuildColourRamp(m_backColor);
    m_background = ScrollFace::VerticalBackground(width(), height(), m_backColor, m_ramp);
    m_surface = m_background.copy();
    m_model.rebuildThumb(height(), Enabled());
    UserControl_Paint();
}

void KelVerticalScroll::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_surface.isNull())
        painter.fillRect(rect(), QColor::fromRgb(BodyColour(m_backColor)));
    else
        painter.drawImage(0, 0, m_surface);
    if (m_currentSetVisible) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void KelVerticalScroll::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuildFace();
}

// ---- Mouse ------------------------------------------------------------------

void KelVerticalScroll::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    switch (m_model.press(static_cast<float>(event->position().y()))) {
    case ScrollPress::Ignored:
        break;
    case ScrollPress::Repeat:
        m_timer1->setInterval(100);
        if (!m_timer1->isActive())
            m_timer1->start();
        break;
    case ScrollPress::Drag:
        UserControl_Paint();
        break;
    }
}

void KelVerticalScroll::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_model.state().Dragging)
        return;
    m_model.dragTo(static_cast<float>(event->position().y()), height());
    UserControl_Paint();
    DoEvents();
    emit Change();
}

void KelVerticalScroll::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_model.state().Dragging = false;
    UserControl_Paint();
    m_timer1->stop();
}

// ---- Keys -------------------------------------------------------------------

void KelVerticalScroll::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t original = ScrollKeyCode(event->key());
    std::int16_t keyCode = original;
    std::int16_t shift = ScrollShiftState(event->modifiers());
    emit KeyDown(keyCode, shift);

    auto ours = [](std::int16_t code) { return code == 33 || code == 34 || code == 38 || code == 40; };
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
    if (s.RepeatMode > 0 && !m_timer1->isActive())
        m_timer1->start();
}

void KelVerticalScroll::keyReleaseEvent(QKeyEvent* event)
{
    // Windows repeats a held key with presses only; Qt's synthetic releases
    // of an auto-repeat are not releases of the key.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    m_model.state().RepeatMode = 0;
    m_timer1->stop();
    m_timer1->setInterval(100);
    QWidget::keyReleaseEvent(event);
}

// ---- Focus and enabled state --------------------------------------------------

void KelVerticalScroll::focusInEvent(QFocusEvent* event)
{
    m_currentSetVisible = true;
    update();
    QWidget::focusInEvent(event);
}

void KelVerticalScroll::focusOutEvent(QFocusEvent* event)
{
    m_currentSetVisible = false;
    update();
    QWidget::focusOutEvent(event);
}

void KelVerticalScroll::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && Enabled() != m_lastEnabled) {
        m_lastEnabled = Enabled();
        emit PropertyChanged(QStringLiteral("Enabled"));
    }
    QWidget::changeEvent(event);
}
