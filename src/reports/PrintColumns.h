#pragma once
// The columns of the drawn documents (windows and paper): a text clipped
// to its column, ended by an ellipsis, and amount columns as wide as their
// largest figure, so that no name runs into an amount and no two amounts
// touch, whatever the book holds.

#include <QString>
#include <QStringList>

#include <functional>

class Canvas;

// The text as it fits in `width` by the given measure of a text's width:
// whole when it fits, else cut and ended by "..." (nothing when not even
// that fits). Line breaks and TABs show as blanks.
QString ClipToMeasure(const QString& text, double width, const std::function<double(const QString&)>& measure);

// The text as it fits in `width` twips in the canvas's current font: whole
// when it fits, else cut and ended by "..." (nothing when not even that fits).
// Line breaks and TABs show as blanks.
QString ClipToWidth(const Canvas& canvas, const QString& text, double width);

// The width an amount column needs in the canvas's current font: the widest
// of the texts plus a gap of `gap` twips before it, and never less than
// `least`.
double AmountColumnWidth(const Canvas& canvas, const QStringList& amounts, double gap, double least);
