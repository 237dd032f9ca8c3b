#pragma once
// The documents the writer tables (the dates and the lost text of every
// export) give their writers, on the ledger chart's Cash 110 and Sales 400.
// Header-only: the test binaries that use it link the reports layer.

#include "ledger/RunningBalanceLedger.h"
#include "reports/Statement.h"
#include "reports/TrialBalanceDocument.h"

// The Cash 110 ledger as the running balance window hands it to a statement.
inline StatementOf CashStatement(const RunningBalanceLedger& ledger, NumberChars chars)
{
    return {&ledger.rows, ledger.LedgerAccount, "Cash", "110", "", "", chars};
}

// A trial balance of two rows: folio 110, named `cashName`, 1,050.00 against
// Sales 400.
inline TrialBalanceDocument TwoRowTrialBalance(const QString& businessName, const QString& cashName, DateValue asAt,
                                               NumberChars chars)
{
    TrialBalanceDocument d;
    d.businessName = businessName;
    d.fontName = QStringLiteral("Arial");
    d.asAtDate = asAt;
    d.chars = chars;
    d.rows = {{Currency::fromInt(110), cashName, Currency::fromRaw(105000)},
              {Currency::fromInt(400), QStringLiteral("Sales"), Currency::fromRaw(-105000)}};
    const TrialBalanceTotals totals = SumTrialBalance(d.rows);
    d.debitTotal = totals.debit;
    d.creditTotal = totals.credit;
    return d;
}
