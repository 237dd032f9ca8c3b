#pragma once
// A window's persistent picture: an image the size of the window with a
// canvas drawing on it. Drawings run when the program decides (a recompute,
// a scroll step, a resize) and stay in the picture; the window's paint event
// only shows the picture, so repainting never runs a drawing again.

#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

// Shows the picture at the top left of the painter's device, over the
// region (a paint event's) alone. The toolkit hands the drawing of a large
// piece to threads it starts and waits for them, which hangs the program
// when the system cannot start one (the memory short); so the picture is
// drawn strip by strip within the region's rectangles, each strip small
// enough that the toolkit draws it on the calling thread. The widget's
// paint event should be opaque (Qt::WA_OpaquePaintEvent), so that the
// toolkit fills no background under it.
void ShowPicture(QPainter& painter, const QRegion& region, const QImage& picture);

class WindowPicture {
public:
    // dpi: the window's logical dots per inch, by which twips become pixels.
    explicit WindowPicture(QSize size = QSize(1, 1), double dpi = 96.0);
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // The canvas over the picture: its page is the picture's size in twips.
    Canvas& canvas() { return *m_canvas; }
    // Gives the picture a new size, cleared to the canvas's BackColor; the
    // canvas keeps its position, font and colours. The same size keeps the drawing.
    void resize(QSize size);
    const QImage& image() const { return m_image; }

private:
    void open();

    double m_dpi;
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterCanvas> m_canvas;
};
