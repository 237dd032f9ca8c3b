/*
 * Paints small square pictures with QPainter from fixed coordinates and colours, and can recolour
 * a finished picture in greys. A picture request goes through Draw, which makes a transparent
 * image, turns on antialiasing and hands a painter to a drawing function or lambda. The drawing
 * functions share the helpers for sheets, text lines, strokes and gradients. Pen, brush and font
 * stay set on the painter from one shape to the next, and later shapes cover earlier ones, so the
 * order of calls matters. Nothing is cached: each request paints anew.
 */
#include "controls/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <initializer_list>

namespace {

// Side in pixels of the compound, Sum and hover-shadow pictures. SmallButton's outline covers 1 to
// 22, which leaves a clear pixel on every side; its coordinates do not follow this constant.
constexpr int SmallButtonSize = 23;

QImage BlankImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the places no shape covers
    // would show garbage.
    image.fill(Qt::transparent);
    return image;
}

// Antialiasing is why many coordinates end in .5: a line one pixel wide centred on 4.5 fills
// exactly pixel 4, while one centred on 5 would be smeared over pixels 4 and 5.
void Prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
}

// A top-to-bottom gradient in painter coordinates, not relative to the shape filled. Only the top
// and bottom of r affect the colours; beyond them the end colours continue, so r may differ a
// little from the shape.
QLinearGradient Vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A sheet of paper with a folded top-right corner.
void Sheet(QPainter& p, const QRectF& r, const QColor& edge = QColor(0x5B, 0x66, 0x73))
{
    const qreal fold = 5;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    // The pen stays set after the call, and so does the corner's brush below, so a caller must
    // choose its own before drawing more.
    p.setPen(QPen(edge, 1));
    p.setBrush(Vertical(r, Qt::white, QColor(0xE9, 0xEE, 0xF3)));
    p.drawPath(path);
    // The corner path is left open: filling closes it by itself, but only the two crease lines are
    // stroked. The diagonal already has its line from the sheet's outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xD5, 0xDC, 0xE4));
    p.drawPath(corner);
}

// An open line through the points, with round ends and joins.
void Stroke(QPainter& p, const QColor& colour, qreal width, std::initializer_list<QPointF> points)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.begin(), int(points.size()));
}

// Text lines across a sheet.
void Lines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step, const QColor& colour)
{
    // The first line lies at top and the others step down from it: top 9.5, count 4 and step 3
    // give 9.5, 12.5, 15.5 and 18.5. A step of 3.5 puts every second line on a pixel boundary,
    // where it looks softer.
    p.setPen(QPen(colour, 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// Painted from back to front: the folder's back, a sheet, then the slanted front, which hides the
// sheet from 14.5 down to its lower edge at 19.5.
void DrawOpen(QPainter& p)
{
    QPainterPath back;
    back.moveTo(3.5, 7.5);
    back.lineTo(12, 7.5);
    back.lineTo(14.5, 10.5);
    back.lineTo(27.5, 10.5);
    back.lineTo(27.5, 26.5);
    back.lineTo(3.5, 26.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(0x8A, 0x64, 0x0E), 1));
    p.setBrush(Vertical(QRectF(3, 7, 25, 20), QColor(0xF2, 0xC1, 0x4E), QColor(0xD3, 0x9A, 0x1C)));
    p.drawPath(back);
    Sheet(p, QRectF(7.5, 5.5, 16, 14));
    QPainterPath front;
    front.moveTo(7.5, 14.5);
    front.lineTo(30.5, 14.5);
    front.lineTo(26.5, 26.5);
    front.lineTo(2.5, 26.5);
    front.closeSubpath();
    // Set again because Sheet has replaced the pen used for the folder's back.
    p.setPen(QPen(QColor(0x8A, 0x64, 0x0E), 1));
    p.setBrush(Vertical(QRectF(2, 14, 29, 13), QColor(0xFF, 0xE3, 0x8C), QColor(0xF0, 0xB8, 0x2C)));
    p.drawPath(front);
}

void DrawSave(QPainter& p)
{
    const QRectF body(4.5, 4.5, 23, 23);
    p.setPen(QPen(QColor(0x1B, 0x3A, 0x5C), 1));
    p.setBrush(Vertical(body, QColor(0x4A, 0x80, 0xBD), QColor(0x2A, 0x55, 0x86)));
    p.drawRoundedRect(body, 2.5, 2.5);
    p.setBrush(Vertical(QRectF(10, 4, 12, 9), QColor(0xEE, 0xF1, 0xF4), QColor(0xB9, 0xC2, 0xCB)));
    p.setPen(QPen(QColor(0x55, 0x60, 0x6B), 1));
    p.drawRect(QRectF(10.5, 4.5, 12, 8));
    p.setBrush(QColor(0x3B, 0x46, 0x52));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 6, 3, 5));
    p.setPen(QPen(QColor(0x1B, 0x3A, 0x5C), 1));
    p.setBrush(Qt::white);
    // The label ends at 27.5, the same as the body's lower edge, and uses the same pen colour, so
    // the two outlines merge there.
    p.drawRect(QRectF(8.5, 16.5, 15, 11));
    Lines(p, 10.5, 21.5, 19.5, 3, 2.5, QColor(0x7F, 0xA6, 0xD3));
}

