#pragma once
// The calculators' boxes never show a figure other than the one they hold:
// typing or pasting past a box's length is refused with a message (not
// cut), and a figure box is made wide enough for the whole figure.

#include <QString>

class QLineEdit;

// Text typed or pasted into the box beyond `limit` characters is refused:
// the box keeps its text and the message "<what> takes at most <limit>
// characters." is shown. The window's own writes are not checked.
void RefuseLongerThan(QLineEdit* box, int limit, const QString& what);

// The width in pixels the box needs to show the whole text in its font.
int WidthToShow(const QLineEdit& box, const QString& text);
