#pragma once
// An image on the main window that takes the mouse: it shows one picture
// and reports presses, moves and releases with the pointer's position in
// pixels from its top-left corner. While it has its "pressed look" it draws
// nothing, so that the grey twin lying beneath it shows, yet it keeps the
// mouse until the button is released. One that takes the keyboard stands in
// the Tab order, shows a dotted frame while it has the focus, and takes
// Space or Enter as a click at its middle.

#include <QImage>
#include <QWidget>

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(const QImage& picture, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    void setPressedLook(bool pressed);
    bool pressedLook() const { return m_pressedLook; }

    QSize sizeHint() const override { return m_picture.size(); }

    // Puts the image in the Tab order (never focused by a click, which
    // leaves the focus in the field being typed into).
    void takeKeyboard();

signals:
    void MouseDown(Qt::MouseButton button, double x, double y);
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage m_picture;
    bool m_pressedLook = false;
};
