#include "journal/Openers.h"

#include "platform/StringTable.h"
#include "platform/WindowsColour.h"

QString ReconciledCaption(const QString& ownCaption)
{
    return LoadResString(288) + QLatin1Char(' ') + ownCaption;
}

void TintWindow(QWidget* window, std::uint32_t windowsColour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QtColour(windowsColour));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
