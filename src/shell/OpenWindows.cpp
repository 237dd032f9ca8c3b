/*
 * Holds the program's window lists and single-window registry, each built on first use, and closes
 * windows in two ways: unloading those that show the book, or destroying them all.
 */
#include "shell/OpenWindows.h"

#include <QCoreApplication>
#include <QEvent>

WindowLists& OpenWindowLists()
{
    static WindowLists lists;
    return lists;
}

WindowRegistry& SingleWindows()
{
    static WindowRegistry registry;
    return registry;
}

void CloseBookWindows()
{
    WindowLists& lists = OpenWindowLists();
    for (WindowList* list : {&lists.JournalWindows, &lists.TAccountWindows, &lists.RunningWindows,
                             &lists.BalanceWindows})
        list->unloadAll();
    SingleWindows().unloadBookWindows();
}

void DestroyAllWindows()
{
    WindowLists& lists = OpenWindowLists();
    for (WindowList* list : {&lists.JournalWindows, &lists.TAccountWindows, &lists.RunningWindows,
                             &lists.BalanceWindows, &lists.PayrollWindows, &lists.RollingWindows})
        list->destroyAll();
    // The single windows go after the lists; deferred deletions are flushed last, so that those
    // queued by the steps above are carried out too.
    SingleWindows().destroyAll();
    // Windows unloaded before wait for the event loop to destroy them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
