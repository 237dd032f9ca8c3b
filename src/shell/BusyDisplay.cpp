/*
 * Disables the window under an hourglass, and ends by setting it enabled with the default pointer,
 * as no earlier state is saved.
 */
#include "shell/BusyDisplay.h"

#include "platform/Pointer.h"

BusyDisplay::BusyDisplay(QWidget* mainWindow, Order order) : m_window(mainWindow)
{
    if (order == Order::DisableFirst)
        m_window->setEnabled(false);
    SetWindowPointer(m_window, PointerShape::Hourglass);
    m_window->setEnabled(false);
}

BusyDisplay::~BusyDisplay()
{
    // The QPointer is null once the window has been destroyed.
    if (!m_window)
        return;
    m_window->setEnabled(true);
    SetWindowPointer(m_window, PointerShape::Default);
}
