/*
 * Turns a trial balance into an RTF document with padded columns and into tab-separated text. Both
 * place an amount by the sign of its balance, above zero under debit and below under credit, and
 * write it without the sign, so the column alone tells the side. The totals are taken from the
 * document, not added up here, and have to be filled in beforehand.
 */
#include "reports/TrialBalanceCopy.h"

#include "core/MarkupEscapes.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/DocumentText.h"
#include "reports/StatementRtf.h"

#include <algorithm>

namespace {

const QString CopyLineEnd = QStringLiteral("\r\n");
const QChar TabChar = QLatin1Char('\t');

// Names of debit rows take 32 characters, those of credit rows 32 and one
// amount column, so that each amount ends under its own column heading.
constexpr int DebitNameWidth = 32;
constexpr int TrialAmountWidth = 12;

// The amount columns are 12 characters wide, or wider when the largest
// figure needs it, always with a blank before the widest.
int TrialAmountColumnWidth(const TrialBalanceDocument& d)
{
    qsizetype widest = std::max(TrialBalanceAmountText(d.debitTotal, d.decimals, d.chars).size(),
                                TrialBalanceAmountText(d.creditTotal, d.decimals, d.chars).size());
    for (const TrialBalanceRow& row : d.rows)
        widest = std::max(widest, TrialBalanceAmountText(row.balance, d.decimals, d.chars).size());
    // The added one is the blank before the widest figure: "1,234,567.89" has 12 characters and
    // makes the columns 13 wide, while 11 or fewer keep 12. It also means RtfAmountColumn never
    // has to widen a line here.
    return std::max(TrialAmountWidth, int(widest) + 1);
}

} // namespace

// The blank at the end closes the last control word; without it the business name would run into
// it.
const QString TrialBalanceRtfGenerator = QStringLiteral("{\\*\\generator Norvale 4;}\\viewkind4\\uc1\\pard\\f0\\fs28 ");

QString TrialBalanceRtf(const TrialBalanceDocument& d)
{
    QString rtf = RtfStatementHead(TrialBalanceRtfGenerator, d.businessName, LoadResString(StringId::TrialBalanceDash));
    // The switch to the fixed-width font \f1 stays in force for the rows below, as only the bold
    // is ended here.
    rtf += QStringLiteral("\\b\\f1 Account\\tab\\tab\\tab\\tab\\tab\\tab\\tab ")
        + RtfEscape(LoadResString(StringId::Debit)) + QStringLiteral("\\tab ")
        + RtfEscape(LoadResString(StringId::Credit)) + QStringLiteral("\\b0") + RtfLineEnd + RtfLineEnd;
    const int amountWidth = TrialAmountColumnWidth(d);
    for (const TrialBalanceRow& row : d.rows) {
        if (row.balance.isZero())
            continue;
        const bool debit = row.balance > Currency();
        // With amounts 12 wide, a debit fills characters 33 to 44 of the line and a credit 45 to
        // 56.
        rtf += RtfNameColumn(row.name, debit ? DebitNameWidth : DebitNameWidth + amountWidth) +
            RtfAmountColumn(TrialBalanceAmountText(row.balance, d.decimals, d.chars), amountWidth) + RtfLineEnd;
    }
    if (!d.debitTotal.isZero()) {
        // The caption is as wide as a debit row's name, so the two totals fall into the columns of
        // the rows above.
        rtf += RtfLineEnd + QStringLiteral("\\b ") + RtfNameColumn(LoadResString(StringId::TotalsCaps), DebitNameWidth)
            + RtfAmountColumn(TrialBalanceAmountText(d.debitTotal, d.decimals, d.chars), amountWidth)
            + RtfAmountColumn(TrialBalanceAmountText(d.creditTotal, d.decimals, d.chars), amountWidth)
            + QStringLiteral("\\b0\\f0\\fs20") + RtfLineEnd;
    }
    return rtf + RtfStatementEnd();
}

QString TrialBalanceText(const TrialBalanceDocument& d)
{
    QString text;
    for (const TrialBalanceRow& row : d.rows) {
        if (row.balance.isZero())
            continue;
        // One tab puts the amount in the second cell, two leave that cell empty and put it in the
        // third.
        text += TabTextCell(row.name) + (row.balance > Currency() ? QString(TabChar) : QString(2, TabChar)) +
            SpreadsheetAmount(TrialBalanceAmountText(row.balance, d.decimals, d.chars)) + CopyLineEnd;
    }
    if (!d.debitTotal.isZero()) {
        // The line of two tabs is a row of three empty cells between the accounts and the totals.
        text += QString(2, TabChar) + CopyLineEnd + LoadResString(StringId::Total) + TabChar
            + SpreadsheetAmount(TrialBalanceAmountText(d.debitTotal, d.decimals, d.chars)) + TabChar
            + SpreadsheetAmount(TrialBalanceAmountText(d.creditTotal, d.decimals, d.chars)) + CopyLineEnd;
    }
    return text;
}

StatementCopy TrialBalanceCopy(const TrialBalanceDocument& d)
{
    return {TrialBalanceRtf(d), TrialBalanceText(d)};
}
