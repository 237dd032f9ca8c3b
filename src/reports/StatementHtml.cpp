/*
 * Builds the opening and closing markup of a statement page. The head leaves the table, body and
 * html elements open, so the caller adds complete table rows and then the tail, which closes them
 * in reverse order.
 */
#include "reports/StatementHtml.h"

#include "core/MarkupEscapes.h"
#include "core/SpreadsheetCells.h"

QString HtmlStatementHead(const QString& alignWord, const QString& businessName, const QString& title)
{
    return QStringLiteral("<html><body><br><br><p align=\"") + alignWord +
        QStringLiteral("\" Style=\"font-family:Arial; font-size:12pt; Width:800px;\"><b>") +
        HtmlTextLine(HtmlAsciiEscape(businessName), alignWord) + QStringLiteral("<br>") +
        HtmlTextLine(HtmlAsciiEscape(title), alignWord, u"") + QStringLiteral("</b></p><table cellspacing=\"0\" cellpadding=\"0\" "
                       "Style=\"font-size:12pt; border:none; Width:800px;\">");
}

QString HtmlStatementTail()
{
    return QStringLiteral("</table></body></html>");
}
