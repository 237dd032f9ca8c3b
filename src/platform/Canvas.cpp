#include "platform/Canvas.h"

void Canvas::Print(const QString& text)
{
    if (!text.isEmpty())
        drawText(CurrentX, CurrentY, text);
    CurrentX = 0;
    CurrentY += lineHeight();
}

void Canvas::PrintInline(const QString& text)
{
    if (text.isEmpty())
        return;
    drawText(CurrentX, CurrentY, text);
    CurrentX += measureText(text);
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
    return startPage();
}
