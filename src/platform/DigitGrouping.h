#pragma once
// Where a number's grouping character may stand: only between groups of
// digits of the whole part. The one rule by which amounts typed, pasted or
// read from a file are read, whatever the system locale.

#include <QChar>
#include <QList>

// Whether a character stands for the system's grouping character: the
// character itself, any space where it is a space, either apostrophe where
// it is one.
bool IsGroupingMark(QChar c, QChar groupChar);

// Whether the digit groups of a whole part (one count per group, split at
// grouping characters) stand as grouping allows: no grouping at all; groups
// of three after a first group of one to three; or a last group of three
// after groups of two, the first of one or two (the lakh grouping). A
// grouped whole part never begins with a zero (`leadingZero`): "0.001" and
// "00.500" where "." groups are no number, never 1 and 500.
bool WellGrouped(const QList<qsizetype>& groups, bool leadingZero);