// The envelope comes after the sheet and hides its lower part, from 11.5 to 17.5, so the dollar
// sign has to sit above that.
void DrawEmailInvoice(QPainter& p)
{
    Sheet(p, QRectF(8.5, 2.5, 15, 15));
    p.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 1.6));
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, does not change with the screen's resolution, so the
    // sign keeps fitting the fixed coordinates.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(8, 3, 14, 11), Qt::AlignCenter, QStringLiteral("$"));
    const QRectF envelope(2.5, 11.5, 27, 16);
    p.setPen(QPen(QColor(0x4E, 0x5D, 0x70), 1));
    p.setBrush(Vertical(envelope, QColor(0xFD, 0xFE, 0xFF), QColor(0xDC, 0xE4, 0xEE)));
    p.drawRect(envelope);
    QPainterPath flap;
    flap.moveTo(envelope.topLeft());
    flap.lineTo(envelope.center().x(), envelope.top() + 9);
    flap.lineTo(envelope.topRight());
    // Without this the flap's open path would be filled with the envelope's gradient instead of
    // showing as two lines.
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.drawLine(QPointF(envelope.left(), envelope.bottom()), QPointF(12, 19.5));
    p.drawLine(QPointF(envelope.right(), envelope.bottom()), QPointF(20, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD2, 0x3B, 0x2F));
    p.drawRect(QRectF(23, 14, 4, 4));
}

// The second sheet lies 8 pixels right of and 6 below the first and is painted over it; its text
// lines are darker, which brings it forward.
void DrawCopy(QPainter& p)
{
    Sheet(p, QRectF(3.5, 2.5, 17, 21));
    Lines(p, 6, 16, 9.5, 4, 3, QColor(0x9F, 0xB4, 0xCC));
    Sheet(p, QRectF(11.5, 8.5, 17, 21));
    Lines(p, 14, 25, 15.5, 4, 3, QColor(0x4A, 0x7A, 0xB5));
}

void DrawPaste(QPainter& p)
{
    const QRectF board(4.5, 5.5, 21, 24);
    p.setPen(QPen(QColor(0x5E, 0x3B, 0x17), 1));
    p.setBrush(Vertical(board, QColor(0xC4, 0x8A, 0x4A), QColor(0x93, 0x5F, 0x2D)));
    p.drawRoundedRect(board, 2, 2);
    // The clip follows the board so that it overlaps the board's top edge at 5.5; the sheet comes
    // last and sticks out past the board on the right.
    p.setPen(QPen(QColor(0x4B, 0x52, 0x5A), 1));
    p.setBrush(Vertical(QRectF(10, 2, 10, 6), QColor(0xF2, 0xF4, 0xF6), QColor(0xA8, 0xB0, 0xB8)));
    p.drawRoundedRect(QRectF(10.5, 2.5, 9, 6), 1.5, 1.5);
    Sheet(p, QRectF(13.5, 11.5, 15, 18));
    Lines(p, 16, 25.5, 17.5, 4, 3, QColor(0x4A, 0x7A, 0xB5));
}

void DrawTAccounts(QPainter& p)
{
    Sheet(p, QRectF(4.5, 2.5, 23, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0x6E, 0xAE));
    // The band ends at 22, just short of the fold, which starts at 27.5 - 5 = 22.5.
    p.drawRect(QRectF(5, 3, 17, 4));
    // A pen two pixels wide is sharp on whole coordinates: at 11 it fills pixel rows 10 and 11.
    p.setPen(QPen(QColor(0x1F, 0x2D, 0x3D), 2));
    p.drawLine(QPointF(7, 11), QPointF(25, 11));
    p.drawLine(QPointF(16, 11), QPointF(16, 27));
    Lines(p, 8, 14, 15.5, 3, 3.5, QColor(0x2E, 0x8B, 0x3A));
    Lines(p, 18, 24, 15.5, 3, 3.5, QColor(0xC0, 0x39, 0x2B));
}

