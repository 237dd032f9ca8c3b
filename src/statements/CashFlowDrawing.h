#pragma once
// The comparative statement drawn as a grid of text on a canvas: a heading
// row of period columns and a Total column, the Beginning Balance, the
// inflow rows and their total, the outflow rows and their total, and the
// Ending Balance. On a window it paints only what lies inside the target
// while its hit table covers every row; on the printer a grid wider or
// taller than the paper goes on to further pages with its headings.

#include "core/Currency.h"
#include "reports/CashFlowGrid.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

class Canvas;

// What a drawing needs besides the grid.
struct CashFlowLayout {
    double LabelWidth = 1650; // twips: the first shown column ends this far right of the offset
    QString fontName = QStringLiteral("Arial");
    int fontCharset = 0;
    double textScale = 1; // the print text scale; 1 on the window
    QImage bandPicture;   // the main window's toolbar picture, over the header band
};

// Where a drawing on the window put each row, for the hover tip and the
// drill-down: RowFolio(k) and the bottom edge RowTop(k) of row k (inflow
// rows 1 .. InflowCount, then the outflow rows); RowTop(0) is the top of the
// first inflow row.
struct CashFlowHits {
    std::vector<Currency> RowFolio;
    std::vector<int> RowTop;
    int EndingBalanceTop = 0;
    double headingEndX = 0; // CurrentX after the heading row
};

// The colours of the window's background stripes and header band.
constexpr QRgb StripeGrey = 0xF0F0F0;
constexpr QRgb StripeWhite = 0xFFFFFF;
constexpr double HeaderBandHeight = 430;

// Draws on a window at offset (mX, mY) (zero or minus the scroll values):
// stripes, three blank lines, the grid; the header band on top. `rowFolios`
// are the account numbers of the rows in drawing order (1-based, element 0
// unused). Returns the hit table.
CashFlowHits DrawCashFlowOnWindow(Canvas& target, const CashFlowGrid& grid, const CashFlowLayout& layout,
                                  const std::vector<Currency>& rowFolios, double mX, double mY);

// Prints the grid from `mY` on: one blank line, then the grid; columns that
// do not fit the paper go on further pages, rows past the paper's foot on
// the next page, the row labels and the heading row repeated. Returns false
// when the printer failed to start a page.
bool PrintCashFlowGrid(Canvas& printer, const CashFlowGrid& grid, const CashFlowLayout& layout, double mY);
