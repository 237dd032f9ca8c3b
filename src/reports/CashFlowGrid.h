#pragma once
// The comparative statement as its drawing and its documents read it: the
// computed periods and rows, their column sums and balances, the first
// period shown, the title and how amounts and month headings are written.

#include "core/AmountFormat.h"
#include "ledger/ComparativeStatement.h"

#include <QLocale>
#include <QString>

struct CashFlowGrid {
    ComparativeStatement statement;
    FlowTotals totals;
    PeriodType type = PeriodType::Monthly;
    int FirstShownPeriod = 1;
    QString title;              // the business name, a blank and the window's caption
    int places = 0;             // the balance sheet's decimals
    NumberChars chars;          // the system's separators
    QLocale names = QLocale::c(); // month names

    int BoundaryCount() const { return statement.BoundaryCount; }
    // The first column shown, kept inside 1 .. BoundaryCount.
    int firstShown() const;

    // An amount: the book's places, a leading zero, negatives in parentheses, grouped.
    QString amount(Currency value) const;
    // The text of zero, kept once made: most cells of a long grid are empty.
    mutable QString zeroText;
    mutable int zeroPlaces = -1;

    // The heading of column k, the same on the screen, in the first-period
    // box and in every document: the period's last month ("mmm yyyy"), the
    // year when Yearly, or "Total".
    QString heading(int k) const;
    // The heading as a document file writes it: the same where the code
    // page holds it, else with the month as a number (FormatDocumentLongDate).
    QString documentHeading(int k) const;
};

// The grid of a statement with its totals computed.
CashFlowGrid MakeCashFlowGrid(ComparativeStatement statement, PeriodType type, int places, NumberChars chars,
                              const QLocale& names);
