/*
 * Draws a small picture button with a caption and emits Click when a press ends over it. Two child
 * labels lie on the rest face: the pressed picture, hidden until needed, and above it the caption,
 * whose mouse events arrive through an event filter. Presses that miss the caption reach the
 * widget's own handlers, and both paths pass the same hit test before Click. Caption text and
 * screen scale are applied on showing, not on construction.
 */
#include "controls/User_Button.h"

#include "core/BookSession.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <utility>

namespace {

constexpr int ButtonPictureWidth = 49;
constexpr int ButtonPictureHeight = 20;
constexpr int IncludeTextId = StringId::Include;

// A button face with clipped corners: the outline in one colour, the inside
// shaded from the top colour to the bottom colour.
QImage DrawButton(QColor outline, QColor top, QColor bottom)
{
    QImage picture(ButtonPictureWidth, ButtonPictureHeight, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const int right = ButtonPictureWidth - 1;
    const int last = ButtonPictureHeight - 1;
    for (int y = 0; y <= last; ++y) {
        // Runs from 0 at row 0 to 1 at row 19. A red going from 255 to 214 is 233 at row 10: 255 -
        // 41 * 10 / 19 = 233.4.
        const double t = double(y) / last;
        const QRgb inside = qRgb(int(std::lround(top.red() + (bottom.red() - top.red()) * t)),
                                 int(std::lround(top.green() + (bottom.green() - top.green()) * t)),
                                 int(std::lround(top.blue() + (bottom.blue() - top.blue()) * t)));
        const bool edgeRow = y == 0 || y == last;
        // The corners are cut by two pixels on the outer rows and one on the next.
        const int inset = edgeRow ? 2 : (y == 1 || y == last - 1) ? 1 : 0;
        // Row 0 spans x 2 to 46, row 1 spans 1 to 47, the middle rows 0 to 48; skipped pixels stay
        // transparent, and the widget's mask is cut from that.
        for (int x = inset; x <= right - inset; ++x) {
            const bool onOutline = edgeRow || x == inset || x == right - inset;
            picture.setPixel(x, y, onOutline ? outline.rgb() : inside);
        }
    }
    return picture;
}

QFont CaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setItalic(true);
    font.setBold(false);
    return font;
}

} // namespace

// Rounds each of the four numbers on its own, halves away from zero: at 1.25 a height of 18 gives
// 22.5, stored as 23.
QRect ScaledRect(const QRect& rect, double f)
{
    return QRect(int(std::lround(rect.left() * f)), int(std::lround(rect.top() * f)),
                 int(std::lround(rect.width() * f)), int(std::lround(rect.height() * f)));
}

User_Button::User_Button(BookSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    resize(TwipsToPixels(750), TwipsToPixels(315));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);

    ButtonDown = new QLabel(this);
    ButtonDown->setPixmap(QPixmap::fromImage(PressedPicture()));
    ButtonDown->setGeometry(0, TwipsToPixels(15), TwipsToPixels(735), TwipsToPixels(300));
    ButtonDown->setAttribute(Qt::WA_TransparentForMouseEvents);
    ButtonDown->hide();

    // Created after ButtonDown, so it stacks above it and the text stays visible on the pressed
    // face.
    BLabel = new QLabel(this);
    BLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BLabel->setAttribute(Qt::WA_TranslucentBackground);
    BLabel->setFont(CaptionFont());
    BLabel->setGeometry(0, TwipsToPixels(45), TwipsToPixels(735), TwipsToPixels(270));
    BLabel->setMouseTracking(true);
    BLabel->installEventFilter(this);

    // Only opaque pixels belong to the widget's shape, so the cut corners take no mouse presses.
    setMask(QBitmap::fromImage(RestPicture().createAlphaMask(Qt::ThresholdAlphaDither)));
}

// Drawn on the first call and then shared by all buttons, so the returned reference outlives any
// one of them.
const QImage& User_Button::RestPicture()
{
    static const QImage picture = DrawButton(QColor(128, 144, 168), QColor(255, 255, 255), QColor(214, 222, 234));
    return picture;
}

const QImage& User_Button::PressedPicture()
{
    static const QImage picture = DrawButton(QColor(96, 112, 140), QColor(188, 200, 220), QColor(226, 232, 242));
    return picture;
}

QSize User_Button::sizeHint() const
{
    return {TwipsToPixels(750), TwipsToPixels(315)};
}

// Hovering calls this on every mouse move; the early return spares the label a new font when
// nothing changes.
void SetFaceBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    widget->setFont(font);
}

void User_Button::setFontBold(bool bold)
{
    SetFaceBold(BLabel, bold);
}

void User_Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, RestPicture());
}

void User_Button::showEvent(QShowEvent* event)
{
    UserControl_Show();
    QWidget::showEvent(event);
}

void User_Button::UserControl_Show()
{
    BLabel->setText(LoadResString(IncludeTextId));
    // The screen scale is applied once; showing the button again must not
    // grow the caption again.
    if (!m_scaled) {
        // Set even at a scale of 1.0, so a later change of scale is not applied. At 1.25 the
        // caption's rectangle 0, 3, 49, 18 becomes 0, 4, 61, 23 and its 9 points become 11.25.
        m_scaled = true;
        const double f = m_session.state().DpiScale;
        if (f != 1.0) {
            BLabel->setGeometry(ScaledRect(BLabel->geometry(), f));
            QFont font = BLabel->font();
            font.setPointSizeF(font.pointSizeF() * f);
            BLabel->setFont(font);
        }
    }
    setMask(QBitmap::fromImage(RestPicture().createAlphaMask(Qt::ThresholdAlphaDither)));
}

bool User_Button::isOverButton(const QPoint& position) const
{
    // With no mask set, the whole rectangle counts.
    return rect().contains(position) && (mask().isEmpty() || mask().contains(position));
}

bool User_Button::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != BLabel)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        BLabel_MouseDown();
        return true; // keeps the caption as the receiver of the release
    case QEvent::MouseMove:
        BLabel_MouseMove();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The event's position is relative to the caption, while the hit test works in the
        // button's coordinates.
        BLabel_MouseUp(BLabel->mapToParent(mouse->position().toPoint()));
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void User_Button::BLabel_MouseDown()
{
    ButtonDown->show();
    setFontBold(true);
}

void User_Button::BLabel_MouseMove()
{
    setFontBold(true);
}

void User_Button::BLabel_MouseUp(const QPoint& position)
{
    ButtonDown->hide();
    setFontBold(false);
    // The release reaches the caption wherever the mouse went; only a
    // release over the button counts as a click.
    if (isOverButton(position))
        emit Click();
}

// Reached by presses beside the caption, such as on the rows above it; the flag keeps a release
// without such a press from counting as a click.
void User_Button::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    event->accept();
}

void User_Button::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    if (wasPressed && isOverButton(event->position().toPoint()))
        UserControl_Click();
}

void User_Button::UserControl_Click()
{
    emit Click();
}

void User_Button::focusOutEvent(QFocusEvent* event)
{
    UserControl_ExitFocus();
    QWidget::focusOutEvent(event);
}

// A hover may have left the caption bold; losing the focus makes it plain again.
void User_Button::UserControl_ExitFocus()
{
    setFontBold(false);
}
