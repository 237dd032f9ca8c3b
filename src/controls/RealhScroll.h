#pragma once
// RealhScroll: the horizontal twin of
// KelVerticalScroll. It shares ScrollModel with the vertical bar and differs
// from it thus: Timer1 starts at 50 ms, a press works whatever the
// range and does not set the interval, the value write has no lower bound and
// places the thumb 17 columns on without bounds, the thumb is always drawn
// (four boxes, like the arrow buttons), there is no KeyDown event (keys cannot
// be seen or cancelled by the host), Left/Up and Right/Down step at once and
// then every 10 ms while held, and a disabled bar's thumb fills the track
// from the next face rebuild.
//
// Events (Qt signals): Change() after every value write, every repeat step
// that did not return at once and every drag move; PropertyChanged(name)
// when a persisted setting changed.
//
// Host use (the comparative statement's HScroll1): setValueMax(how far the
// table extends beyond the window, zero or negative when it fits);
// setValue(0) after each rebuild; in the Change handler draw the table
// shifted left by Value(). An empty range is safe: the thumb rests at
// column 17 and Change is still raised.

#include "controls/ScrollModel.h"

#include <QImage>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

class QColor;
class QTimer;

class RealhScroll : public QWidget {
    Q_OBJECT
public:
    explicit RealhScroll(QWidget* parent = nullptr);
    ~RealhScroll() override;

    // --- Public members ------------------------------------------------------

    // The repeat step; Timer1's tick handler calls it. Hosts do not call it.
    void DragScroll();

    // 32-bit colour in the Windows layout 0x00BBGGRR; default 0xFFFFFF. The
    // write notifies the host and rebuilds the face.
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t oleColour);
    void setBackColor(const QColor& colour);
    void setBackColor(Qt::GlobalColor colour);

    // Stores and notifies, without repainting.
    std::int32_t ValueMax() const { return m_model.state().ValueMax; }
    void setValueMax(std::int32_t value);

    // The value write: a value above ValueMax (and not 0) becomes ValueMax;
    // no lower bound. Notifies, places the thumb, raises Change, paints.
    std::int32_t Value() const { return m_model.state().Value; }
    void setValue(std::int32_t value);

    // The control's own enabled state (a disabled parent does not change it).
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledProperty(bool value) { setEnabled(value); }

    // Rebuilds the face (thumb length included) and has the window repainted.
    void Refresh();

    std::int32_t ValueMin() const { return m_model.state().ValueMin; }
    void setValueMin(std::int32_t value);
    std::int32_t ValueLargeChange() const { return m_model.state().ValueLargeChange; }
    void setValueLargeChange(std::int32_t value);
    std::int32_t ValueSmallChange() const { return m_model.state().ValueSmallChange; }
    void setValueSmallChange(std::int32_t value);

    // --- Persistence --------------------------------------------------------

    // As KelVerticalScroll::ReadProperties; also reads "MouseIcon" (a QPixmap,
    // QImage or QCursor; none by default) and makes it the mouse pointer.
    void ReadProperties(const QVariantMap& bag);
    // As KelVerticalScroll::WriteProperties ("MouseIcon" is never saved).
    void WriteProperties(QVariantMap& bag) const;
    void InitProperties();

    // --- Read-only view of the internal state -------------------------------

    const ScrollState& state() const { return m_model.state(); }
    std::int16_t ThumbTop() const { return m_model.state().ThumbTop; }
    std::int16_t ThumbSize() const { return m_model.state().ThumbSize; }
    bool Dragging() const { return m_model.state().Dragging; }
    std::int16_t MouseDownAt() const { return m_model.state().MouseDownAt; }
    std::int16_t RepeatMode() const { return m_model.state().RepeatMode; }
    const ColourRampTable& ColourRamp() const { return m_ramp; }
    QTimer* Timer1() const { return m_timer1; }
    bool CurrentSetVisible() const { return m_currentSetVisible; }
    const QImage& BackgroundImage() const { return m_background; }
    const QImage& Surface() const { return m_surface; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Change();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildFace();
    void paintThumb();                   // the internal paint procedure
    void applyStep(const StepResult& r);

    ScrollModel m_model{ScrollAxis::Horizontal};
    std::uint32_t m_backColor = 0xFFFFFF;
    ColourRampTable m_ramp{};
    QTimer* m_timer1 = nullptr;
    bool m_currentSetVisible = false;
    bool m_lastEnabled = true; // to notify "Enabled" only for the own state
    QImage m_background;
    QImage m_surface;
};
