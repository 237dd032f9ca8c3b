#pragma once
// The income statement drawn on a canvas, line by line from the canvas's
// current position: the window's picture (every redraw) or a printed copy.
// The column widths are measured on the target; on the window the drawing
// also records where each account row lies and how high the statement is.

#include "reports/IncomeLines.h"

#include <cstdint>
#include <vector>

class Canvas;
struct Book;

struct IncomeDrawTarget {
    bool window = false;     // the window's picture, else a printed copy
    double textScale = 1.0;  // PrintTextScale: font sizes are multiplied by it
};

// Where the window's drawing put things, for the hover tip, the click and
// the scroll range.
struct IncomeDrawn {
    std::vector<std::int32_t> rowTop; // RowTop: bottom edge of row i (1 up), 0 for index 0
    std::int32_t contentHeight = 0;   // ContentHeight: current Y after the last line + 590
    double leftMargin = 0;
    double amountColumnWidth = 0;
    double nameColumnWidth = 0;
};

// The column geometry on the target: the amount column as wide as the
// widest amount text the statement draws, plus 400; the name column the
// longest account name plus an amount column, at least 5000; the left
// margin centring the four columns, at least 100.
IncomeDrawn IncomeColumns(Canvas& pt, const Book& book, const IncomeLines& lines, double textScale);

// Draws the statement: the business name, the title, the period, the
// sections and the net line. `drawn` receives the columns; on the window
// it also receives the row places and the height (a printed copy passes a
// scratch one, so the window's places stay as they were), and the
// grey side bands when the left margin leaves room for them; rows outside
// the window are measured, not drawn.
void PrintIncomeSheet(Canvas& pt, const Book& book, const IncomeLines& lines, const QString& periodText,
                      const IncomeDrawTarget& target, IncomeDrawn& drawn);

// The colour of the side bands.
constexpr unsigned IncomeSideBandRgb = 0xEFEFEF;
