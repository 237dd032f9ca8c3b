#pragma once
// KelVerticalScroll: the program's own vertical
// scroll bar. It draws itself pixel by pixel in tints of BackColor, maps
// ValueMin .. ValueMax onto a thumb between two arrow buttons and moves Value
// by arrow and track presses (repeated by Timer1 while held), by dragging the
// thumb and by the Up, Down, PageUp and PageDown keys.
//
// The arithmetic (thumb size and position, steps, drag, clamping) lives in
// ScrollModel, shared with the horizontal twin RealhScroll.
//
// Events (Qt signals):
//  - Change(): raised after every value write, every repeat step that did not
//    return at once (timer tick, Up / Down key) and every drag move. Read
//    Value() in the handler.
//  - KeyDown(KeyCode, Shift): raised at the start of every key press, before
//    the control looks at the key. The arguments are in/out references: a
//    handler that changes KeyCode changes what the control does next, and a
//    handler that sets KeyCode to 0 cancels the control's own handling.
//    Connect it with the DEFAULT or DIRECT connection type only (the
//    references are only valid during the emission; a queued connection
//    cannot carry them). KeyCode is the Windows virtual-key code (33 PageUp,
//    34 PageDown, 37 Left, 38 Up, 39 Right, 40 Down, 65..90 letters,
//    48..57 digits, 112.. F1..); Shift holds 1 Shift, 2 Ctrl, 4 Alt.
//  - MouseUp(): part of the control's interface, never raised.
//  - PropertyChanged(name): a persisted setting changed ("BackColor",
//    "ValueMax", "Value", "Enabled", "ValueMin", "ValueLargeChange",
//    "ValueSmallChange"), so that a host that keeps a design can store it.
//
// Guarded arithmetic (see ScrollModel.h): an
// empty range (ValueMin == ValueMax) never divides by zero; the thumb rests
// at row 17 and a value write still raises Change. The face rebuild does not
// yield to the event loop (the face is composed off screen).
//
// Typical host use (the main window's ScrollAcc):
//   ScrollAcc->setValueMax(book.LastLine); ScrollAcc->setValue(0);
//   connect(ScrollAcc, &KelVerticalScroll::Change, this, &TAcount::ScrollAcc_Change);
//   connect(ScrollAcc, &KelVerticalScroll::KeyDown, this,
//           [this](std::int16_t& KeyCode, std::int16_t&) { ...; KeyCode = 0; });
//   after changing ValueMax or the size: ScrollAcc->Refresh();

#include "controls/ScrollModel.h"

#include <QImage>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <cstdint>

class QColor;
class QTimer;

class KelVerticalScroll : public QWidget {
    Q_OBJECT
public:
    explicit KelVerticalScroll(QWidget* parent = nullptr);
    ~KelVerticalScroll() override;

    // --- Public members ------------------------------------------------------

    // One repeat step (Algorithms, repeat step); also Timer1's tick handler.
    // Hosts do not call it.
    void Timer1_Timer();
    // Restores the background image and draws the thumb (the surface is then
    // shown by the next paint event). Hosts do not call it.
    void UserControl_Paint();

    // 32-bit colour in the Windows layout 0x00BBGGRR (red in bits 0-7);
    // default 0xFFFFFF. The write notifies the host and rebuilds the face.
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t oleColour);
    void setBackColor(const QColor& colour);          // stored as 0x00BBGGRR
    void setBackColor(Qt::GlobalColor colour);        // avoids int conversion

    // Stores, repaints, notifies; does not clamp Value, move or resize the
    // thumb or raise Change (call Refresh() for the thumb length).
    std::int32_t ValueMax() const { return m_model.state().ValueMax; }
    void setValueMax(std::int32_t value);

    // The value write: clamps into ValueMin .. ValueMax, places the thumb,
    // notifies, paints, raises Change, yields to the event loop.
    std::int32_t Value() const { return m_model.state().Value; }
    void setValue(std::int32_t value);

    // Enables or disables the control's window and notifies the host; the
    // face is not redrawn. (QWidget::setEnabled also notifies.)
    // The control's own enabled state (a disabled parent does not change it).
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledProperty(bool value) { setEnabled(value); }

    // Rebuilds the face (thumb length included) and has the window repainted.
    void Refresh();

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
    // Change); colour and enabled state go to the window.
    void ReadProperties(const QVariantMap& bag);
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
    // The repeat timer (interval 100 ms and disabled when created).
    QTimer* Timer1() const { return m_timer1; }
    // Whether the focus outline CurrentSet is shown.
    bool CurrentSetVisible() const { return m_currentSetVisible; }
    // The static face (rebuilt on resize) and the surface last painted.
    const QImage& BackgroundImage() const { return m_background; }
    const QImage& Surface() const { return m_surface; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void MouseUp();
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
    void rebuildFace();                  // Resize (rebuilding the face)
    void applyStep(const StepResult& r); // timer effects of a repeat step

    ScrollModel m_model{ScrollAxis::Vertical};
    std::uint32_t m_backColor = 0xFFFFFF;
    ColourRampTable m_ramp{};
    QTimer* m_timer1 = nullptr;
    bool m_currentSetVisible = false;
    bool m_lastEnabled = true; // to notify "Enabled" only for the own state
    QImage m_background;
    QImage m_surface;
};
