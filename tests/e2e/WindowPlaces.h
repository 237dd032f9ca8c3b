#pragma once
// Where a window shows its controls, read from its own picture as a person
// finds them by eye: the menu bar's titles, the white boxes (fields, lists,
// drop-down boxes), the first line of text in a box and the first band of a
// fill colour. The scenarios click there instead of at fixed pixel places,
// so a changed font, style or frame moves the click with the control.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <optional>
#include <vector>

// The words of the topmost line of dark text, left to right, a word ending
// where a wide gap begins: a menu bar's titles, or a list's first row.
// Words of one title lie a space apart, titles by their margins.
std::vector<QRect> TopLineWords(const QImage& window);
// The same of the lowest line of dark text: a row of buttons at the bottom.
std::vector<QRect> BottomLineWords(const QImage& window);

// The white areas at least 12 by 12 pixels (boxes, lists, a drawing
// surface), each the rectangle around one connected white area, in reading
// order (top to bottom, then left to right).
std::vector<QRect> WhiteAreas(const QImage& window);

// Of the white areas no taller than a line of controls (40 pixels) and
// narrower than the window, the topmost and those level with it, left to
// right: the row of boxes under a window's menu bar.
std::vector<QRect> TopRowOfBoxes(const QImage& window);

// The vertical middle of the first line of dark text inside the area; none
// when it holds no text.
std::optional<int> FirstTextLine(const QImage& window, const QRect& area);

// The first band, below `fromY`, of rows whose pixels are mostly (a third
// of the width) the colour `fill`; none when no such band shows.
std::optional<QRect> FirstBandOf(const QImage& window, QRgb fill, int fromY = 0);

// Where a click lands in a box: near its left end on its middle line, clear
// of a drop-down box's arrow button at the right.
QPoint ClickPointOf(const QRect& box);
