/*
 * Builds the three-account chart together with the business name, decimals and font settings that
 * the income tests' expected texts rest on; each call returns a fresh book.
 */
#include "IncomeFixtures.h"

#include "support/JournalBuilder.h"

Book IncomeChartBook()
{
    Book book = BookBuilder()
                    .account(400, QStringLiteral("Sales"), AccountType::Revenue)
                    .account(500, QStringLiteral("Purchases"), AccountType::CostOfGoodsSold)
                    .account(600, QStringLiteral("Rent"), AccountType::Expense)
                    .build();
    book.Settings.BusinessName = QStringLiteral("Acme");
    book.Settings.IncomeDecimals = 2;
    book.Settings.AppFontName = QStringLiteral("Arial");
    return book;
}