void DrawRunningBalance(QPainter& p)
{
    Sheet(p, QRectF(4.5, 2.5, 23, 27));
    Lines(p, 7, 25, 9.5, 6, 3.5, QColor(0xDA, 0xE2, 0xEB));
    Stroke(p, QColor(0x1F, 0x5F, 0xB0), 2, {{7.5, 25}, {11.5, 19}, {15.5, 21.5}, {19.5, 13.5}, {24.5, 8.5}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD2, 0x3B, 0x2F));
    // The dot is centred on the last point of the line above; move both together.
    p.drawEllipse(QPointF(24.5, 8.5), 2, 2);
}

void DrawTrialBalance(QPainter& p)
{
    const QColor gold(0xC9, 0x9A, 0x1E);
    const QColor edge(0x6F, 0x52, 0x08);
    p.setPen(QPen(edge, 1));
    p.setBrush(Vertical(QRectF(9, 25, 14, 4), QColor(0xE8, 0xC2, 0x5A), gold));
    p.drawRoundedRect(QRectF(9.5, 25.5, 13, 3.5), 1, 1);
    p.setBrush(gold);
    p.drawRect(QRectF(15, 6, 2, 20));
    p.drawRect(QRectF(4.5, 7.5, 23, 2));
    p.drawEllipse(QPointF(16, 5), 2.2, 2.2);
    p.setPen(QPen(edge, 0.8));
    // The two pans mirror each other about x = 16, the middle of the post. Their strings start at
    // 9.5, the beam's lower edge.
    for (qreal x : {6.0, 26.0}) {
        p.drawLine(QPointF(x, 9.5), QPointF(x - 4, 18.5));
        p.drawLine(QPointF(x, 9.5), QPointF(x + 4, 18.5));
        QPainterPath pan;
        pan.moveTo(x - 5.5, 18.5);
        pan.lineTo(x + 5.5, 18.5);
        // The curve goes only halfway to its control point, so the pan's lowest point is (18.5 +
        // 25) / 2 = 21.75, not 25.
        pan.quadTo(x, 25, x - 5.5, 18.5);
        p.setPen(QPen(edge, 1));
        p.setBrush(Vertical(QRectF(x - 6, 18, 12, 5), QColor(0xF3, 0xD7, 0x80), gold));
        p.drawPath(pan);
        // Back to the thin pen, for the strings of the second pass.
        p.setPen(QPen(edge, 0.8));
    }
}

void DrawIncomeStatement(QPainter& p)
{
    p.setPen(QPen(QColor(0x3A, 0x44, 0x4F), 1.5));
    p.drawLine(QPointF(4, 3), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(29, 28));
    const QColor top(0x6F, 0xCF, 0x6A);
    const QColor bottom(0x24, 0x8A, 0x2E);
    // Each bar's top and height add up to 27.5, just above the axis at 28; a change to one needs
    // the opposite change to the other.
    const QRectF bars[] = {QRectF(7.5, 19.5, 5, 8), QRectF(14.5, 13.5, 5, 14), QRectF(21.5, 6.5, 5, 21)};
    for (const QRectF& bar : bars) {
        p.setPen(QPen(QColor(0x1A, 0x5E, 0x20), 1));
        p.setBrush(Vertical(bar, top, bottom));
        p.drawRect(bar);
    }
}

void DrawBalanceSheet(QPainter& p)
{
    Sheet(p, QRectF(3.5, 2.5, 25, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x8B, 0x57));
    // As in the T-account picture, the band stops half a pixel before the fold, here at 23.
    p.drawRect(QRectF(4, 3, 19, 4));
    p.setPen(QPen(QColor(0x5B, 0x66, 0x73), 1));
    p.drawLine(QPointF(16, 9), QPointF(16, 27));
    Lines(p, 6, 14, 11.5, 3, 3.5, QColor(0x9F, 0xB4, 0xCC));
    Lines(p, 18, 26, 11.5, 3, 3.5, QColor(0x9F, 0xB4, 0xCC));
    p.setPen(QPen(QColor(0x1F, 0x2D, 0x3D), 1));
    // Two close rules under each column, the double underline of a total.
    for (qreal y : {23.5, 25.5}) {
        p.drawLine(QPointF(6, y), QPointF(14, y));
        p.drawLine(QPointF(18, y), QPointF(26, y));
    }
}

