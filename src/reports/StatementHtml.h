#pragma once
// The HTML frame of the statements' pages (the ".htm" export and the body
// of their e-mail drafts): a centred bold head with the business name and
// the title, then one borderless table 800 pixels wide. Book text goes in
// through HtmlAsciiEscape, so the page is plain ASCII and shows as typed in
// any character set; a head line a spreadsheet would evaluate is marked as
// text (HtmlTextLine).

#include <QString>

// The page's start: the head paragraph, aligned by `alignWord` ("Center",
// "center"), holding the business name and the title, both escaped, and
// the opening of the table.
QString HtmlStatementHead(const QString& alignWord, const QString& businessName, const QString& title);

// The end of the table and of the page.
QString HtmlStatementTail();

// Text in bold.
inline QString HtmlBold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}
