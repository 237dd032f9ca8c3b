/*
 * Turns each drawing call into a record stamped with the current page and appends it to the list
 * for its kind. Order is kept within a kind, but not between, say, a line and a text. The page
 * count doubles as the current page number, as it starts at 1 and rises with each new page.
 */
#include "platform/RecordingCanvas.h"

#include <QStringList>

QStringList CanvasRecording::textsInOrder() const
{
    QStringList all;
    for (const RecordedText& t : texts)
        all << t.text;
    return all;
}

RecordingCanvas::RecordingCanvas(const CanvasPage& page) : Canvas(page) {}

bool RecordingCanvas::EndDoc()
{
    m_recording.ended = true;
    return true;
}

// Five characters at size 10 measure 5 * 10 * 10 = 500 twips, or 550 in bold.
double RecordingCanvas::FixedTextWidth(const QString& text, const CanvasFont& font)
{
    return double(text.size()) * font.Size * (font.Bold ? 11.0 : 10.0);
}

double RecordingCanvas::FixedLineHeight(const CanvasFont& font)
{
    return font.Size * 24.0;
}

void RecordingCanvas::drawText(double x, double y, const QString& text)
{
    m_recording.texts.append({m_recording.pages, x, y, text, Font, ForeColor});
}

double RecordingCanvas::measureText(const QString& text) const
{
    return FixedTextWidth(text, Font);
}

double RecordingCanvas::lineHeight() const
{
    return FixedLineHeight(Font);
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, const QColor& colour)
{
    m_recording.lines.append({m_recording.pages, x1, y1, x2, y2, colour});
}

void RecordingCanvas::drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    // An outlined box gets an invalid colour as its fill, which tells it from a filled one.
    m_recording.boxes.append({{m_recording.pages, x1, y1, x2, y2, colour}, filled, filled ? colour : QColor()});
}

void RecordingCanvas::drawOutlinedBox(double x1, double y1, double x2, double y2, const QColor& outline,
                                      const QColor& fill)
{
    m_recording.boxes.append({{m_recording.pages, x1, y1, x2, y2, outline}, true, fill});
}

void RecordingCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height)
{
    // Keeps the picture's pixel size but not its image, and the rectangle as width and height, not
    // as a second corner.
    m_recording.pictures.append({m_recording.pages, x, y, width, height, picture.size()});
}

void RecordingCanvas::clearSurface()
{
    // Only counts the clearing; what was recorded before it stays in the lists.
    ++m_recording.clears;
}

void RecordingCanvas::drawPixel(double x, double y, const QColor& colour)
{
    m_recording.pixels.append({m_recording.pages, x, y, colour});
}

bool RecordingCanvas::startPage()
{
    ++m_recording.pages;
    return true;
}
