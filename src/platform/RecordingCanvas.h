#pragma once
// A canvas that draws nothing and records what was drawn where, in what
// font, for tests to read. Its text measures are fixed and independent of
// the fonts installed: each character is 10 twips wide per point of font
// size (11 when bold), and a line is 24 twips high per point.

#include "platform/Canvas.h"

#include <QList>

struct RecordedText {
    int page = 1;
    double x = 0;
    double y = 0;
    QString text;
    CanvasFont font;
    QColor colour;
};

struct RecordedLine {
    int page = 1;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    QColor colour;
};

// A box: the line from one corner to the other, outlined or filled. A box
// outlined in one colour and filled in another has colour the outline and
// fill the fill; a plain filled box has its colour in both.
struct RecordedBox : RecordedLine {
    bool filled = false;
    QColor fill;
};

// A picture painted in a rectangle (twips).
struct RecordedPicture {
    int page = 1;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QSize size; // the picture's own size in pixels
};

struct RecordedPixel {
    int page = 1;
    double x = 0;
    double y = 0;
    QColor colour;
};

struct CanvasRecording {
    QList<RecordedText> texts;
    QList<RecordedLine> lines;
    QList<RecordedBox> boxes;
    QList<RecordedPixel> pixels;
    QList<RecordedPicture> pictures;
    // How many times the surface was cleared (Cls).
    int clears = 0;
    int pages = 1;
    bool ended = false;

    // The texts in the order they were printed.
    QStringList textsInOrder() const;
};

// The page a recording canvas pretends to be by default: A4 with a 283-twip
// unprintable edge.
constexpr CanvasPage RecordedA4Page{11906, 16838, 11340, 16272};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(const CanvasPage& page = RecordedA4Page);

    const CanvasRecording& recording() const { return m_recording; }

    bool EndDoc() override;

    // The fixed measures.
    static double FixedTextWidth(const QString& text, const CanvasFont& font);
    static double FixedLineHeight(const CanvasFont& font);

protected:
    void drawText(double x, double y, const QString& text) override;
    double measureText(const QString& text) const override;
    double lineHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled) override;
    void drawPixel(double x, double y, const QColor& colour) override;
    bool startPage() override;
    void drawOutlinedBox(double x1, double y1, double x2, double y2, const QColor& outline,
                         const QColor& fill) override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void clearSurface() override;

    CanvasRecording m_recording;

private:
};
