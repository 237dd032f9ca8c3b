/*
 * Recolours only the Window role of a widget's palette and switches on the automatic fill that
 * paints it.
 */
#include "controls/WindowTint.h"

#include "platform/WindowsColour.h"

#include <QPalette>
#include <QWidget>

void TintWindow(QWidget* window, std::uint32_t windowsColour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QtColour(windowsColour));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
