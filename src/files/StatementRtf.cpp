/*
 * Builds the head, end and padded columns of an RTF statement as strings for a caller to join. The
 * end closes the one brace that the head leaves open.
 */
#include "files/StatementRtf.h"

#include "core/MarkupEscapes.h"

const QString RtfLineEnd = QStringLiteral("\\par\r\n");

QString RtfStatementHead(const QString& generatorGroup, const QString& businessName, const QString& title)
{
    static const QString header = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n");
    return header + generatorGroup + RtfEscape(businessName) + RtfLineEnd + RtfLineEnd + RtfEscape(title) + RtfLineEnd +
        QStringLiteral("\\fs24") + RtfLineEnd;
}

QString RtfStatementEnd()
{
    return QStringLiteral("}");
}

QString RtfNameColumn(const QString& name, int width)
{
    // Padding comes before escaping, since an escaped character takes several places in the string
    // but one on the page.
    return RtfEscape(name.left(width).leftJustified(width, QLatin1Char(' ')));
}

QString RtfAmountColumn(const QString& amount, int width)
{
    // An amount longer than the width is kept whole, unlike a name, as a cut figure would be
    // wrong.
    return RtfEscape(amount.rightJustified(width, QLatin1Char(' ')));
}
