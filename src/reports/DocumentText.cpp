#include "reports/DocumentText.h"

#include "core/MarkupEscapes.h"

namespace {

bool NeedsCsvQuotes(QStringView text)
{
    for (const QChar c : text)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return false;
}

// The text a reader of the page sees at the start of the cell: the content
// past its leading tags (<b>, <center>, ...), blanks and non-breaking spaces,
// which a spreadsheet may trim.
QStringView ShownStart(QStringView content)
{
    static constexpr QStringView nbsp = u"&nbsp;";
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
        } else if (content.mid(i).startsWith(nbsp)) {
            i += nbsp.size();
        } else {
            break;
        }
    }
    return content.mid(i);
}

} // namespace

QString OneLineText(const QString& text)
{
    QString clean = OnOneLine(text);
    clean.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return clean;
}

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

QString SpreadsheetText(const QString& text)
{
    return ReadAsFormula(text) ? QLatin1Char('\'') + text : text;
}

QString TabTextCell(const QString& text)
{
    return SpreadsheetText(OneLineText(text));
}

QString CsvNumberCell(const QString& text)
{
    if (!NeedsCsvQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvTextCell(const QString& text)
{
    return CsvNumberCell(SpreadsheetText(text));
}

QString RtfCellText(const QString& text)
{
    return RtfEscape(OneLineText(text));
}

void AppendHtmlCell(QString& page, QStringView attributes, QStringView content)
{
    page += QStringView(u"<td");
    if (ReadAsFormula(ShownStart(content))) {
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
