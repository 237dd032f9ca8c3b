/*
 * Runs the events already pending; user input stays queued for later.
 */
#include "platform/DoEvents.h"

#include <QCoreApplication>

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
