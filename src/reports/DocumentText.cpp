/*
 * Combines a few core cleaning steps into one function per kind of cell. The order of the steps
 * matters: one line first, then the apostrophe mark, then the quoting or escaping of the target
 * format.
 */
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

} // namespace

QString OneLineText(const QString& text)
{
    QString clean = OnOneLine(text);
    clean.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return clean;
}

QString SpreadsheetText(const QString& text)
{
    return MarkedAsText(text);
}

QString SpreadsheetAmount(const QString& text)
{
    return ReadAsInexactNumber(text) ? QLatin1Char('\'') + text : text;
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
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvTextCell(const QString& text)
{
    // Marking first puts the apostrophe inside the quotes: =A1,B1 becomes "'=A1,B1".
    return CsvNumberCell(SpreadsheetText(text));
}

QString RtfCellText(const QString& text)
{
    return RtfEscape(MarkedAsText(OneLineText(text)));
}
