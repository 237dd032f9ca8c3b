#pragma once
// The printed chart of accounts: the business name, a heading and one line
// per slot 0 .. AccountTop (folio, name at 1100 twips on one line, cut with
// "..." before the type column at 6200 twips),
// printed line after line; the printer starts each next page itself and the
// heading is not repeated.

#include "core/Book.h"
#include "ledger/ChartText.h"

class Canvas;

// Draws the whole list on the canvas in the book's font, at the canvas's
// current font size. Does not end the document.
void DrawChartOfAccounts(Canvas& canvas, const Book& book, const AccountTypeCaptions& captions, QChar decimalChar);

// Print...: the list as one document straight to the printer in use,
// without the print-setup dialog. A printer error sends nothing and shows
// "Printer Error, Please Check the Printer..."; returns whether it was sent.
bool PrintChartOfAccounts(const Book& book, QChar decimalChar);
