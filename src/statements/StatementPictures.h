#pragma once
// The statement windows' image buttons, drawn in code: 0 the printer,
// 1 the envelope (both shared with the running-balance window), 2 the copy
// sheets; and the pressed look laid over the button being pressed.

#include <QImage>

// Button `index` 0..2: 25 x 25 pixels (the copy button 25 x 26).
QImage StatementImageButton(int index);
// The pressed look: 25 x 25 pixels.
QImage StatementButtonDownPicture();
