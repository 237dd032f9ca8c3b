// The program-wide statement computation guard.

#include "statements/StatementGuard.h"

#include "platform/Pointer.h"

namespace {
int RunningComputations = 0;
}

StatementComputation::StatementComputation(QWidget* window) : m_window(window)
{
    // A nested guard leaves m_started false, so its destructor changes neither the count nor the
    // window.
    if (RunningComputations > 0)
        return;
    m_started = true;
    ++RunningComputations;
    if (m_window) {
        // State and focus are recorded first, since disabling the window takes the focus from its
        // control.
        m_wasEnabled = m_window->isEnabled();
        m_focus.emplace(m_window);
        m_window->setEnabled(false);
    }
}

StatementComputation::~StatementComputation()
{
    if (!m_started)
        return;
    --RunningComputations;
    if (m_window)
        m_window->setEnabled(m_wasEnabled);
    // Follows the enabling, because a disabled widget cannot take the focus.
    if (m_focus)
        m_focus->restore();
}

bool StatementComputation::Running()
{
    return RunningComputations > 0;
}

bool StatementHandlersBlocked()
{
    return StatementComputation::Running() || ScreenPointer() == PointerShape::Hourglass;
}
