#pragma once
// How the ledger views write amounts, through the program's one number
// format: the T-account window's style (no leading zero) and that of the
// printed rows, the general journal and the running balance (a leading
// zero), both with negatives in parentheses and the system's grouping; a
// balance as its absolute value with " Dr" or " Cr", a zero balance
// carrying the mark of the last non-zero one; and the plain number text of
// files.

#include "core/AmountFormat.h"
#include "core/Currency.h"

#include <QChar>
#include <QString>

// The T-account window's amounts (and its totals): TAccountDecimals places,
// no leading zero, negatives in parentheses, grouped.
AmountStyle TAccountScreenStyle(int places);
// The printed T-account rows, the general journal and the running balance:
// the same with a leading zero.
AmountStyle LedgerPrintStyle(int places);

// Plain number text: no grouping, only the decimals the value has, "." or
// the given decimal character, a leading "-" ("1234.5", "-3", "0").
QString PlainNumberText(Currency amount, QChar decimal = QLatin1Char('.'));

// Running balances as the outputs write them: the absolute value, a blank
// and "Dr" above zero or "Cr" below; a balance that is zero at the shown
// places carries the mark of the nearest earlier non-zero balance of the
// same page, printout or file, and none when there was none. One object per
// page, printout or file.
class BalanceMarkCarry {
public:
    BalanceMarkCarry(const AmountStyle& style, NumberChars chars);
    QString text(Currency balance);

private:
    AmountStyle m_style;
    NumberChars m_chars;
    QString m_lastMark;
};
