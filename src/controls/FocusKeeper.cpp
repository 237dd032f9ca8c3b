/*
 * Both widgets are held through QPointer, so restore does nothing when either has been destroyed
 * since construction or the window already has a focus widget.
 */
#include "controls/FocusKeeper.h"

FocusKeeper::FocusKeeper(QWidget* window, QWidget* fallback) : m_window(window)
{
    if (window)
        m_focus = window->focusWidget() ? window->focusWidget() : fallback;
}

void FocusKeeper::restore()
{
    if (!m_window || !m_focus || !m_window->isEnabled() || m_window->focusWidget())
        return;
    if (m_focus->isEnabled() && m_focus->isVisibleTo(m_window))
        m_focus->setFocus(Qt::OtherFocusReason);
}
