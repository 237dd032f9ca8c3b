#include "core/SpreadsheetCells.h"

namespace {

constexpr QStringView SheetNbspEntity = u"&nbsp;";

// The text a reader of the page sees at the start of the markup: past its
// leading tags (<b>, <center>, ...), blanks and non-breaking spaces, which a
// spreadsheet may trim.
QStringView SheetShownStart(QStringView content)
{
    qsizetype i = 0;
    while (i < content.size()) {
        const QChar c = content.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype end = content.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                break;
            i = end + 1;
        } else if (c == QLatin1Char(' ') || c == QChar(0xA0)) {
            ++i;
        } else if (content.mid(i).startsWith(SheetNbspEntity)) {
            i += SheetNbspEntity.size();
        } else {
            break;
        }
    }
    return content.mid(i);
}

// The characters a written amount holds besides its digits.
bool SheetAmountMark(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case 0xA0:   // no-break space
    case 0x202F: // narrow no-break space
    case 0x2009: // thin space
    case ',':
    case '.':
    case '\'':
    case '(':
    case ')':
    case '+':
    case '-':
        return true;
    default:
        return false;
    }
}

// The significant digits of a text that reads as a number, 0 for text that
// does not. With `markup`, tags are passed over and an entity counts as a blank.
qsizetype SheetNumberDigits(QStringView text, bool markup)
{
    qsizetype index = 0, first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (markup && (c == QLatin1Char('<') || c == QLatin1Char('&'))) {
            const qsizetype end = text.indexOf(c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';'), i);
            if (end < 0)
                return 0;
            i = end;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (c != QLatin1Char('0')) {
                if (first < 0)
                    first = index;
                last = index;
            }
            ++index;
        } else if (!SheetAmountMark(c)) {
            return 0;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

constexpr qsizetype SheetNumberDigitsKept = 15;

// Whether the cell or line of markup would not stay as typed.
bool SheetAltersMarkup(QStringView content)
{
    return ReadAsFormula(SheetShownStart(content)) || SheetNumberDigits(content, true) > SheetNumberDigitsKept;
}

} // namespace

bool ReadAsFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

bool ReadAsInexactNumber(QStringView text)
{
    return SheetNumberDigits(text, false) > SheetNumberDigitsKept;
}

void AppendHtmlCell(QString& page, QStringView attributes, QStringView content)
{
    page += QStringView(u"<td");
    if (SheetAltersMarkup(content)) {
        static const QString mark = QStringLiteral("mso-number-format:\\@;");
        const qsizetype style = attributes.indexOf(QStringView(u"style=\""), 0, Qt::CaseInsensitive);
        if (style >= 0) {
            page += attributes.left(style + 7);
            page += mark;
            page += attributes.mid(style + 7);
        } else {
            page += attributes;
            page += QStringView(u" style=\"");
            page += mark;
            page += QLatin1Char('"');
        }
        page += QStringView(u" sdnum=\"1033;0;@\"");
    } else {
        page += attributes;
    }
    page += QLatin1Char('>');
    page += content;
    page += QStringView(u"</td>");
}

QString HtmlCell(QStringView attributes, QStringView content)
{
    QString cell;
    AppendHtmlCell(cell, attributes, content);
    return cell;
}

QString HtmlTextLine(QStringView content, QStringView align, QStringView lineEnd)
{
    if (!SheetAltersMarkup(content)) {
        QString line = content.toString();
        line += lineEnd;
        return line;
    }
    // The table takes the font of the text around it (a page without a
    // document type would reset it) and ends the line itself.
    QString line = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                  "style=\"border:none; font:inherit\"><tr>");
    QString attributes = QStringLiteral(" align=\"");
    attributes += align;
    attributes += QLatin1Char('"');
    AppendHtmlCell(line, attributes, content);
    return line + QStringLiteral("</tr></table>");
}
