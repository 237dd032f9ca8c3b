#pragma once
// The client area of a statement window: a persistent picture of its size
// (platform/WindowPicture.h) whose canvas the statement draws on when it
// says so; painting only shows the picture.

#include "platform/WindowPicture.h"

#include <QWidget>

class StatementSurface : public QWidget {
    Q_OBJECT
public:
    explicit StatementSurface(QWidget* parent = nullptr);

    // The canvas over the picture: its scale size is the picture's, its
    // width the window's outer width.
    Canvas& canvas() { return m_picture.canvas(); }
    const QImage& image() const { return m_picture.image(); }
    // Whether the picture has taken the surface's size: not before the
    // surface's first resize event, which a window's first show sends.
    bool sized() const { return m_sized; }

signals:
    // The picture took the surface's new size (and was cleared): the
    // window draws again.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowPicture m_picture;
    bool m_sized = false;
};
