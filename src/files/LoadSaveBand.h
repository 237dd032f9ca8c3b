#pragma once
// The banded background of the file dialog: a stack of 60-row bands, each
// drawn in the toolbar's gradient colours 1 to 30 and back to 1, so that
// every band is symmetric about its middle.

#include <QColor>
#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>

// A colour stored as 0x00BBGGRR, the way the gradient table keeps it.
QColor ColourFromBgr(std::uint32_t bgr);

// The background of the given size over the base colour: for each band
// start j = 0, 60, 120, ... up to the height, row j + i takes colour i and
// row j + 30 + i colour 31 - i (i = 1 .. 30). A null image when the
// gradient has not been computed (entries 1 to 30 all 0), so that the
// window keeps its plain background rather than turning black.
QImage BandedBackground(const std::array<std::uint32_t, 37>& gradient, QSize size, QColor base);
