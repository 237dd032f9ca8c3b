/*
 * Builds the pieces of a statement's RTF document. The head opens a group that the end closes, and
 * the column functions pad by character count, which lines up only in a fixed-width font.
 */
#include "reports/StatementRtf.h"

#include "core/MarkupEscapes.h"
#include "reports/DocumentText.h"

const QString RtfLineEnd = QStringLiteral("\\par\r\n");

QString RtfStatementHead(const QString& generatorGroup, const QString& businessName, const QString& title)
{
    static const QString header = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n");
    return header + generatorGroup + RtfCellText(businessName) + RtfLineEnd + RtfLineEnd + RtfCellText(title) + RtfLineEnd +
        QStringLiteral("\\fs24") + RtfLineEnd;
}

QString RtfStatementEnd()
{
    return QStringLiteral("}");
}

QString RtfNameColumn(const QString& name, int width)
{
    // Cut and padded before escaping, because an escape takes several characters but shows as one.
    return RtfEscape(MarkedAsText(OneLineText(name)).left(width).leftJustified(width, QLatin1Char(' ')));
}

QString RtfAmountColumn(const QString& amount, int width)
{
    // With a width of 12, an 11-character amount gets one blank in front, and a 12-character one
    // also gets one and takes 13.
    if (amount.size() >= width)
        return QLatin1Char(' ') + RtfEscape(amount);
    return RtfEscape(amount.rightJustified(width, QLatin1Char(' ')));
}
