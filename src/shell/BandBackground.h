#pragma once
// The banded background of the small windows (password prompt, wait window,
// file dialog): horizontal lines in the toolbar's gradient colours, entries
// 1 to 30 and then 30 back to 1, kept as the window's background picture.

#include "shell/BandGradient.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <array>

class QWidget;

constexpr int BandHalfRows = 30; // rows 1..30 and 31..60

// The table the toolbar would compute over the background colour: entries
// 1 to 36 by the gradient rule (BandGradientRows); entry 0 stays 0.
GradientTable GradientFrom(const QColor& background);

// Whether the table has been computed: entries 1 to 30 are not all 0.
bool GradientComputed(const GradientTable& gradient);

// The colours of pixel rows 1 to 60 of the band (index 0 is row 1): rows 1 to
// 30 take entries 1 to 30, rows 31 to 60 take entries 30 back to 1. A table
// that has not been computed yet never gives a black band: the gradient of
// `background` stands in for it.
std::array<QColor, 2 * BandHalfRows> BandRowColours(const GradientTable& gradient, const QColor& background);

// The background picture of the given size: the window colour, with the band
// at rows 1 to 60 (row 0 and the rows below keep the window colour), or,
// stacked, with a band at every 60 rows (rows j + 1 to j + 60 for j = 0, 60,
// 120, ...), as a tall window draws it.
enum class BandRepeat { Once, Stacked };
QImage BandPicture(const GradientTable& gradient, QSize size, const QColor& background,
                   BandRepeat repeat = BandRepeat::Once);

// Makes the band, over the window's current size, the window's background,
// in the program-wide gradient colours.
void PaintBandBackground(QWidget* window, const GradientTable& gradient, BandRepeat repeat = BandRepeat::Once);
