/*
 * Fits texts and amount columns to widths measured by the caller or by a canvas, changing neither.
 */
#include "reports/PrintColumns.h"

#include "core/MarkupEscapes.h"
#include "platform/Canvas.h"

#include <algorithm>

QString ClipToWidth(const Canvas& canvas, const QString& text, double width)
{
    return ClipToMeasure(text, width, [&canvas](const QString& piece) { return canvas.TextWidth(piece); });
}

QString ClipToMeasure(const QString& text, double width, const std::function<double(const QString&)>& measure)
{
    QString shown = OnOneLine(text);
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (measure(shown) <= width)
        return shown;
    static const QString more = QStringLiteral("...");
    // The longest start that fits with the ellipsis, found by halving.
    qsizetype fits = 0, tooLong = shown.size();
    // `fits` characters plus the ellipsis fit, or `fits` is still 0; `tooLong` characters do not.
    // At 10 units a character and a width of 75, "Stationery" narrows from 0..10 to 4..5 and gives
    // "Stat...".
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (measure(shown.left(middle) + more) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    // Cutting behind a high surrogate would leave half a character, so the cut moves back by one.
    if (fits > 0 && shown.at(fits - 1).isHighSurrogate())
        --fits;
    // Zero characters were never measured in the search, so the ellipsis is checked alone.
    if (fits == 0 && measure(more) > width)
        return {};
    return shown.left(fits) + more;
}

double AmountColumnWidth(const Canvas& canvas, const QStringList& amounts, double gap, double least)
{
    double widest = 0;
    for (const QString& amount : amounts)
        widest = std::max(widest, canvas.TextWidth(amount));
    return std::max(least, widest + gap);
}
