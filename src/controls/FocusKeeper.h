#pragma once
// Keeps a window's keyboard focus across a time it is disabled: disabling a
// window takes the focus from its control for good, which leaves the user's
// keys (Page Down, a typed date, a name) with no control once it is enabled
// again. The control that had the focus gets it back; where none had it,
// `fallback` (when given) gets it.

#include <QPointer>
#include <QWidget>

class FocusKeeper {
public:
    explicit FocusKeeper(QWidget* window, QWidget* fallback = nullptr);
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

    // Gives the focus back, once the window is enabled again.
    void restore();

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
