#pragma once
// The entry number proposed for a new entry: one more than the nearest
// positive number among the ten lines above the journal's last line.

#include <QChar>
#include <QString>

struct Book;

// Whole numbers are written as plain digits, fractions with decimalChar.
// A number that would need more than 14 characters proposes "".
QString NextEntryNumber(const Book& book, QChar decimalChar);
// With the decimal character of the system locale in force.
QString NextEntryNumber(const Book& book);
