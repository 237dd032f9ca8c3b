#pragma once
// The rolling calculator's clipboard texts: the copy of its tape values and
// the two forms a paste reads (plain lines of numbers, or an entry copied
// in the main window).

#include "calculators/RollingResult.h"
#include "calculators/RollingTape.h"

#include <QString>

// Every tape value in its plain form, one per line joined with CR LF: a
// cleared line gives "0", a grown line never set an empty line. The form is
// locale-free, so that a tape copied under one locale pastes exactly under
// any other: "." as the decimal point, no grouping, and three decimals
// written as four ("1.2340"), so that no locale that groups with "." reads
// a value as a whole number a thousand times larger. Under any locale's
// one reading of amounts the text reads as the same figure or not at all.
QString TapeCopyText(const RollingTape& tape);

// The clipboard format of the program's own beside a tape copy's plain
// text, holding the same text: a paste that finds it reads the copy by
// TapeCopyChars, not by the locale in force.
inline const QString TapeCopyFormat = QStringLiteral("application/x-norvale-tape");
// The number characters of the copy's form: "." and no grouping.
NumberChars TapeCopyChars();

// What a paste did: every line pasted, the paste cut at the tape's size
// limit (`line` is the count of lines pasted), or the paste refused because
// a line holds a value beyond the tape's range, digits that are no amount,
// or (in an entry copy) a number that cannot be read without doubt (`line`
// is that line, from 1; the tape is then left as it was).
struct PasteOutcome {
    enum class Kind { Pasted, Cut, TooLarge, NotAmount, UnreadableEntry };
    Kind kind = Kind::Pasted;
    qsizetype line = 0;
};

// Replaces the tape (cleared to lastRow first) by the clipboard text, split
// into lines at CR LF, LF or CR. An entry copy (its last line "NV") gives
// its debit amounts as additions and its credit amounts as subtractions,
// read as the main window reads the entry clipboard and held exactly; an
// amount that cannot be read without doubt refuses the paste. Other
// text gives one added value per line, its text up to the first tab read
// by ReadRollAmount; a line without a digit gives 0, a line with digits
// that is no amount refuses the paste. The paste stops after the line whose
// growth raised M above 32,000; the lines after it are not even looked at.
PasteOutcome PasteIntoTape(RollingTape& tape, const QString& clipboard, int lastRow, NumberChars separators);
