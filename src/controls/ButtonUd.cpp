/*
 * Draws one picture in code and uses it twice: as the content of the widget and, through its
 * alpha, as the widget's mask. Key and mouse events are translated into Windows-style codes and
 * handed to signals as references to local values. A click is worked out in the release handler
 * from the press flag and the mask. The enabled state is the one property loaded from and saved to
 * the host's map.
 */
#include "controls/ButtonUd.h"

#include "platform/KeyCodes.h"
#include "platform/Twips.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr int PictureWidth = 32;
constexpr int PictureHeight = 33;
constexpr int FrameSize = 32;          // the outline; the 33rd row stays transparent
constexpr int DesignedSize = TwipsToPixels(465);

QImage DrawPicture()
{
    QImage picture(PictureWidth, PictureHeight, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRgb outline = qRgb(192, 192, 192);
    const QRgb mesh = qRgb(248, 248, 248);
    for (int y = 0; y < FrameSize; ++y) {
        for (int x = 0; x < FrameSize; ++x) {
            const bool onOutline = x == 0 || y == 0 || x == FrameSize - 1 || y == FrameSize - 1;
            // Inside the outline every second pixel is painted: at (1, 1) the sum 2 is even and
            // gets the mesh colour, at (2, 1) the sum 3 is odd and stays transparent.
            if (onOutline)
                picture.setPixel(x, y, outline);
            else if ((x + y) % 2 == 0)
                picture.setPixel(x, y, mesh);
        }
    }
    return picture;
}

// Left 1, right 2, middle 4.
std::int16_t ButtonCodeOf(Qt::MouseButtons buttons)
{
    // The codes are separate bits, so left and right held together give 3.
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

// The arguments of a mouse event, in pixels of the control.
struct MouseArgs {
    // Press and release pass the one button that changed, a move passes all buttons held, which
    // may be none (0).
    MouseArgs(const QMouseEvent& event, Qt::MouseButtons buttons)
        : button(ButtonCodeOf(buttons)),
          shift(WindowsShiftState(event.modifiers())),
          x(float(event.position().x())),
          y(float(event.position().y()))
    {
    }
    std::int16_t button;
    std::int16_t shift;
    float x;
    float y;
};

} // namespace

ButtonUd::ButtonUd(QWidget* parent) : QWidget(parent)
{
    // The overlay never pulls the focus away from the field being typed in;
    // a host that wants its key events gives it the focus itself.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    resize(DesignedSize, DesignedSize);
    applyMask();
}

const QImage& ButtonUd::Picture()
{
    static const QImage picture = DrawPicture();
    return picture;
}

QSize ButtonUd::sizeHint() const
{
    return {DesignedSize, DesignedSize};
}

bool ButtonUd::Enabled() const
{
    // This flag is set by disabling the control itself. A control that is grey only because its
    // parent is disabled still counts as enabled, so WriteProperties does not store the parent's
    // state.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void ButtonUd::setEnabledProperty(bool value)
{
    setEnabled(value);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void ButtonUd::Refresh()
{
    repaint();
}

void ButtonUd::ReadProperties(const QVariantMap& bag)
{
    // Calls setEnabled directly, so loading a design reports no changed property.
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
}

void ButtonUd::WriteProperties(QVariantMap& bag) const
{
    // Removing the key also clears a false left in the map by an earlier save; a missing key reads
    // back as true.
    if (Enabled())
        bag.remove(QStringLiteral("Enabled"));
    else
        bag.insert(QStringLiteral("Enabled"), false);
}

void ButtonUd::applyMask()
{
    setMask(QBitmap::fromImage(Picture().createAlphaMask()));
}

void ButtonUd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

void ButtonUd::showEvent(QShowEvent* event)
{
    // The shape always follows the picture on screen.
    applyMask();
    QWidget::showEvent(event);
}

void ButtonUd::keyPressEvent(QKeyEvent* event)
{
    std::int16_t keyCode = WindowsKeyCode(*event);
    std::int16_t shift = WindowsShiftState(event->modifiers());
    emit KeyDown(keyCode, shift);
    // A key without a character raises KeyDown alone.
    if (std::int16_t keyAscii = WindowsKeyAscii(*event); keyAscii != 0)
        emit KeyPress(keyAscii);
}

void ButtonUd::keyReleaseEvent(QKeyEvent* event)
{
    std::int16_t keyCode = WindowsKeyCode(*event);
    std::int16_t shift = WindowsShiftState(event->modifiers());
    emit KeyUp(keyCode, shift);
}

void ButtonUd::mousePressEvent(QMouseEvent* event)
{
    // The flag does not record which button went down, so a right or middle press can lead to a
    // Click too.
    m_pressed = true;
    MouseArgs args(*event, event->button());
    emit MouseDown(args.button, args.shift, args.x, args.y);
}

void ButtonUd::mouseMoveEvent(QMouseEvent* event)
{
    MouseArgs args(*event, event->buttons());
    emit MouseMove(args.button, args.shift, args.x, args.y);
}

void ButtonUd::mouseReleaseEvent(QMouseEvent* event)
{
    MouseArgs args(*event, event->button());
    emit MouseUp(args.button, args.shift, args.x, args.y);
    // A click is a press and a release over the picture's painted pixels.
    const bool wasPressed = std::exchange(m_pressed, false);
    // The flag is already cleared here, so a release over a hole of the mesh uses the press up and
    // gives MouseUp without Click.
    if (wasPressed && mask().contains(event->position().toPoint()))
        emit Click();
}
