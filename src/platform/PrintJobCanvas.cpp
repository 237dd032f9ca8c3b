/*
 * Stores each drawing call as an operation on the last page of a list, and replays the pages in
 * order through a painter when the job ends. Coordinates are in twips. Text is measured while the
 * job is still being built, against the same printer object that later receives the painting. The
 * ended flag allows one replay per job, and a PDF job counts as written once its file has also
 * taken its final name.
 */
#include "platform/PrintJobCanvas.h"

#include "platform/PainterCanvas.h"
#include "platform/PrinterDriver.h"

#include <QPainter>


// The base class reads the page from the printer before the pointer is moved into the member,
// since bases are initialised first. The page list starts with one empty page, so the draw methods
// can use its back without a check.
PrintJobCanvas::PrintJobCanvas(std::unique_ptr<QPrinter> printer, std::unique_ptr<PdfNameClaim> pdfName)
    : Canvas(PageOf(*printer)), m_printer(std::move(printer)), m_pdfName(std::move(pdfName)), m_pages(1)
{
}

// A PDF document that was never written gives its name back as its claim goes.
PrintJobCanvas::~PrintJobCanvas() = default;

// A twip is a twentieth of a point, so a sheet 595 points wide becomes 11900 twips.
CanvasPage PrintJobCanvas::PageOf(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = layout.paintRectPoints();
    return {full.width() * TwipsPerPoint, full.height() * TwipsPerPoint, paint.width() * TwipsPerPoint,
            paint.height() * TwipsPerPoint};
}

bool PrintJobCanvas::EndDoc()
{
    if (m_ended)
        return false;
    // Set before painting, so a job that fails cannot be ended a second time and painted again.
    m_ended = true;
    if (!m_pdfName)
        return paintDocument();
    // The file takes its final name only after the painting succeeded; if either step fails, the
    // claim is given up and the last PDF path keeps its old value.
    if (!paintDocument() || !m_pdfName->place()) {
        m_pdfName->giveUp();
        return false;
    }
    LastPdfFilePath() = m_pdfName->target();
    m_written = true;
    return true;
}

QString PrintJobCanvas::WrittenFile() const
{
    // The flag is set only where a claim exists, so the pointer is not null when it is used here.
    return m_written ? m_pdfName->target() : QString();
}

bool PrintJobCanvas::paintDocument()
{
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return false;
    PainterCanvas target(painter, *m_printer, page());
    bool ok = true;
    for (std::size_t p = 0; p < m_pages.size() && ok; ++p) {
        // Painting begins on the first page, so a new page is asked for only from the second on; a
        // page without operations still comes out, blank.
        if (p > 0)
            ok = m_printer->newPage();
        for (const DrawOp& op : m_pages[p]) {
            if (!ok)
                break;
            target.ForeColor = op.colour;
            switch (op.kind) {
            case OpKind::Text:
                target.Font = op.font;
                target.CurrentX = op.x1;
                target.CurrentY = op.y1;
                target.PrintInline(op.text);
                break;
            case OpKind::Line: target.Line(op.x1, op.y1, op.x2, op.y2, op.colour); break;
            case OpKind::Box: target.Box(op.x1, op.y1, op.x2, op.y2, op.colour, false); break;
            case OpKind::FilledBox: target.Box(op.x1, op.y1, op.x2, op.y2, op.colour, true); break;
            case OpKind::Pixel: target.SetPixel(op.x1, op.y1, op.colour); break;
            // The operation holds two corners, so the height is worked out again: y1 200 and y2
            // 600 give 400.
            case OpKind::Picture: target.PaintPicture(op.picture, op.x1, op.y1, op.y2 - op.y1); break;
            }
        }
    }
    // The painter is ended even after a failed page, and a failure to end it fails the job too.
    return painter.end() && ok;
}

void PrintJobCanvas::drawText(double x, double y, const QString& text)
{
    // Font and colour are copied now, because the caller may change them before the replay.
    m_pages.back().push_back({OpKind::Text, x, y, 0, 0, text, Font, ForeColor});
}

double PrintJobCanvas::measureText(const QString& text) const
{
    return TextWidthOnDevice(text, Font, *m_printer, m_fonts);
}

QString PrintJobCanvas::MeasuringDevice() const
{
    return MeasuringKeyOfDevice(*m_printer);
}

double PrintJobCanvas::lineHeight() const
{
    return LineHeightOnDevice(Font, *m_printer, m_fonts);
}

void PrintJobCanvas::drawLine(double x1, double y1, double x2, double y2, const QColor& colour)
{
    m_pages.back().push_back({OpKind::Line, x1, y1, x2, y2, {}, {}, colour});
}

void PrintJobCanvas::drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    m_pages.back().push_back({filled ? OpKind::FilledBox : OpKind::Box, x1, y1, x2, y2, {}, {}, colour});
}

void PrintJobCanvas::drawPixel(double x, double y, const QColor& colour)
{
    m_pages.back().push_back({OpKind::Pixel, x, y, 0, 0, {}, {}, colour});
}

bool PrintJobCanvas::startPage()
{
    if (m_ended)
        return false;
    m_pages.emplace_back();
    return true;
}

void PrintJobCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height)
{
    m_pages.back().push_back({OpKind::Picture, x, y, x + width, y + height, {}, {}, {}, picture});
}
