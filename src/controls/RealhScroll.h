#pragma once
// RealhScroll: the horizontal twin of
// KelVerticalScroll. It shares DrawnScrollBar and ScrollModel with the
// vertical bar and differs from it thus: Timer1 starts at 50 ms, a press
// works whatever the range and does not set the interval, the value write
// has no lower bound and places the thumb 17 columns on without bounds, the
// thumb is always drawn (four boxes, like the arrow buttons), there is no
// KeyDown event (keys cannot be seen or cancelled by the host), Left/Up and
// Right/Down step at once and then every 10 ms while held, and a disabled
// bar's thumb fills the track from the next face rebuild.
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

#include "controls/DrawnScrollBar.h"

#include <cstdint>

class RealhScroll : public DrawnScrollBar {
    Q_OBJECT
public:
    // Timer1 is created with an interval of 50 ms.
    explicit RealhScroll(QWidget* parent = nullptr);
    ~RealhScroll() override;

    // The repeat step; Timer1's tick handler calls it. Hosts do not call it.
    void DragScroll() { repeatStep(); }

    // Stores and notifies, without repainting.
    void setValueMax(std::int32_t value);

    // The value write: a value above ValueMax (and not 0) becomes ValueMax;
    // no lower bound. Notifies, places the thumb, raises Change, paints.
    void setValue(std::int32_t value) override;

    // As DrawnScrollBar::ReadProperties; also reads "MouseIcon" (a QPixmap,
    // QImage or QCursor; none by default) and makes it the mouse pointer.
    // WriteProperties never saves "MouseIcon".
    void ReadProperties(const QVariantMap& bag) override;

protected:
    // A left press on an arrow or the track steps at once and repeats after
    // a delay at the interval the timer last had; on the thumb it starts a drag without repainting.
    void mousePressEvent(QMouseEvent* event) override;
    // Ends a drag (without repainting) and the repeat.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // PageUp and PageDown repeat every 100 ms from the timer; Left/Up and
    // Right/Down step at once and repeat. No event, no empty-range test.
    void keyPressEvent(QKeyEvent* event) override;
};