void DrawAccountSettings(QPainter& p)
{
    Sheet(p, QRectF(2.5, 2.5, 18, 23));
    Lines(p, 5, 15, 9.5, 4, 3, QColor(0x9F, 0xB4, 0xCC));
    const QPointF centre(21, 21);
    const int teeth = 8;
    QPainterPath gear;
    // Sixteen arcs of 22.5 degrees alternate between tooth (even i, radius 10) and gap (odd i,
    // radius 7.5), each given by its two end points.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal outer = (i % 2 == 0) ? 10.0 : 7.5;
        for (int half = 0; half < 2; ++half) {
            // Arc 0 runs from -11.25 to 11.25 degrees and arc 1 from 11.25 to 33.75. Neighbours
            // share an angle but not a radius, so the line joining them is the straight side of a
            // tooth.
            const qreal angle = (i + half) * M_PI / teeth - M_PI / (2 * teeth);
            const QPointF point(centre.x() + outer * qCos(angle), centre.y() + outer * qSin(angle));
            if (i == 0 && half == 0)
                gear.moveTo(point);
            else
                gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 3, 3);
    // Cutting the hole out of the path, rather than painting a disc over it, lets the sheet and
    // the transparent ground show through.
    gear = gear.subtracted(hole);
    p.setPen(QPen(QColor(0x33, 0x3D, 0x48), 1));
    p.setBrush(Vertical(QRectF(11, 11, 20, 20), QColor(0x9A, 0xA8, 0xB8), QColor(0x56, 0x64, 0x74)));
    p.drawPath(gear);
}

void DrawCalculator(QPainter& p)
{
    const QRectF body(6.5, 2.5, 19, 27);
    p.setPen(QPen(QColor(0x24, 0x2A, 0x31), 1));
    p.setBrush(Vertical(body, QColor(0x5C, 0x67, 0x74), QColor(0x3A, 0x42, 0x4C)));
    p.drawRoundedRect(body, 2.5, 2.5);
    p.setBrush(QColor(0xCF, 0xE8, 0xC6));
    p.setPen(QPen(QColor(0x24, 0x2A, 0x31), 1));
    p.drawRect(QRectF(9.5, 5.5, 13, 6));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The bottom right key alone is orange.
            const bool equals = row == 3 && column == 2;
            p.setBrush(equals ? QColor(0xF0, 0x8A, 0x24) : QColor(0xE4, 0xE8, 0xEC));
            p.drawRoundedRect(QRectF(9.5 + column * 4.5, 14 + row * 3.8, 3.5, 2.8), 0.6, 0.6);
        }
    }
}

using Drawer = void (*)(QPainter&);

// A transparent square picture of `size` pixels drawn by `drawer`.
template <typename Paint>
QImage Draw(int size, Paint&& drawer)
{
    QImage image = BlankImage(size);
    QPainter p(&image);
    Prepare(p);
    // The drawer runs once, before Draw returns, so the lambdas below may capture their caller's
    // arguments by reference.
    drawer(p);
    return image;
}

// A small raised square button, the base of the compound and Sum images.
void SmallButton(QPainter& p)
{
    // Call this before drawing the symbol, since its fill covers the middle of the picture.
    const QRectF r(1.5, 1.5, 20, 20);
    p.setPen(QPen(QColor(0x8A, 0x96, 0xA3), 1));
    p.setBrush(Vertical(r, QColor(0xFB, 0xFC, 0xFD), QColor(0xDA, 0xE1, 0xE8)));
    p.drawRoundedRect(r, 3, 3);
}

} // namespace

QImage ToolbarIconPicture(int k)
{
    // The position in this table is the icon number, so the order must match the list in the
    // header. An extra entry does not compile, but a missing one would leave a null pointer that
    // the range test below does not catch.
    static const Drawer drawers[ToolbarIconCount] = {
        DrawOpen,         DrawSave,           DrawCopy,            DrawPaste,       DrawTAccounts,  DrawRunningBalance,
        DrawTrialBalance, DrawIncomeStatement, DrawBalanceSheet,   DrawAccountSettings, DrawCalculator, DrawEmailInvoice,
    };
    // A number out of range gives a fully transparent picture of the usual size, not a null image.
    if (k < 0 || k >= ToolbarIconCount)
        return BlankImage(ToolbarIconSize);
    return Draw(ToolbarIconSize, drawers[k]);
}

// Works on a converted copy and leaves the argument as it was. A null picture has no rows, so it
// comes back null.
QImage GreyTwin(const QImage& picture)
{
    // Without premultiplied alpha the colour of a half-transparent edge pixel can be read and
    // replaced on its own; in the premultiplied format it would already be darkened by its alpha.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            // Squeezes brightness into a light range: black gives 110, a grey of 100 gives 165 and
            // white gives 110 + 140 = 250. Alpha is kept, so the shape and its smooth edges do not
            // change.
            const int level = std::min(255, 110 + qGray(pixel) * 55 / 100);
            line[x] = qRgba(level, level, level, qAlpha(pixel));
        }
    }
    return grey;
}

