#pragma once
// Return and Enter on buttons, in every window, dialog or not: a focused
// push or tool button is pressed by Return as by Space; and in a window
// that names a main button (Calculate, Move), Return in one of its boxes
// presses that button, unless the box's type-ahead list is open: that
// Return picks the list's item. One filter on the application does both.

class QAbstractButton;
class QApplication;
class QWidget;

// Lasts as long as the application; installing again changes nothing.
void AnswerReturnOnButtons(QApplication& app);

// The button Return in the window's boxes presses (nullptr: none).
void SetMainButton(QWidget* window, QAbstractButton* button);

// The button Return pressed on `focused` presses: the button itself, else
// for a box the main button of its window; nullptr when Return presses none
// (a box whose type-ahead list is open).
QAbstractButton* ButtonForReturn(QWidget* focused);
