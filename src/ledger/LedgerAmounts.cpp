/*
 * Sets up the amount styles of the ledger views and writes running balances, whose Dr or Cr mark
 * is remembered from one call to the next, so balances must be passed in output order.
 */
#include "ledger/LedgerAmounts.h"

AmountStyle TAccountScreenStyle(int places)
{
    AmountStyle style;
    style.places = places;
    style.leadingZero = false;
    style.parentheses = true;
    return style;
}

AmountStyle LedgerPrintStyle(int places)
{
    AmountStyle style = TAccountScreenStyle(places);
    style.leadingZero = true;
    return style;
}

QString PlainNumberText(Currency amount, QChar decimal)
{
    return amount.toPlainText(decimal);
}

BalanceMarkCarry::BalanceMarkCarry(const AmountStyle& style, NumberChars chars) : m_style(style), m_chars(chars)
{
    // Without parentheses a negative value starts with "-", which text() looks for and strips.
    m_style.parentheses = false;
    m_style.blankAtZero = false;
}

QString BalanceMarkCarry::text(Currency balance)
{
    QString text = FormatAmount(balance, m_style, m_chars);
    // A value that shows as zero has no sign: it keeps the last mark.
    if (text.startsWith(QLatin1Char('-'))) {
        text.remove(0, 1);
        m_lastMark = QStringLiteral("Cr");
    } else if (balance.raw() > 0) {
        // At two places 0.0040 is above zero yet shows as zero; the blank style then gives empty
        // text and the earlier mark stays.
        AmountStyle blank = m_style;
        blank.blankAtZero = true;
        if (!FormatAmount(balance, blank, m_chars).isEmpty())
            m_lastMark = QStringLiteral("Dr");
    }
    return m_lastMark.isEmpty() ? text : text + QLatin1Char(' ') + m_lastMark;
}