QImage EntryArrowPicture(int index, bool grey)
{
    return Draw(EntryArrowSize, [&](QPainter& p) {
        const QRectF disc(2.5, 2.5, 19, 19);
        p.setPen(QPen(grey ? QColor(0x8C, 0x94, 0x9C) : QColor(0x1D, 0x4E, 0x8C), 1));
        p.setBrush(grey ? Vertical(disc, QColor(0xF2, 0xF4, 0xF6), QColor(0xC4, 0xCA, 0xD0))
                        : Vertical(disc, QColor(0x6A, 0xA5, 0xE6), QColor(0x28, 0x62, 0xA8)));
        p.drawEllipse(disc);
        QPainterPath arrow;
        // Index 0 puts the tip at x = 7 and the back at 15.5, pointing left; any other index
        // mirrors this about 12, with the tip at 17 and the back at 8.5.
        const qreal direction = index == 0 ? -1 : 1;
        arrow.moveTo(12 + direction * 5, 12);
        arrow.lineTo(12 - direction * 3.5, 6.5);
        arrow.lineTo(12 - direction * 3.5, 17.5);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(grey ? QColor(0x6E, 0x76, 0x7E) : Qt::white);
        p.drawPath(arrow);
    });
}

QImage HelpButtonPicture(int index)
{
    return Draw(ToolbarIconSize, [&](QPainter& p) {
        const QRectF disc(4.5, 4.5, 23, 23);
        // Only index 1 gives the orange disc; any other value gives the blue one.
        const bool on = index == 1;
        p.setPen(QPen(on ? QColor(0x9A, 0x52, 0x06) : QColor(0x1D, 0x4E, 0x8C), 1));
        p.setBrush(on ? Vertical(disc, QColor(0xFF, 0xC8, 0x6B), QColor(0xE0, 0x85, 0x14))
                      : Vertical(disc, QColor(0x6A, 0xA5, 0xE6), QColor(0x28, 0x62, 0xA8)));
        p.drawEllipse(disc);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(17);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // Making the box one pixel taller at the bottom lowers the centred question mark by half a
        // pixel.
        p.drawText(disc.adjusted(0, 0, 0, 1), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QImage ReconcilePicture(int index)
{
    return Draw(16, [&](QPainter& p) {
        p.setPen(QPen(QColor(0x6B, 0x77, 0x85), 1));
        p.setBrush(Vertical(QRectF(1, 1, 14, 14), QColor(0xF4, 0xF6, 0xF8), Qt::white));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        // Any index other than 1 leaves the box empty.
        if (index == 1)
            Stroke(p, QColor(0x2E, 0x9D, 0x3A), 2.2, {{4, 8.5}, {7, 11.5}, {12.5, 4.5}});
    });
}

QImage CompoundPicture()
{
    return Draw(SmallButtonSize, [&](QPainter& p) {
        SmallButton(p);
        // Both bars of the plus run from 7 to 16, so they cross at 11.5, the centre of
        // SmallButton's square.
        Stroke(p, QColor(0x2E, 0x8B, 0x3A), 3, {{7, 11.5}, {16, 11.5}});
        Stroke(p, QColor(0x2E, 0x8B, 0x3A), 3, {{11.5, 7}, {11.5, 16}});
    });
}

QImage SumPicture()
{
    return Draw(SmallButtonSize, [&](QPainter& p) {
        SmallButton(p);
        // One unbroken line from top right to bottom right draws the whole sigma, so its corners
        // get round joins.
        Stroke(p, QColor(0x1F, 0x5F, 0xB0), 2, {{15.5, 6.5}, {7, 6.5}, {12, 11.5}, {7, 16.5}, {15.5, 16.5}});
    });
}

QImage CompoundShadowPicture()
{
    return Draw(SmallButtonSize, [&](QPainter& p) {
        // Both colours are partly transparent, the fill at 28 of 255, and no SmallButton is drawn,
        // so a button beneath stays visible. The frame runs from 1 to 22, half a pixel outside the
        // button's outline on each side.
        p.setPen(QPen(QColor(0x1F, 0x5F, 0xB0, 160), 1.5));
        p.setBrush(QColor(0x1F, 0x5F, 0xB0, 28));
        p.drawRoundedRect(QRectF(1, 1, 21, 21), 3.5, 3.5);
    });
}
