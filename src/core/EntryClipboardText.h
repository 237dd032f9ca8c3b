#pragma once
// The entry clipboard text: the program's own tab-separated form of one
// entry, ended by the marker "NV", with which entries travel between the
// journal, the entry groups and the calculator. One row per line, in order,
// each ended by CR LF:
//   debit line:  folio TAB (empty) TAB account name TAB amount TAB note
//   credit line: (empty) TAB folio TAB account name TAB amount TAB note
// Numbers are in plain form with the system's decimal character; a TAB in a
// note is written "~~". Free of widgets.

#include "core/EntryRules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <span>
#include <vector>

inline const QString EntryClipboardMarker = QStringLiteral("NV");

// The rows of the lines bounds.first..bounds.last followed by the marker.
// Line breaks in a note or an account name become a blank, so that every
// line stays one row.
QString WriteEntryClipboardText(const Book& book, EntryBounds bounds, QChar decimalChar);
// The rows of any run of lines (an entry group's), account names from the
// book's chart; a TAB in a note becomes `noteTab`, in a name nothing.
QString WriteEntryClipboardText(const Book& book, std::span<const EntryLine> lines, QChar decimalChar,
                                const QString& noteTab);

// A note as the book keeps it: every line break (CR LF, a lone CR or a lone
// LF) becomes one blank, as the clipboard text writes it, so that a note
// shows, copies and saves as one text. The bytes form is for notes read
// from files in the code page, worth calling only when HasLineBreak.
QString NoteOnOneLine(QString note);
QByteArray NoteOnOneLine(QByteArrayView note);
bool HasLineBreak(QByteArrayView note);

// One row read on its own: a debit line when field 0 holds its folio, else
// a credit line with the folio of field 1; the amount of field 3 when it
// reads as a positive number (else 0); the note of field 4 on one line.
// Missing fields read as empty.
EntryLine ReadEntryClipboardRow(const QString& row, QChar decimalChar);

// An entry read from the clipboard text: its lines with kind, folio, amount
// and note (no date or number yet), debits first, the note on the last line
// ("_" when it has none); or why the text is refused.
struct PastedEntry {
    enum Problem { None, NoMarker, SideMissing, TooManyLines };
    Problem problem = NoMarker;
    std::vector<EntryLine> lines;
};

// Reads the text: the last row must be exactly the marker. Numbers are read
// with "." or decimalChar as the decimal point; a negative amount is refused
// (the line's amount stays 0), as are missing or unreadable fields. A text
// with a side missing or with more than 31 lines on a side is refused whole.
PastedEntry ReadEntryClipboardText(const QString& text, QChar decimalChar);

// The status message for a refused text ("" when there is nothing to say:
// a clipboard without the marker is simply not an entry).
QString PasteProblemMessage(PastedEntry::Problem problem);
