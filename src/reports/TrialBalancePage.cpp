/*
 * Builds the page as one string from head to tail, adding each table row through TableAddRow. That
 * function expects texts already made safe, so WebTable escapes names, numbers and captions first
 * and puts the bold around the escaped text; in the other order the bold tags themselves would be
 * escaped. Amounts go into the third cell for a debit and the fourth for a credit, with the
 * opposite cell left empty.
 */
#include "reports/TrialBalancePage.h"

#include "core/MarkupEscapes.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/DocumentText.h"
#include "reports/StatementHtml.h"

namespace {

QString EmptyRow()
{
    return TableAddRow({}, {}, {}, {}, 0);
}

} // namespace

// The first, third and fourth cells take 10, 18 and 18 percent of the width; the second states
// none and gets what is left.
QString TableAddRow(const QString& CellA, const QString& CellB, const QString& CellC, const QString& CellD, int shaded)
{
    const QString background =
        shaded == 1 ? QStringLiteral(" bgcolor = \"#E0E0E0\"") : QStringLiteral(" bgcolor = \"#FFFFFF\"");
    const QString amountCell = QStringLiteral(" width=\"18%\"") + background + QStringLiteral(" style=\"border:none\" align=\"right\"");
    QString row = QStringLiteral("<tr>");
    AppendHtmlCell(row, QString(QStringLiteral(" width=\"10%\"") + background + QStringLiteral(" style=\"border:none\" align=\"left\"")),
                   CellA);
    AppendHtmlCell(row, QString(QStringLiteral(" style=\"border:none\"") + background + QStringLiteral(" align=\"left\"")), CellB);
    AppendHtmlCell(row, amountCell, CellC);
    AppendHtmlCell(row, amountCell, CellD);
    return row + QStringLiteral("</tr>");
}

QString WebTable(const TrialBalanceDocument& d)
{
    QString page = HtmlStatementHead(QStringLiteral("Center"), d.businessName, TrialBalanceTitle(d.asAtDate, DateUse::Document));
    page += TableAddRow(HtmlBold(HtmlAsciiEscape(LoadResString(StringId::Accounts))), {},
                        HtmlBold(HtmlAsciiEscape(LoadResString(StringId::Debit))),
                        HtmlBold(HtmlAsciiEscape(LoadResString(StringId::Credit))), 0);
    page += EmptyRow();
    const QChar decimal = d.chars.decimal;
    int shaded = 1;
    for (const TrialBalanceRow& row : d.rows) {
        // Skipped before the shade flips, so the stripes keep alternating: balances 50, 0 and -20
        // give a grey row, no row and a white row.
        if (row.balance.isZero())
            continue;
        const QString amount = HtmlAsciiEscape(TrialBalanceAmountText(row.balance, d.decimals, d.chars));
        // Above zero is a debit; zero was skipped above, so the other case is a credit.
        const bool debit = row.balance > Currency();
        page += TableAddRow(HtmlAsciiEscape(row.folio.toPlainText(decimal)), HtmlAsciiEscape(row.name),
                            debit ? amount : QString(), debit ? QString() : amount, shaded);
        shaded = 1 - shaded;
    }
    if (!d.debitTotal.isZero()) {
        page += EmptyRow();
        page += TableAddRow({}, HtmlBold(HtmlAsciiEscape(LoadResString(StringId::Total))),
                            HtmlBold(HtmlAsciiEscape(TrialBalanceAmountText(d.debitTotal, d.decimals, d.chars))),
                            HtmlBold(HtmlAsciiEscape(TrialBalanceAmountText(d.creditTotal, d.decimals, d.chars))), 0);
    }
    return page + HtmlStatementTail();
}
