/*
 * Turns a gradient table into 60 row colours, those into a picture, and the picture into a
 * window's background brush. BandRowColours works out a gradient of its own when the table holds
 * no colours yet, so a window can be painted before the table is filled. The picture takes the
 * size the window has at the call, so the window must be sized first.
 */
#include "shell/BandBackground.h"

#include "platform/WindowsColour.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

GradientTable GradientFrom(const QColor& background)
{
    GradientTable table{};
    StoreGradientColours(table, BandGradientRows(WindowsColour(background), int(table.size()) - 1));
    return table;
}

bool GradientComputed(const GradientTable& gradient)
{
    // Entry 0 is left out because StoreGradientColours never writes it.
    return std::any_of(gradient.begin() + 1, gradient.begin() + BandHalfRows + 1,
                       [](std::uint32_t c) { return c != 0; });
}

std::array<QColor, 2 * BandHalfRows> BandRowColours(const GradientTable& gradient, const QColor& background)
{
    const GradientTable table = GradientComputed(gradient) ? gradient : GradientFrom(background);
    std::array<QColor, 2 * BandHalfRows> rows;
    // For i = 1, entry 1 goes to index 0 and entry 30 to index 30; for i = 30, entry 30 goes to
    // index 29 and entry 1 to index 59.
    for (int i = 1; i <= BandHalfRows; ++i) {
        rows[std::size_t(i - 1)] = QtColour(table[std::size_t(i)]);
        rows[std::size_t(BandHalfRows + i - 1)] = QtColour(table[std::size_t(BandHalfRows + 1 - i)]);
    }
    return rows;
}

QImage BandPicture(const GradientTable& gradient, QSize size, const QColor& background, BandRepeat repeat)
{
    // At least one pixel each way, as a QImage without pixels cannot be painted on.
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    const auto rows = BandRowColours(gradient, background);
    const int bandRows = int(rows.size());
    // Stacked at height 100, the band from 0 fills rows 1 to 60 and the one from 60 fills rows 61
    // to 99. For a single band the limit 0 allows one pass.
    const int lastStart = repeat == BandRepeat::Stacked ? picture.height() : 0;
    for (int start = 0; start <= lastStart; start += bandRows) {
        for (int row = 1; row <= bandRows && start + row < picture.height(); ++row)
            painter.fillRect(QRect(0, start + row, picture.width(), 1), rows[std::size_t(row - 1)]);
    }
    return picture;
}

void PaintBandBackground(QWidget* window, const GradientTable& gradient, BandRepeat repeat)
{
    const QColor background = window->palette().color(QPalette::Window);
    const QImage picture = BandPicture(gradient, window->size(), background, repeat);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
