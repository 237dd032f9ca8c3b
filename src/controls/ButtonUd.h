#pragma once
// A picture overlay: shows one fixed 32 x 33 picture (a light-grey outline
// around a fine near-white mesh) and is shaped by it, so that only the
// painted pixels cover the host and take the mouse. The main window moves
// one over the toolbar icon under the pointer as its hover frame.

#include <QImage>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

class ButtonUd : public QWidget {
    Q_OBJECT
public:
    explicit ButtonUd(QWidget* parent = nullptr);

    // The control's enabled state. The write reports "Enabled" as changed
    // so that the host's design keeps it.
    bool Enabled() const;
    void setEnabledProperty(bool value);
    // Repaints the control.
    void Refresh();

    // The host's design: "Enabled" is read back (true when never stored)
    // and written only when it differs from the default.
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    // The picture every instance shows, drawn in code; transparent pixels
    // have alpha 0.
    static const QImage& Picture();

    QSize sizeHint() const override;

signals:
    // Raised with the arguments the control received; a handler may change them.
    void Click();
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void KeyPress(std::int16_t& KeyAscii);
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    // A persisted property changed (its name).
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyMask();
    bool m_pressed = false;
};
