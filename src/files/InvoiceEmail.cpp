/*
 * Renders the content from BuildInvoice as an HTML page and a subject line, and passes both to the
 * draft writer. The page is assembled front to back in one string: letterhead, client address,
 * date and reference, title, rule, then a table of lines with the total. Some tags are opened in
 * one piece and closed in a later one, so the pieces depend on their order. Subject and page each
 * build the invoice anew from the same journal lines.
 */
#include "files/InvoiceEmail.h"

#include "shell/EmailDraft.h"
#include "core/Lookups.h"
#include "core/MarkupEscapes.h"
#include "core/SpreadsheetCells.h"
#include "files/InvoiceContent.h"
#include "platform/Pointer.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

namespace {

// Also closes the bold and centre tags that InvoiceHtml opens for the reference and the title, so
// it has to follow both.
const QString Rule = QStringLiteral("<br>") + QString(94, QLatin1Char('_')) + QStringLiteral("</center></b>");

QString escapedLines(const QStringList& pieces, QStringView align = u"left")
{
    QString html;
    // Each piece is escaped before it is wrapped; escaping afterwards would turn the line's own
    // markup into visible text.
    for (const QString& piece : pieces)
        html += HtmlTextLine(HtmlEscape(piece), align);
    return html;
}

} // namespace

QString HtmlLetterhead(const AccountFileSettings& settings)
{
    // The html, body and font tags stay open: the caller adds its content after the letterhead and
    // closes them at the end of its page.
    return QStringLiteral("<html><body><br><br><font size=\"2\" face=\"") + HtmlEscape(settings.AppFontName)
        + QStringLiteral("\"><p align=\"right\">")
        + HtmlTextLine(QString(QStringLiteral("<b>") + HtmlEscape(settings.BusinessName) + QStringLiteral("</b>")), u"right")
        + escapedLines(AddressLines(settings.BusinessAddress), u"right")
        + QStringLiteral("</p><br><br>");
}

QString InvoiceHtml(const Book& book, std::int32_t first, std::int32_t last, const SystemLocale& locale)
{
    const InvoiceContent invoice = BuildInvoice(book, first, last, locale);
    QString html = HtmlLetterhead(book.Settings);
    html += QStringLiteral("<p>") + escapedLines(invoice.clientAddress);
    html += QStringLiteral("<br><br>") + HtmlEscape(LoadResString(StringId::DateOfIssueLabel)) + QLatin1Char(' ')
        + HtmlEscape(invoice.dateText) + QStringLiteral("<br><br>");
    // The bold opened here runs on through the title and ends only with Rule. The entry number is
    // held with padding, which is trimmed for the page.
    html += QStringLiteral("<b>") + HtmlEscape(LoadResString(StringId::ReferenceNoLabel)) + QLatin1Char(' ')
        + HtmlEscape(invoice.entryNumber.trimmed()) + QStringLiteral("<br><br>");
    html += QStringLiteral("<center>") + HtmlTextLine(HtmlEscape(invoice.title()), u"center", u"");
    html += Rule;
    html += QStringLiteral("<table style=\"border:none; Width:780px;\">");
    // An empty first row sets the column widths: 10% for the folio, 20% for the amount, and the
    // rest for the account name.
    html += QStringLiteral("<tr><td width=\"10%\" style=\"border:none\" align=\"left\"></td>"
                           "<td style=\"border:none\" align=\"left\"></td>"
                           "<td align=\"right\" width=\"20%\" style=\"border:none\"></td></tr>");
    for (const InvoiceLine& line : invoice.lines) {
        html += QStringLiteral("<tr>");
        AppendHtmlCell(html, u"", HtmlEscape(line.folioText));
        AppendHtmlCell(html, u"", HtmlEscape(line.accountName));
        AppendHtmlCell(html, u" align=\"right\"", HtmlEscape(line.amountText));
        html += QStringLiteral("</tr>");
    }
    // Two empty cells push the total into the amount column.
    html += QStringLiteral("<tr><td></td><td></td>");
    AppendHtmlCell(html, u" align=\"right\"",
                   QString(QStringLiteral("<br><b>") + HtmlEscape(LoadResString(StringId::Total)) + QStringLiteral(" -  ")
                           + HtmlEscape(invoice.totalText) + QStringLiteral("</b>")));
    html += QStringLiteral("</tr></table></p></font></html></body>");
    return html;
}

QString InvoiceSubject(const Book& book, std::int32_t first, std::int32_t last)
{
    const InvoiceContent invoice = BuildInvoice(book, first, last, SystemLocale::current());
    // HeaderText gets the whole joined subject, so the book's text and the fixed punctuation pass
    // through it together.
    return HeaderText(book.Settings.BusinessName.text() + QStringLiteral(", ") + invoice.clientName
                      + QStringLiteral(" (") + invoice.entryNumber.trimmed() + QLatin1Char(')'));
}

QString EmailInvoice(const Book& book, std::int32_t first, std::int32_t last, const QString& producedBy)
{
    QString draft;
    try {
        // Subject and page are built inside the callback, so an overflow thrown by BuildInvoice
        // there leaves draft unassigned and the result is "".
        draft = WriteEmailDraft(
            QStringLiteral("Invoice"),
            [&] {
                return DraftText{InvoiceSubject(book, first, last), InvoiceHtml(book, first, last, SystemLocale::current())};
            },
            producedBy);
    } catch (const CurrencyOverflow&) {
        // A total out of range builds no page: no draft, as for any failed build.
    }
    // Stands after the try block so that the pointer is also reset when the overflow was caught.
    SetScreenPointer(PointerShape::Default);
    return draft;
}
