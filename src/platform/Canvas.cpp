/*
 * Implements the part of a drawing surface that does not depend on the device. Text is split at CR
 * LF and passes through printLine, which may break the page, draws at the current position and
 * moves it on by the measured width. Lines and boxes go to the device's virtual functions and
 * leave the position at their second point, while dots and pictures leave it alone. CurrentX and
 * CurrentY carry over between calls, so the order of calls decides where text lands.
 */
#include "platform/Canvas.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

} // namespace

void Canvas::printLine(const QString& line)
{
    // Returns before the page check, so a blank line at the foot of a page starts no new page; the
    // next line with text does.
    if (line.isEmpty())
        return;
    breakPageIfFull();
    drawText(CurrentX, CurrentY, line);
    CurrentX += measureText(line);
}

void Canvas::Print(const QString& text)
{
    PrintInline(text);
    CurrentX = 0;
    CurrentY += lineHeight();
}

void Canvas::PrintInline(const QString& text)
{
    if (!text.contains(LineBreak)) {
        printLine(text);
        return;
    }
    // With "a", CR LF, "b" at CurrentX 300, "a" is drawn at 300 and "b" at 0 one line lower. A
    // trailing CR LF gives an empty last part, which moves the position and draws nothing.
    const QStringList lines = text.split(LineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            CurrentX = 0;
            CurrentY += lineHeight();
        }
        printLine(lines[i]);
    }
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
    // A line that ends exactly at the edge still fits: with a height of 1000 and lines of 240, one
    // at 760 stays and one at 761 breaks. At the top of a page there is no break, or a line taller
    // than the page would leave an empty page behind.
    if (!AutoPageBreak || CurrentY <= 0 || CurrentY + lineHeight() <= ScaleHeight())
        return;
    // NewPage resets both coordinates, but the text must go on in its column.
    const double x = CurrentX;
    NewPage();
    CurrentX = x;
}

double Canvas::TextWidth(const QString& text) const
{
    if (!text.contains(LineBreak))
        return measureText(text);
    double widest = 0;
    for (const QString& line : text.split(LineBreak))
        widest = std::max(widest, measureText(line));
    return widest;
}

QString Canvas::MeasuringKey() const
{
    // An unnamed device gives no key, since fonts alone do not settle a width.
    const QString device = MeasuringDevice();
    if (device.isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3%4%5|%6")
        .arg(Font.Name)
        .arg(Font.Size, 0, 'g', 17)
        .arg(int(Font.Bold))
        .arg(int(Font.Italic))
        .arg(int(Font.Underline))
        .arg(device);
}

double Canvas::TextHeight(const QString& text) const
{
    return lineHeight() * double(text.count(LineBreak) + 1);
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

void Canvas::FilledBox(double x1, double y1, double x2, double y2, const QColor& outline, const QColor& fill)
{
    drawOutlinedBox(x1, y1, x2, y2, outline, fill);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::drawOutlinedBox(double x1, double y1, double x2, double y2, const QColor& outline, const QColor& fill)
{
    // The fill goes first because it would otherwise paint over the outline.
    drawBox(x1, y1, x2, y2, fill, true);
    drawBox(x1, y1, x2, y2, outline, false);
}

void Canvas::PaintPicture(const QImage& picture, double x, double y, double height)
{
    // Also keeps the division below from meeting a picture height of zero.
    if (picture.isNull() || height <= 0)
        return;
    // A picture of 400 by 200 pixels at height 1000 becomes 2000 wide.
    const double width = height * double(picture.width()) / double(picture.height());
    drawPicture(picture, x, y, width, height);
}

void Canvas::drawPicture(const QImage&, double, double, double, double) {}

void Canvas::Cls()
{
    clearSurface();
    CurrentX = 0;
    CurrentY = 0;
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
