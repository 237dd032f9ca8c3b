/*
 * Builds the account statement as one HTML string, along with the customer address and the mail
 * subject that go with it. StatementHtml works from top to bottom: letterhead, address, date of
 * issue, title, then a table with one line per ledger row. Text from the book is escaped before it
 * is put into markup. StatementTexts keeps one folio index for its lifetime, so a single object
 * should serve all rows of a statement.
 */
#include "reports/Statement.h"

#include "core/DateStyle.h"
#include "shell/EmailDraft.h"
#include "core/Lookups.h"
#include "core/MarkupEscapes.h"
#include "files/InvoiceContent.h"
#include "files/InvoiceEmail.h"
#include "ledger/ContraNames.h"
#include "ledger/LedgerAmounts.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/DocumentText.h"

namespace {

QString HeadingCell(const QString& width, int id)
{
    const QString heading = QStringLiteral("<b><center>") + HtmlEscape(LoadResString(id)) + QStringLiteral("</center></b></td>");
    // Only the account column passes no width: the others take 8 + 12 + 3 * 15 = 65 percent, which
    // leaves it 35 percent of the table.
    if (width.isEmpty())
        return QStringLiteral("<td>") + heading;
    return QStringLiteral("<td width=\"") + width + QStringLiteral("\" style=\"border:none\">") + heading;
}

QString Cell(const QString& text)
{
    return HtmlCell(u"", HtmlEscape(text));
}

// An amount: our own number text, never read as a formula; kept as text
// when it has more digits than a spreadsheet's number holds.
QString RightCell(const QString& text)
{
    return HtmlCell(u" align=\"right\"", HtmlEscape(text));
}

} // namespace

StatementTexts::StatementTexts(const Book& book) : m_book(book), m_index(book) {}

QString StatementTexts::accountName(Currency folio) const
{
    return RunningContraName(m_book, m_index, folio);
}

QStringList StatementAddress(const Book& book, Currency account)
{
    const int slot = AccountSlotByFolio(book, account);
    // The address list may be shorter than the account list, so the slot is checked against its
    // size too; an unknown account or a missing entry gives no lines.
    if (slot < 0 || std::size_t(slot) >= book.AccAddress.size())
        return {};
    return AddressLines(book.AccAddress[std::size_t(slot)]);
}

QString StatementHtml(const Book& book, const StatementOf& s, const SystemLocale& locale, DateValue today)
{
    if (!s.rows)
        return {};
    QString html = HtmlLetterhead(book.Settings) + QStringLiteral("<p>");
    for (const QString& line : StatementAddress(book, s.account))
        html += HtmlTextLine(HtmlEscape(line), u"left");
    html += QStringLiteral("<br><br><b>") + HtmlEscape(LoadResString(StringId::DateOfIssueLabel))
        + QStringLiteral(" </b>") + HtmlEscape(FormatSystemShortDate(today, locale)) + QStringLiteral("<br><br>");
    html += QStringLiteral("<b><center>")
        + HtmlTextLine(QString(HtmlEscape(s.accountName) + QStringLiteral(" (") + HtmlEscape(s.folioText) + QLatin1Char(')')),
                       u"center")
        + QStringLiteral("<br>")
        + HtmlTextLine(QString(HtmlEscape(s.startText) + QStringLiteral(" to ") + HtmlEscape(s.endText)), u"center");
    // Ends the bold text opened with the title. The centring opened there goes on through the
    // table and is closed in the last line of the page.
    html += QString(94, QLatin1Char('_')) + QStringLiteral("<br></b>");
    html += QStringLiteral("<table style=\"border:none; Width:840px; font-size:12px\">");
    html += QStringLiteral("<tr>") + HeadingCell(QStringLiteral("8%"), StringId::Date)
        + HeadingCell(QStringLiteral("12%"), StringId::NoDot) + HeadingCell(QString(), StringId::Account)
        + HeadingCell(QStringLiteral("15%"), StringId::Debit) + HeadingCell(QStringLiteral("15%"), StringId::Credit)
        + HeadingCell(QStringLiteral("15%"), StringId::Balance) + QStringLiteral("</tr>");

    const int places = book.Settings.TAccountDecimals;
    AmountStyle amounts = LedgerPrintStyle(places);
    // Applies to debit and credit only: a row with a debit of 50 and a credit of 0 shows an empty
    // credit cell. The balances get a style of their own without this setting.
    amounts.blankAtZero = true;
    BalanceMarkCarry balances(LedgerPrintStyle(places), s.chars);
    const LedgerRows& rows = *s.rows;
    StatementTexts texts(book);
    const auto bookDate = [&book](DateValue d) {
        // Row dates follow the date style set in the book, unlike the date of issue above, which
        // uses the system's short date.
        return FormatDocumentDate(d, book.Settings.DateStyleIndex, SystemLocale::current());
    };
    for (std::int32_t r = 0; r < rows.RowCount; ++r) {
        const auto k = std::size_t(r);
        html += QStringLiteral("<tr>") + Cell(texts.date(rows.RowDate[k], bookDate)) + Cell(rows.id(r)) +
            Cell(texts.accountName(rows.RowContraFolio[k])) +
            RightCell(FormatAmount(rows.RowDebit[k], amounts, s.chars)) +
            RightCell(FormatAmount(rows.RowCredit[k], amounts, s.chars)) +
            RightCell(balances.text(rows.RowBalance[k])) + QStringLiteral("</tr>");
    }
    // The font, body and html elements closed here are not opened in this function; they have to
    // come from HtmlLetterhead, so the two must change together.
    html += QStringLiteral("</table></p></font></center></body></html>");
    return html;
}

QString StatementSubject(const Book& book, const StatementOf& s)
{
    // The parts are joined as business, account, then start "to" end, and HeaderText is applied to
    // the joined text as a whole.
    return HeaderText(book.Settings.BusinessName.text() + QStringLiteral(", ") + s.accountName + QStringLiteral(", ") +
                      s.startText + QStringLiteral(" to ") + s.endText);
}
