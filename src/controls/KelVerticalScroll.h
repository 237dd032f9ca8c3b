#pragma once
// KelVerticalScroll: the program's own vertical
// scroll bar. It draws itself pixel by pixel in tints of BackColor, maps
// ValueMin .. ValueMax onto a thumb between two arrow buttons and moves Value
// by arrow and track presses (repeated by Timer1 while held), by dragging the
// thumb and by the Up, Down, PageUp and PageDown keys.
//
// What it shares with the horizontal twin RealhScroll (settings,
// persistence, face, repeat timer, drag, focus outline) lives in
// DrawnScrollBar; the arithmetic in ScrollModel.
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
//    48..57 digits, 112.. F1..; see platform/KeyCodes.h); Shift holds
//    1 Shift, 2 Ctrl, 4 Alt.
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

#include "controls/DrawnScrollBar.h"

#include <cstdint>

class KelVerticalScroll : public DrawnScrollBar {
    Q_OBJECT
public:
    // Timer1 is created with an interval of 100 ms.
    explicit KelVerticalScroll(QWidget* parent = nullptr);
    ~KelVerticalScroll() override;

    // One repeat step; also Timer1's tick handler. Hosts do not call it.
    void Timer1_Timer() { repeatStep(); }
    // Restores the background image and draws the thumb (the surface is then
    // shown by the next paint event). No thumb while ValueMax is below 1.
    // Hosts do not call it.
    void UserControl_Paint() { paintSurface(); }

    // Stores, repaints, notifies; does not clamp Value, move or resize the
    // thumb or raise Change (call Refresh() for the thumb length).
    void setValueMax(std::int32_t value);

    // The value write: clamps into ValueMin .. ValueMax, places the thumb,
    // notifies, paints, raises Change, yields to the event loop.
    void setValue(std::int32_t value) override;
    // The same write without the yield: no waiting event (a key typed
    // meanwhile, say) runs before it returns. For hosts that write the value
    // while they handle an event of their own, such as a change of focus.
    void setValueAtOnce(std::int32_t value);

signals:
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void MouseUp();

protected:
    // A left press on an arrow or the track steps at once, then, held,
    // repeats after a delay (every 100 ms on the track, faster on an arrow);
    // on the thumb it starts a drag and draws the thumb darker. Nothing on
    // an empty range.
    void mousePressEvent(QMouseEvent* event) override;
    // Ends a drag (the thumb is drawn lighter again) and the repeat.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // KeyDown first; then, unless the range is empty, PageUp and PageDown
    // repeat every 10 ms from the timer, Up and Down step once at once.
    void keyPressEvent(QKeyEvent* event) override;
};
