#pragma once
// The drawn faces of the scroll bars:
// the static background image and the thumb, painted pixel by pixel with a few
// primitives. Pure functions over QImage, so tests check pixels
// without widgets.
//
// Primitives: an outline rectangle given by two corners includes both
// corners; a filled rectangle includes its edges; a line covers its first
// point up to but not including its last; pixels outside the image are
// skipped.

#include "controls/ScrollModel.h"

#include <QImage>

namespace ScrollFace {

void Point(QImage& image, int x, int y, QRgb colour);
void Outline(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);
void Filled(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);
void HLine(QImage& image, int x1, int x2, int y, QRgb colour);
void VLine(QImage& image, int x, int y1, int y2, QRgb colour);

// The static face of the vertical bar (rebuilt on every resize) of
// width x height pixels on the body colour of `backColor`.
QImage VerticalBackground(int width, int height, std::uint32_t backColor, const ColourRampTable& ramp);
// The static face of the horizontal bar (rebuilt on every resize).
QImage HorizontalBackground(int width, int height, std::uint32_t backColor, const ColourRampTable& ramp);

// The vertical thumb: six nested boxes, one ramp step darker while dragging.
void DrawVerticalThumb(QImage& surface, const ScrollState& state, const ColourRampTable& ramp);
// The horizontal thumb: four nested boxes, the same while dragging.
void DrawHorizontalThumb(QImage& surface, const ScrollState& state, const ColourRampTable& ramp);

// Copies `background` into `surface` without allocating when the sizes agree.
void Restore(QImage& surface, const QImage& background);

} // namespace ScrollFace
