#pragma once
// Small comparative statements for the drawing and document tests.

#include "core/Book.h"
#include "ledger/ComparativeStatement.h"
#include "reports/CashFlowGrid.h"
#include "support/JournalBuilder.h"

// Cash, Sales and Rent over March to July 2014: five monthly periods whose
// ending balances run -1,000, -800, -500, -550, -150.
inline Book FlowBook()
{
    return BookBuilder()
        .account(110, "Cash")
        .account(400, "Sales", AccountType::Revenue)
        .account(600, "Rent", AccountType::Expense)
        .entry("1", Day(2014, 3, 10), {Dr(110, 100), Cr(400, 100)})
        .entry("2", Day(2014, 3, 11), {Dr(600, 1100), Cr(110, 1100)})
        .entry("3", Day(2014, 4, 5), {Dr(110, 200), Cr(400, 200)})
        .entry("4", Day(2014, 5, 5), {Dr(110, 300), Cr(400, 300)})
        .entry("5", Day(2014, 6, 5), {Dr(600, 50), Cr(110, 50)})
        .entry("6", Day(2014, 7, 5), {Dr(110, 400), Cr(400, 400)})
        .build();
}

inline CashFlowGrid GridOf(const Book& book, PeriodType type = PeriodType::Monthly, int places = 2,
                           Currency account = Currency::fromInt(-1))
{
    CashFlowGrid grid = MakeCashFlowGrid(FormCashFlow(book, type, account), type, places, NumberChars{}, QLocale::c());
    grid.title = QStringLiteral("Acme Comparative Statement...");
    return grid;
}
