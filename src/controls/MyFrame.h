#pragma once
// An etched frame: two outlines one pixel apart, in the 3D-highlight and
// button-shadow colours, whose top edge runs through the middle of the first
// text line. Redrawn whenever it is resized or its background changes.

#include <QColor>
#include <QImage>
#include <QWidget>

// The top edge of the frame: half the height of one text line, rounded to
// the nearest whole pixel with halves going to the even one.
int FrameTopEdge(int lineHeight);

class MyFrame : public QWidget {
    Q_OBJECT
public:
    explicit MyFrame(QWidget* parent = nullptr);

    // The background colour; a write redraws the frame at once.
    QColor BackCol() const { return m_backCol; }
    void setBackCol(const QColor& colour);

    // What the frame shows now (its persistent picture).
    const QImage& canvas() const { return m_canvas; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void redraw();

    QColor m_backCol;
    QImage m_canvas;
};
