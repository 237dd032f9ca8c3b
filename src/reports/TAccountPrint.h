#pragma once
// The printed T-account: the business name, the account and the period,
// the rules of the T, the rows of both sides side by side (continuing on
// further pages under a centre rule of their own), the totals and the
// balance brought down. One document is drawn per call; the horizontal
// places follow the screen's twips per pixel, the font sizes the text scale.

#include "core/AmountFormat.h"
#include "ledger/TAccountLedger.h"

#include <QString>

class Canvas;

// What the printout takes from its window: the rows of the last build and
// the texts of the window's boxes and caption labels.
struct TAccountPrintout {
    const TAccountLedger* ledger = nullptr; // the rows; none: an empty body
    QString businessName;
    QString accountName;  // tReportAcc.Text
    QString folioText;    // FolioChoiceTx.Text
    QString startText;    // DateSearch(0).Text
    QString endText;      // DateSearch(1).Text
    QString totalCaption; // MoneyR(TotalsRow).Caption
    QString debitBroughtDown;  // MoneyR(TotalsRow + 1).Caption
    QString creditBroughtDown; // CMoneyR(TotalsRow + 1).Caption
    double debitTextLeft = 76; // DebitR(0).Left, in the window's pixels
    QString fontName;
    int fontCharset = 0;
    int decimals = 2;          // TAccountDecimals
    int dateStyle = 0;         // DateStyleIndex: the style the rows' dates are written in
    NumberChars chars;         // the characters the amounts are written with
    double textScale = 1.0;    // PrintTextScale
    double twipsPerPixel = 15; // p: the screen's twips per pixel
};

// Draws one copy of the T-account on the canvas, from its first page on.
// The centre rule of the first page and the closing white rule end at the
// foot of the printable area.
void DrawTAccountDocument(Canvas& canvas, const TAccountPrintout& printout);
