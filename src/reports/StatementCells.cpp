/*
 * Gives statement amounts one form for text and for sheet cells, and builds the table rows of the
 * HTML pages; the number characters are read from the current system locale on each call.
 */
#include "reports/StatementCells.h"

#include "core/AmountFormat.h"
#include "platform/SystemLocale.h"
#include "reports/DocumentText.h"

QString StatementAmountText(Currency amount, int places)
{
    AmountStyle style;
    style.places = places;
    style.leadingZero = false;
    style.parentheses = true;
    return FormatAmount(amount, style, LocaleNumberChars(SystemLocale::current()));
}

SheetAmountForm StatementSheetAmountForm(int places)
{
    // Must repeat the style set in StatementAmountText, or sheet and text would differ.
    return {places, false, true, LocaleNumberChars(SystemLocale::current())};
}

QString StatementTableRow(const QString& cellA, const QString& cellB, const QString& cellC, const QString& cellD)
{
    QString row = QStringLiteral("<tr>");
    AppendHtmlCell(row, u" style=\"border:none\" align=\"left\"", cellA);
    for (const QString* cell : {&cellB, &cellC, &cellD})
        AppendHtmlCell(row, u" width=\"10%\" style=\"border:none\" align=\"right\"", *cell);
    return row + QStringLiteral("</tr>");
}
