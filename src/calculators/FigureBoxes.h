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

// Shows the box's text red whenever it holds a fifth decimal by the
// system's number characters: the window then leaves the text as typed and
// counts no figure from it, rather than rounding it unmarked.
void MarkFifthDecimals(QLineEdit* box);
// Whether the box's text holds such a fifth decimal.
bool HoldsFifthDecimal(const QLineEdit& box);

// The width in pixels the box needs to show the whole text in its font.
int WidthToShow(const QLineEdit& box, const QString& text);
