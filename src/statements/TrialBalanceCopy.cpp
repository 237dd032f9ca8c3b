/*
 * Turns a trial balance into the two forms that a copy carries, RTF and tab-separated plain text,
 * which TrialBalanceCopy returns together. Both forms go through the rows in their given order,
 * leave out zero balances, and treat a balance above zero as a debit and one below as a credit.
 * The RTF sets the two columns apart by the width of the name column, the plain text by the number
 * of tabs. A totals line follows when the debit total is not zero.
 */
#include "statements/TrialBalanceCopy.h"

#include "core/MarkupEscapes.h"
#include "files/StatementRtf.h"
#include "platform/StringTable.h"

namespace {

const QString CopyLineEnd = QStringLiteral("\r\n");
const QChar TabChar = QLatin1Char('\t');

// Names of debit rows take 32 characters, those of credit rows 44, so that
// each amount ends under its own column heading.
constexpr int DebitNameWidth = 32;
// The debit name width of 32 plus one amount of 12, so credit amounts begin where the debit column
// ends.
constexpr int CreditNameWidth = 44;
constexpr int TrialAmountWidth = 12;

} // namespace

const QString TrialBalanceRtfGenerator = QStringLiteral("{\\*\\generator Norvale 4;}\\viewkind4\\uc1\\pard\\f0\\fs28 ");

QString TrialBalanceRtf(const TrialBalanceDocument& d)
{
    QString rtf = RtfStatementHead(TrialBalanceRtfGenerator, d.businessName, LoadResString(154));
    rtf += QStringLiteral("\\b\\f1 Account\\tab\\tab\\tab\\tab\\tab\\tab\\tab ") + RtfEscape(LoadResString(162)) +
        QStringLiteral("\\tab ") + RtfEscape(LoadResString(163)) + QStringLiteral("\\b0") + RtfLineEnd + RtfLineEnd;
    for (const TrialBalanceRow& row : d.rows) {
        if (row.balance.isZero())
            continue;
        const bool debit = row.balance > Currency();
        rtf += RtfNameColumn(row.name, debit ? DebitNameWidth : CreditNameWidth) +
            RtfAmountColumn(TrialBalanceAmountText(row.balance, d.decimals), TrialAmountWidth) + RtfLineEnd;
    }
    if (!d.debitTotal.isZero()) {
        // Both totals share one line: 32 + 12 ends the debit at 44, and 12 more ends the credit at
        // 56, as in a credit row (44 + 12).
        rtf += RtfLineEnd + QStringLiteral("\\b ") + RtfNameColumn(LoadResString(164), DebitNameWidth) +
            RtfAmountColumn(TrialBalanceAmountText(d.debitTotal, d.decimals), TrialAmountWidth) +
            RtfAmountColumn(TrialBalanceAmountText(d.creditTotal, d.decimals), TrialAmountWidth) +
            QStringLiteral("\\b0\\f0\\fs20") + RtfLineEnd;
    }
    return rtf + RtfStatementEnd();
}

QString TrialBalanceText(const TrialBalanceDocument& d)
{
    QString text;
    for (const TrialBalanceRow& row : d.rows) {
        if (row.balance.isZero())
            continue;
        // One tab puts a debit in the second field; two leave that field empty and put a credit in
        // the third.
        text += row.name + (row.balance > Currency() ? QString(TabChar) : QString(2, TabChar)) +
            TrialBalanceAmountText(row.balance, d.decimals) + CopyLineEnd;
    }
    if (!d.debitTotal.isZero()) {
        text += QString(2, TabChar) + CopyLineEnd + LoadResString(168) + TabChar + TrialBalanceAmountText(d.debitTotal, d.decimals) +
            TabChar + TrialBalanceAmountText(d.creditTotal, d.decimals) + CopyLineEnd;
    }
    return text;
}

StatementCopy TrialBalanceCopy(const TrialBalanceDocument& d)
{
    return {TrialBalanceRtf(d), TrialBalanceText(d)};
}
