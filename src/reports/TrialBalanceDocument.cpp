/*
 * Adds up the two columns of a trial balance and writes its amounts and title. A balance's sign
 * only chooses the column; totals and amount texts come out without it.
 */
#include "reports/TrialBalanceDocument.h"

#include "core/CurrencyDigits.h"
#include "core/LongDates.h"
#include "ledger/LedgerAmounts.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

TrialBalanceTotals SumTrialBalance(const std::vector<TrialBalanceRow>& rows)
{
    TrialBalanceTotals totals;
    for (const TrialBalanceRow& row : rows) {
        // Rows of 100, -60 and -40 give a debit and a credit of 100 each; a zero balance adds to
        // neither.
        if (row.balance > Currency())
            totals.debit += row.balance;
        else if (row.balance < Currency())
            totals.credit -= row.balance;
    }
    return totals;
}

QString TrialBalanceAmountText(Currency amount, int decimals, NumberChars chars)
{
    LeadingDecimal magnitude = DecimalOfCurrency(amount);
    magnitude.negative = false;
    return FormatDecimal(magnitude, LedgerPrintStyle(decimals), chars);
}

QString TrialBalanceTitle(DateValue asAtDate, DateUse use)
{
    return LoadResString(StringId::TrialBalanceAs) + QLatin1Char(' ')
        + FormatLongDateFor(asAtDate, LongDateForm::DayMonthYear, use);
}
