#pragma once
// The canvas of one print job on a QPrinter. It measures text on the
// printer itself but keeps every page's drawing until EndDoc, and only then
// paints the whole document on the printer, so that a job that fails or is
// dropped halfway sends nothing. A PDF printer's file is written under a
// temporary name beside its target, which claims the target's name from the
// job's start (platform/PdfNameClaim.h), and renamed when complete.

#include "platform/Canvas.h"
#include "platform/PainterCanvas.h"
#include "platform/PdfNameClaim.h"

#include <QPrinter>

#include <memory>
#include <vector>

class PrintJobCanvas : public Canvas {
public:
    // pdfName: the claimed name of the file a PDF job ends in, the printer
    // writing into its partial file (none for a printer job; the printer's
    // output file is then left as it is).
    PrintJobCanvas(std::unique_ptr<QPrinter> printer, std::unique_ptr<PdfNameClaim> pdfName);
    // A PDF job that did not end gives its name back.
    ~PrintJobCanvas() override;

    bool EndDoc() override;
    QString WrittenFile() const override;
    QString MeasuringDevice() const override;

    // The page a printer set up this way gives, in twips.
    static CanvasPage PageOf(const QPrinter& printer);

protected:
    void drawText(double x, double y, const QString& text) override;
    double measureText(const QString& text) const override;
    double lineHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled) override;
    void drawPixel(double x, double y, const QColor& colour) override;
    bool startPage() override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;

private:
    enum class OpKind { Text, Line, Box, FilledBox, Pixel, Picture };
    struct DrawOp {
        OpKind kind;
        double x1, y1, x2, y2;
        QString text;
        CanvasFont font;
        QColor colour;
        QImage picture = {};
    };
    bool paintDocument();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PdfNameClaim> m_pdfName;
    std::vector<std::vector<DrawOp>> m_pages;
    bool m_ended = false;
    bool m_written = false;
    mutable DeviceFonts m_fonts;
};
