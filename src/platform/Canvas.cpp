#include "platform/Canvas.h"

void Canvas::Print(const QString& text)
{
    if (!text.isEmpty()) {
        breakPageIfFull();
        drawText(CurrentX, CurrentY, text);
    }
    CurrentX = 0;
    CurrentY += lineHeight();
}

void Canvas::PrintInline(const QString& text)
{
    if (text.isEmpty())
        return;
    breakPageIfFull();
    drawText(CurrentX, CurrentY, text);
    CurrentX += measureText(text);
}

QString Canvas::NumberPrintText(const QString& plainNumber)
{
    const bool negative = plainNumber.startsWith(QLatin1Char('-'));
    return (negative ? QString() : QStringLiteral(" ")) + plainNumber + QLatin1Char(' ');
}

void Canvas::PrintNumber(const QString& plainNumber)
{
    PrintInline(NumberPrintText(plainNumber));
}

void Canvas::breakPageIfFull()
{
    if (!AutoPageBreak || CurrentY <= 0 || CurrentY + lineHeight() <= ScaleHeight())
        return;
    const double x = CurrentX;
    NewPage();
    CurrentX = x;
}

double Canvas::TextWidth(const QString& text) const
{
    return measureText(text);
}

double Canvas::TextHeight() const
{
    return lineHeight();
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    drawLine(x1, y1, x2, y2, colour);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    drawBox(x1, y1, x2, y2, colour, filled);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::SetPixel(double x, double y, const QColor& colour)
{
    drawPixel(x, y, colour);
}

bool Canvas::NewPage()
{
    CurrentX = 0;
    CurrentY = 0;
    ++m_pageNumber;
    return startPage();
}
