#pragma once
// The one program-wide guard of the statement computations: while a
// statement is being computed (and the wait window lets events run), no
// other statement computation may start and no statement window's handler
// acts, so nothing reads the statement lists while they are rebuilt.

#include "controls/FocusKeeper.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class StatementComputation {
public:
    // Starts a computation for `window` unless one already runs; the window
    // then takes no mouse, key or menu input until the object goes, when the
    // control that had the focus has it again.
    explicit StatementComputation(QWidget* window);
    ~StatementComputation();
    StatementComputation(const StatementComputation&) = delete;
    StatementComputation& operator=(const StatementComputation&) = delete;

    // False when another computation was running: the caller does nothing.
    bool started() const { return m_started; }

    // True while any statement computation runs.
    static bool Running();

private:
    QPointer<QWidget> m_window;
    // The window's control with the focus gets it back at the end.
    std::optional<FocusKeeper> m_focus;
    bool m_started = false;
    bool m_wasEnabled = true;
};

// True when a statement window's mouse handler must not act: a computation
// runs, or the screen shows the hourglass.
bool StatementHandlersBlocked();
