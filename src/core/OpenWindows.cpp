/*
 * Keeps one program-wide set of window lists and one registry, each built on first use, and
 * unloads the book's windows from both.
 */
#include "core/OpenWindows.h"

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
