#pragma once
// A drawing surface in the classic Windows model: positions in twips (1440
// to the inch) from the top-left of the printable area, a current position
// CurrentX / CurrentY that printing text moves on, a current font, lines
// and boxes. Printers, windows and the test recorder implement the device
// side; the printing code only ever talks to a Canvas.

#include <QColor>
#include <QImage>
#include <QString>

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPoint = 20.0;

// The current font of a canvas, as the printing code sets it.
struct CanvasFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Charset = 0; // kept for the book's font setting; Qt picks glyphs by character

    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// The size of a page and of its printable area, in twips.
struct CanvasPage {
    double width = 0;
    double height = 0;
    double scaleWidth = 0;
    double scaleHeight = 0;
};

class Canvas {
public:
    explicit Canvas(const CanvasPage& page) : m_page(page) {}
    virtual ~Canvas() = default;

    // The current position, in twips.
    double CurrentX = 0;
    double CurrentY = 0;
    // The font the next text is printed and measured in, and its colour.
    CanvasFont Font;
    QColor ForeColor = Qt::black;
    // The colour Cls clears a window's picture to.
    QColor BackColor = Qt::white;

    // A printer breaks pages itself: with this on, a text that would reach
    // below the printable area starts a new page first and is printed at its
    // top (at the same CurrentX). Printer jobs turn it on; pictures keep it off.
    bool AutoPageBreak = false;

    // Prints the text with its top-left at the current position, then moves
    // to the start of the next line (CurrentX 0, CurrentY one line lower).
    // Print() alone only moves down one line. A CR LF inside the text ends
    // a line too.
    void Print(const QString& text = QString());
    // Prints the text at the current position and stays on the line, just
    // after the text (the lines before a CR LF in it end as with Print).
    void PrintInline(const QString& text);
    // Prints a number as the system writes a plain number ("110.5", "-3"),
    // with a blank in the place of a positive number's sign and one blank
    // after it, and stays on the line.
    void PrintNumber(const QString& plainNumber);
    static QString NumberPrintText(const QString& plainNumber);

    // The width of the text (its widest CR LF line) and its height (a line of
    // the current font per CR LF line; TextHeight() is one line), in twips.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QString()) const;

    // A line from (x1, y1) to (x2, y2); the current position moves to its end.
    void Line(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black);
    // A box with corners (x1, y1) and (x2, y2), outlined or filled; the
    // current position moves to the second corner.
    void Box(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black, bool filled = false);
    // A box outlined in one colour and filled in another.
    // (Not an overload of Box: a Qt::GlobalColor would pick the bool one.)
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& outline, const QColor& fill);
    // One dot at (x, y).
    void SetPixel(double x, double y, const QColor& colour);
    // The picture with its top-left at (x, y), scaled to the height (twips)
    // with its width in proportion. An empty picture or height draws nothing.
    void PaintPicture(const QImage& picture, double x, double y, double height);
    // Clears the surface to BackColor (a window's picture; printers and
    // pages have nothing to clear) and moves to the top-left.
    void Cls();

    // The printable area and the whole page, in twips.
    double ScaleWidth() const { return m_page.scaleWidth; }
    double ScaleHeight() const { return m_page.scaleHeight; }
    double Width() const { return m_page.width; }
    double Height() const { return m_page.height; }
    const CanvasPage& page() const { return m_page; }
    // A window's surface follows the window's size.
    void SetPage(const CanvasPage& page) { m_page = page; }

    // Starts a new page at the top-left; false when the device failed.
    bool NewPage();
    // The number of the page being drawn: 1 on the first page of a document.
    int Page() const { return m_pageNumber; }
    // Ends the document: a printer sends it. False when the device failed,
    // in which case nothing of the document was sent.
    virtual bool EndDoc() = 0;
    // The file an ended document was written to instead of a printer ("" for none).
    virtual QString WrittenFile() const { return {}; }

    // What a text's width on this surface depends on besides the font: the
    // same key for two surfaces means the same widths. "" for a surface that
    // cannot say, whose widths are then never taken for another's.
    virtual QString MeasuringDevice() const { return {}; }
    // The font and the device together: the key under which a width measured
    // here may be remembered ("" when the surface cannot say).
    QString MeasuringKey() const;

protected:
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual double measureText(const QString& text) const = 0;
    virtual double lineHeight() const = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, const QColor& colour) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled) = 0;
    virtual void drawPixel(double x, double y, const QColor& colour) = 0;
    virtual bool startPage() = 0;
    // A box outlined and filled: by default the fill, then the outline.
    virtual void drawOutlinedBox(double x1, double y1, double x2, double y2, const QColor& outline,
                                 const QColor& fill);
    // The picture in the rectangle (twips); surfaces without pictures draw nothing.
    virtual void drawPicture(const QImage& picture, double x, double y, double width, double height);
    // Clears the whole surface; surfaces without a background do nothing.
    virtual void clearSurface() {}

private:
    // Starts a new page when a line of text at CurrentY would not fit.
    void breakPageIfFull();
    // Prints one line of text (no CR LF) and stays after it.
    void printLine(const QString& line);

    CanvasPage m_page;
    int m_pageNumber = 1;
};
