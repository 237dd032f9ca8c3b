#pragma once
// The client area of a statement window: a persistent picture of its size
// with a canvas over it. Drawings go to the canvas when the statement says
// so; painting only shows the picture.

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

class PainterCanvas;
class QPainter;

class StatementSurface : public QWidget {
    Q_OBJECT
public:
    explicit StatementSurface(QWidget* parent = nullptr);
    ~StatementSurface() override;

    // The canvas over the picture: its scale size is the picture's, its
    // width the window's outer width.
    Canvas& canvas();
    const QImage& image() const { return m_image; }

    // Fills the picture with the colour and puts the current position at 0, 0.
    void clear(const QColor& background);
    // Paints `picture` with its top-left at (x, y) twips, `height` twips high
    // and as wide as its proportions give.
    void paintPicture(const QImage& picture, double x, double y, double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makePicture();

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterCanvas> m_canvas;
};
