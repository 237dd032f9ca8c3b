#pragma once
// For measuring start-up from outside: with NV_EXIT_AFTER_FIRST_PAINT set
// in the environment, the program ends as soon as its main window has
// painted once (with the book named on the command line shown), at once and
// without freeing what it holds: what is measured ends with that paint.
// Without the variable nothing changes.

class QWidget;

void ExitAfterFirstPaintWhenAsked(QWidget& window);
