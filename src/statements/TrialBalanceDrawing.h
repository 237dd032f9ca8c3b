#pragma once
// The trial balance drawn on a target: the trial balance window's picture
// (every redraw) or a printed page (each copy). The same layout serves
// both; on the window the drawing records where each account row lies and
// how high the statement is. A printout taller than the paper goes on to
// new pages with the heading row drawn again on each.

#include "core/AmountFormat.h"
#include "ledger/TrialBalance.h"

#include <cstdint>
#include <vector>

class Canvas;
struct Book;

struct TrialBalanceLayout {
    double drawTop = 0;     // vertical origin: minus the scroll value on the window, 0 printed
    double textScale = 1.0; // font sizes times this (the print size)
    bool onWindow = true;   // the window: two more empty lines under the tool band, rows recorded
    double dpiScale = 1.0;  // the screen's twips per pixel / 15
};

// What a drawing on the window leaves for the hover tip, the drill-down and
// the scroll range.
struct TrialBalanceDrawn {
    std::vector<std::int32_t> RowTop; // each drawn row's bottom edge; 0 for others
    std::int32_t ContentHeight = 0;   // the last line's bottom plus 400, from the target's top
    std::int32_t DrawTop = 0;         // the header line's top
};

// Draws the statement from layout.drawTop down; `chars` gives the decimal
// character of the folios (the amounts follow the system's number format).
// On the window, rows wholly out of the picture take their lines undrawn.
TrialBalanceDrawn PrintTrialBalance(Canvas& target, const Book& book, const TrialBalance& statement,
                                    const TrialBalanceLayout& layout, NumberChars chars);

