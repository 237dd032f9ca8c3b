#pragma once
// The small pictures of the print-setup dialog's picture buttons, drawn in
// code: two orientations, two colour modes and four print qualities.

#include <QPixmap>

QPixmap OrientationPicture(int orientation); // 1 portrait, 2 landscape
QPixmap ColourPicture(int colorMode);        // 1 black and white, 2 colour
QPixmap QualityPicture(int level);           // 1 draft .. 4 best
