/*
 * Holds one pointer to the main window, without owning it, and falls back to the program's title
 * for the caption.
 */
#include "shell/MainWindowLink.h"

#include "platform/Messages.h"

#include <QWidget>

namespace {
MainWindowLink* registered = nullptr;
}

MainWindowLink* MainWindow()
{
    return registered;
}

void RegisterMainWindow(MainWindowLink* link)
{
    registered = link;
}

QString MainWindowCaption()
{
    if (registered && registered->mainWidget())
        return registered->mainWidget()->windowTitle();
    return AppTitle();
}
