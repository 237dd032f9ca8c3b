#pragma once
// The rolling calculator's clipboard texts: the copy of its tape values and
// the two forms a paste reads (plain lines of numbers, or an entry copied
// in the main window).

#include "calculators/RollingResult.h"
#include "calculators/RollingTape.h"

#include <QString>

// Every tape value in its plain form, one per line joined with CR LF: a
// cleared line gives "0", a grown line never set an empty line.
QString TapeCopyText(const RollingTape& tape, QChar decimalSep);

// Replaces the tape (cleared to lastRow first) by the clipboard text, split
// into lines at CR LF, LF or CR. An entry copy (its last line "NV") gives
// its debit amounts as additions and its credit amounts as subtractions,
// read with "." or the system decimal character and held exactly. Other
// text gives one added value per line, read by the system number rules
// without grouping characters, else by its leading number. The paste stops
// after the line whose growth raised M above 32,000 and then marks the tape
// as cut.
void PasteIntoTape(RollingTape& tape, const QString& clipboard, int lastRow, NumberChars separators);
