#pragma once
// The program-wide window lists that the main window's openers fill, the
// one registry of single windows (the common windows and dialogs among
// them), and the closing of the windows that show the book before the book
// is replaced.

#include "shell/WindowList.h"
#include "shell/WindowRegistry.h"

// One list per kind of window that opens anew on every request.
struct WindowLists {
    WindowList JournalWindows;  // general journals
    WindowList TAccountWindows; // T-account ledgers
    WindowList RunningWindows;  // running-balance ledgers
    WindowList BalanceWindows;  // balance sheets
    WindowList PayrollWindows;  // payroll calculators
    WindowList RollingWindows;  // rolling calculators
};

WindowLists& OpenWindowLists();
WindowRegistry& SingleWindows();

// Before a file is loaded or the balances are carried over: unloads every
// window of the lists that show the book (journals, ledgers, balance
// sheets), at every place, and the single windows registered for the book
// (the search windows among them). The calculators, which never read the
// book, stay open; the lists keep their places and counts.
void CloseBookWindows();

// At the end of the program (or of a test): destroys every window of the
// lists and every single window at once, and what waits to be destroyed,
// while the application object still exists.
void DestroyAllWindows();
