#pragma once
// DrawnScrollBar: what the program's two drawn scroll bars, KelVerticalScroll
// and RealhScroll, have in common: the seven persisted settings and their
// notification, the colour ramp and the face composed off screen, the repeat
// timer Timer1 and its step, a press that steps at once and repeats after a
// delay, the mouse wheel, dragging the thumb, the key release that ends a
// repeat, the focus outline and the own enabled state. Each bar adds its own
// value write, presses and keys, which differ (see each bar's header).
//
// The arithmetic lives in ScrollModel, the drawing in ScrollFace.

#include "controls/ScrollModel.h"

#include <QImage>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>
#include <functional>

class QColor;
class QTimer;

class DrawnScrollBar : public QWidget {
    Q_OBJECT
public:
    ~DrawnScrollBar() override;

    // How long a held press waits (ms) after its first step before repeating.
    static constexpr int RepeatDelay = 300;

    // 32-bit colour in the Windows layout 0x00BBGGRR (red in bits 0-7);
    // default 0xFFFFFF. The write notifies the host and rebuilds the face.
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t oleColour);
    void setBackColor(const QColor& colour);   // stored as 0x00BBGGRR
    void setBackColor(Qt::GlobalColor colour); // avoids int conversion

    std::int32_t ValueMax() const { return m_model.state().ValueMax; }
    std::int32_t Value() const { return m_model.state().Value; }
    // The value write of each bar (bounds, thumb, Change); the wheel moves
    // the bar through it.
    virtual void setValue(std::int32_t value) = 0;

    // The control's own enabled state (a disabled parent does not change it).
    // The write enables or disables the control's window and notifies the
    // host; the face is not redrawn. (QWidget::setEnabled also notifies.)
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledProperty(bool value) { setEnabled(value); }

    // Rebuilds the face (thumb length included) and has the window repainted.
    void Refresh();

    // A host whose bar walks items of uneven length (the journal's entries)
    // takes the wheel itself: each whole notch is handed to `steps`,
    // positive towards ValueMax, and the bar does not move by lines.
    void setWheelSteps(std::function<void(int)> steps) { m_wheelSteps = std::move(steps); }

    // A host that refuses the move its Change reported puts the value back:
    // no Change is raised, and a drag or repeat in progress ends, so that
    // the bar does not go on moving under the refusal.
    void holdValue(std::int32_t value);

    // Store and notify only: no clamping, no redraw.
    std::int32_t ValueMin() const { return m_model.state().ValueMin; }
    void setValueMin(std::int32_t value);
    std::int32_t ValueLargeChange() const { return m_model.state().ValueLargeChange; }
    void setValueLargeChange(std::int32_t value);
    std::int32_t ValueSmallChange() const { return m_model.state().ValueSmallChange; }
    void setValueSmallChange(std::int32_t value);

    // --- Persistence (the host's design) ----------------------------------

    // Loading: reads the seven settings by name with their defaults; the
    // numbers go straight into their fields (no clamping, thumb update or
    // Change); colour and enabled state go to the window. Notifies nothing.
    virtual void ReadProperties(const QVariantMap& bag);
    // Saving: writes the seven settings; a value equal to its default is not
    // stored (and is removed from the bag).
    void WriteProperties(QVariantMap& bag) const;
    // A newly placed control: the numeric defaults (colour and enabled
    // state are left as they are). The constructor already applies them.
    void InitProperties();

    // --- Read-only view of the internal state (tests, diagnostics) --------

    const ScrollState& state() const { return m_model.state(); }
    std::int16_t ThumbTop() const { return m_model.state().ThumbTop; }
    std::int16_t ThumbSize() const { return m_model.state().ThumbSize; }
    bool Dragging() const { return m_model.state().Dragging; }
    std::int16_t MouseDownAt() const { return m_model.state().MouseDownAt; }
    std::int16_t RepeatMode() const { return m_model.state().RepeatMode; }
    const ColourRampTable& ColourRamp() const { return m_ramp; }
    // The repeat timer (disabled when created).
    QTimer* Timer1() const { return m_timer1; }
    // Whether the focus outline CurrentSet is shown.
    bool CurrentSetVisible() const { return m_currentSetVisible; }
    // The static face (rebuilt on resize) and the surface last painted.
    const QImage& BackgroundImage() const { return m_background; }
    const QImage& Surface() const { return m_surface; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After every value write, every repeat step that did not return at
    // once and every drag move. Read Value() in the handler.
    void Change();
    // A persisted setting changed ("BackColor", "ValueMax", "Value",
    // "Enabled", "ValueMin", "ValueLargeChange", "ValueSmallChange"), so
    // that a host that keeps a design can store it.
    void PropertyChanged(const QString& name);

protected:
    // `createdInterval`: Timer1's interval when the control is created.
    DrawnScrollBar(ScrollAxis axis, int createdInterval, QWidget* parent);

    // The bar's length in pixels (its height or width) and a pointer's
    // position along it.
    int extent() const;
    double along(const QMouseEvent& event) const;

    // One repeat step (Timer1's tick): the arithmetic, then the thumb is
    // painted, Change raised and the timer's interval or stop applied.
    // Returns whether a further step would move the bar (false when the step
    // returned at once or stopped the timer).
    bool repeatStep();
    // A press on an arrow or the track: one step at once, then, while the
    // button is held, the steps repeat after RepeatDelay at the timer's own
    // interval. A click shorter than the delay moves the bar exactly once.
    void pressStep();
    // Restores the background image and draws the thumb (where the bar
    // draws one); the surface is then shown by the next paint event.
    void paintSurface();
    // Starts Timer1 unless it is running.
    void startRepeat();
    // Ends a press's or key's repeat.
    void stopRepeat();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A wheel notch moves the value by the small change times the system's
    // wheel lines, at most a large change; a vertical bar reads the
    // vertical turn, a horizontal one the sideways turn (or the vertical one
    // when there is none). Fractions of a notch add up. A host that takes
    // the wheel (setWheelSteps) is handed the whole notches instead.
    void wheelEvent(QWheelEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

    ScrollModel m_model;
    QTimer* m_timer1 = nullptr;

private:
    // The face: ramp, background, thumb length and place; then the thumb is
    // painted. There is no yield to the message loop before keeping the
    // image: the face is composed off screen, so there is nothing for it to
    // show, and a yield inside a resize could nest another resize.
    void rebuildFace();

    std::uint32_t m_backColor = 0xFFFFFF;
    ColourRampTable m_ramp{};
    bool m_currentSetVisible = false;
    bool m_lastEnabled = true; // to notify "Enabled" only for the own state
    int m_afterDelay = 0;      // the interval the repeat resumes after the delay
    int m_wheelRest = 0;       // wheel turn not yet worth a notch (1/8 degrees)
    std::function<void(int)> m_wheelSteps;
    QImage m_background;
    QImage m_surface;
};
