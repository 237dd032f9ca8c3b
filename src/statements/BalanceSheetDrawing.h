#pragma once
// Print_Balance_Sheet: the balance sheet drawn on a canvas (the window's
// picture or a printer page) from the canvas's current position, in either
// layout, with the sheet's own period profit. On the window it records
// where each account row lies, for the hover tip and the drill-down.

#include "reports/BalanceSheetLines.h"

#include <QString>

#include <cstdint>
#include <vector>

class Canvas;
struct Book;

struct BalanceDrawStyle {
    BalanceLayout layout = BalanceLayout::WorkingCapitalLayout;
    bool onWindow = true;    // window: two heading lines, row records, side bands
    double textScale = 1.0;  // font sizes are multiplied by it (printing)
};

struct BalanceDrawing {
    // Each account row drawn, in drawing order (window drawings only): its
    // account and its bottom edge in twips.
    std::vector<Currency> RowFolio;
    std::vector<std::int32_t> RowTop;
    // The return-on-equity caption; empty when the equity total is not above 0.
    QString ratio;
};

// "Return on Equity : " and profit / equity as a percentage with two
// decimals, a leading zero, negatives in parentheses (12.50%, (12.50%)).
QString ReturnOnEquityText(Currency profit, Currency equity);

// Draws the heading, the lines of the layout and, on the window, the side
// bands when the margin is wider than 900 twips. The amount columns are as
// wide as the widest amount drawn plus 400 twips; the name column as the
// widest account name plus one amount column, at least 5000 twips; the
// block is centred, at least 100 twips from the left.
BalanceDrawing Print_Balance_Sheet(Canvas& target, const Book& book, const BalanceSheetResult& sheet,
                                   const BalanceDrawStyle& style);
