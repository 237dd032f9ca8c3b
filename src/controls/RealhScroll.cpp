#include "controls/RealhScroll.h"

#include "controls/ScrollFace.h"
#include "platform/DoEvents.h"

#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr std::uint32_t DefaultBackColor = 0xFFFFFF;
constexpr int CreatedInterval = 50; // not 100 ms as in the vertical bar

std::uint32_t oleFromQColor(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8)
        | (static_cast<std::uint32_t>(colour.blue()) << 16);
}
} // namespace

RealhScroll::RealhScroll(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(CreatedInterval);
    connect(m_timer1, &QTimer::timeout, this, &RealhScroll::DragScroll);
    m_ramp = BuildColourRamp(m_backColor);
    InitProperties();
}

RealhScroll::~RealhScroll() = default;

void RealhScroll::InitProperties()
{
    ScrollState& s = m_model.state();
    s.ValueMax = 100;
    s.Value = 0;
    s.ValueMin = 0;
    s.ValueLargeChange = 5;
    s.ValueSmallChange = 1;
}

// ---- Public members ---------------------------------------------------------

void RealhScroll::DragScroll()
{
    const StepResult r = m_model.repeatStep(width());
    if (r.returnedAtOnce)
        return;
    if (r.newInterval > 0)
        m_timer1->setInterval(r.newInterval);
    paintThumb();
    emit Change();
    if (r.stopTimer)
        m_timer1->stop();
}

void RealhScroll::setBackColor(std::uint32_t oleColour)
{
    m_backColor = oleColour;
    emit PropertyChanged(QStringLiteral("BackColor"));
    rebuildFace();
}

void RealhScroll::setBackColor(const QColor& colour) { setBackColor(oleFromQColor(colour)); }

void RealhScroll::setBackColor(Qt::GlobalColor colour) { setBackColor(QColor(colour)); }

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
    paintThumb();
}

void RealhScroll::Refresh()
{
    rebuildFace();
    update();
}

void RealhScroll::setValueMin(std::int32_t value)
{
    m_model.state().ValueMin = value;
    emit PropertyChanged(QStringLiteral("ValueMin"));
}

void RealhScroll::setValueLargeChange(std::int32_t value)
{
    m_model.state().ValueLargeChange = value;
    emit PropertyChanged(QStringLiteral("ValueLargeChange"));
}

void RealhScroll::setValueSmallChange(std::int32_t value)
{
    m_model.state().ValueSmallChange = value;
    emit PropertyChanged(QStringLiteral("ValueSmallChange"));
}

// ---- Persistence ------------------------------------------------------------

void RealhScroll::ReadProperties(const QVariantMap& bag)
{
    const QSignalBlocker quiet(this);
    ScrollState& s = m_model.state();
    m_backColor = static_cast<std::uint32_t>(bag.value(QStringLiteral("BackColor"), DefaultBackColor).toLongLong());
    s.ValueMax = bag.value(QStringLiteral("ValueMax"), 100).toInt();
    s.Value = bag.value(QStringLiteral("Value"), 0).toInt();
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    s.ValueMin = bag.value(QStringLiteral("ValueMin"), 0).toInt();
    s.ValueLargeChange = bag.value(QStringLiteral("ValueLargeChange"), 5).toInt();
    s.ValueSmallChange = bag.value(QStringLiteral("ValueSmallChange"), 1).toInt();
    // "MouseIcon": the custom mouse-pointer picture (none by default).
    const QVariant icon = bag.value(QStringLiteral("MouseIcon"));
    if (icon.canConvert<QCursor>() && icon.typeId() == QMetaType::QCursor)
        setCursor(icon.value<QCursor>());
    else if (icon.typeId() == QMetaType::QPixmap && !icon.value<QPixmap>().isNull())
        setCursor(QCursor(icon.value<QPixmap>()));
    else if (icon.typeId() == QMetaType::QImage && !icon.value<QImage>().isNull())
        setCursor(QCursor(QPixmap::fromImage(icon.value<QImage>())));
    if (!m_background.isNull())
        rebuildFace();
}

void RealhScroll::WriteProperties(QVariantMap& bag) const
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

QSize RealhScroll::sizeHint() const { return {240, 17}; }
QSize RealhScroll::minimumSizeHint() const { return {40, 10}; }

// ---- Face -------------------------------------------------------------------

void RealhScroll::rebuildFace()
{
    // No yield to the message loop in this rebuild.
    m_ramp = BuildColourRamp(m_backColor);
    m_background = ScrollFace::HorizontalBackground(width(), height(), m_backColor, m_ramp);
    m_surface = m_background.copy();
    m_model.rebuildThumb(width(), Enabled());
    paintThumb();
}

void RealhScroll::paintThumb()
{
    if (m_background.isNull())
        return;
    ScrollFace::Restore(m_surface, m_background);
    ScrollFace::DrawHorizontalThumb(m_surface, m_model.state(), m_ramp); // whatever ValueMax is
    update();
}

void RealhScroll::paintEvent(QPaintEvent*)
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

void RealhScroll::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuildFace();
}

// ---- Mouse ------------------------------------------------------------------

void RealhScroll::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Whatever the range; the interval is left as the timer last had it.
    if (m_model.press(static_cast<float>(event->position().x())) == ScrollPress::Repeat) {
        if (!m_timer1->isActive())
            m_timer1->start();
    }
    // On the thumb: Dragging is set, without repainting.
}

void RealhScroll::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_model.state().Dragging)
        return;
    m_model.dragTo(static_cast<float>(event->position().x()), width());
    paintThumb();
    DoEvents();
    emit Change();
}

void RealhScroll::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_model.state().Dragging = false; // without repainting
    m_timer1->stop();
}

// ---- Keys -------------------------------------------------------------------

void RealhScroll::keyPressEvent(QKeyEvent* event)
{
    // No event is raised and there is no empty-range test.
    ScrollState& s = m_model.state();
    switch (ScrollKeyCode(event->key())) {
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
    if (s.RepeatMode > 0 && !m_timer1->isActive())
        m_timer1->start();
}

void RealhScroll::keyReleaseEvent(QKeyEvent* event)
{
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

void RealhScroll::focusInEvent(QFocusEvent* event)
{
    m_currentSetVisible = true;
    update();
    QWidget::focusInEvent(event);
}

void RealhScroll::focusOutEvent(QFocusEvent* event)
{
    m_currentSetVisible = false;
    update();
    QWidget::focusOutEvent(event);
}

void RealhScroll::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && Enabled() != m_lastEnabled) {
        m_lastEnabled = Enabled();
        emit PropertyChanged(QStringLiteral("Enabled"));
    }
    QWidget::changeEvent(event);
}
