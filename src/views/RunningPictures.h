#pragma once
// The running-balance window's own pictures, drawn in code: the print and
// e-mail buttons (and their pressed look) and the reverse-order check box.

#include <QImage>

// 0 the printer, 1 the envelope; 25 pixels square.
QImage StatementButtonPicture(int index, bool pressed);
// Two arrows, up and down.
QImage ReversePicture();
