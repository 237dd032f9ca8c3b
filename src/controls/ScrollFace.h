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
//
// Both bars are drawn by the same steps along the bar (rows of the vertical
// bar, columns of the horizontal one) and across it; they differ in that the
// horizontal bar's track pattern runs on under its right button, its left
// arrow sits one column nearer the edge, and its thumb has the four boxes of
// an arrow button and never darkens.

#include "controls/ScrollModel.h"

#include <QImage>

namespace ScrollFace {

void Point(QImage& image, int x, int y, QRgb colour);
void Outline(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);
void Filled(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);
void HLine(QImage& image, int x1, int x2, int y, QRgb colour);
void VLine(QImage& image, int x, int y1, int y2, QRgb colour);

// The static face of a bar (rebuilt on every resize) of width x height
// pixels on the body colour of `backColor`: the track, the frame and the two
// arrow buttons.
QImage Background(ScrollAxis axis, int width, int height, std::uint32_t backColor, const ColourRampTable& ramp);

// The thumb over ThumbTop .. ThumbTop + ThumbSize + 4: six nested boxes on
// the vertical bar, one ramp step darker while dragging; four on the
// horizontal one, the same while dragging.
void DrawThumb(ScrollAxis axis, QImage& surface, const ScrollState& state, const ColourRampTable& ramp);

// Copies `background` into `surface` without allocating when the sizes agree.
void Restore(QImage& surface, const QImage& background);

} // namespace ScrollFace
