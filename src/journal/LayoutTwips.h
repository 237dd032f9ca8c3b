#pragma once
// Moving and sizing a widget in twips, for the layouts of the main window
// and its entry editor.

#include "platform/Twips.h"

#include <QWidget>

inline void MoveLeftTwips(QWidget* widget, int twips)
{
    widget->move(TwipsToPixels(twips), widget->y());
}

inline void SetWidthTwips(QWidget* widget, int twips)
{
    widget->resize(TwipsToPixels(twips), widget->height());
}
