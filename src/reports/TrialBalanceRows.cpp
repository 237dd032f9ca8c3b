/*
 * Copies what the documents need out of the book and the statement, so that their writers work
 * from the result alone.
 */
#include "reports/TrialBalanceRows.h"

#include "core/Book.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerFolios.h"
#include "ledger/TrialBalance.h"

TrialBalanceDocument MakeTrialBalanceDocument(const Book& book, const TrialBalance& statement, NumberChars chars)
{
    TrialBalanceDocument document;
    document.chars = chars;
    document.businessName = book.Settings.BusinessName.text();
    const QString font = book.Settings.AppFontName.text();
    document.fontName = font.isEmpty() ? QStringLiteral("Arial") : font;
    document.asAtDate = statement.AsAtDate;
    document.decimals = book.Settings.TrialDecimals;
    const FolioIndex index(book);
    document.rows.reserve(std::size_t(statement.ListedCount));
    for (std::int32_t i = 0; i < statement.ListedCount; ++i) {
        const Currency folio = statement.ListedFolio[std::size_t(i)];
        // Zero balances are kept: the sheet puts list row i in row 7 + i, so dropping one here
        // would move the rows below it.
        document.rows.push_back({folio, StatementRowName(book, index, folio), statement.ListedBalance[std::size_t(i)]});
    }
    // Needs the rows complete, since the totals are summed from them.
    const TrialBalanceTotals totals = SumTrialBalance(document.rows);
    document.debitTotal = totals.debit;
    document.creditTotal = totals.credit;
    return document;
}
