#pragma once
// The entry clipboard text: the program's own tab-separated form of one
// entry, ended by the marker "NV", with which entries travel between the
// journal, the entry groups and the calculator. One row per line, in order,
// each ended by CR LF:
//   debit line:  folio TAB (empty) TAB account name TAB amount TAB note
//   credit line: (empty) TAB folio TAB account name TAB amount TAB note
//   no side:     (empty) TAB (empty) TAB account name TAB amount TAB note
// Folios and amounts are written locale-free: plain digits with "." as the
// decimal point and no grouping, so that a text copied under one locale
// pastes exactly under any other (every version reads "." as a decimal
// point). A TAB in a note is written "~~". A name or note that a spreadsheet
// would read as a formula or a nearby number is marked as text as a
// spreadsheet marks it (core/SpreadsheetCells.h), and the mark is taken off
// again when the text is read. Free of widgets.

#include "core/EntryRules.h"
#include "core/LeadingNumber.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <optional>
#include <span>
#include <vector>

inline const QString EntryClipboardMarker = QStringLiteral("NV");

// The rows of the lines bounds.first..bounds.last followed by the marker.
// Line breaks in a note or an account name become a blank, so that every
// line stays one row.
QString WriteEntryClipboardText(const Book& book, EntryBounds bounds);
// The rows of any run of lines (an entry group's), account names from the
// book's chart; a TAB in a note becomes `noteTab`, in a name nothing.
QString WriteEntryClipboardText(const Book& book, std::span<const EntryLine> lines, const QString& noteTab);

// A folio or amount field of the text, whichever version and locale wrote
// it: digits with at most one decimal mark and an optional leading "-".
// Older versions wrote the writer's decimal character and never grouped, so
// a lone "." or "," is the decimal point, as is the reader's own decimal
// character. An empty field, or one without any digit, is not a number and
// reads as 0. Nothing when a number is there but cannot be read without
// doubt: two marks ("1.234,56"), any other character among its digits, or a
// value beyond the currency range.
std::optional<Currency> ReadEntryClipboardNumber(const QString& field, QChar readerDecimal);
// The same reading kept as its exact digits, for readers that hold more
// than an amount (the rolling calculator's tape): zero for a field without
// a digit; nothing when the field cannot be read without doubt.
std::optional<LeadingDecimal> ReadEntryClipboardDigits(const QString& field, QChar readerDecimal);

// A note as the book keeps it: every line break (CR LF, a lone CR or a lone
// LF) becomes one blank, as the clipboard text writes it, so that a note
// shows, copies and saves as one text. The bytes form is for notes read
// from files in the code page, worth calling only when HasLineBreak.
QString NoteOnOneLine(QString note);
QByteArray NoteOnOneLine(QByteArrayView note);
bool HasLineBreak(QByteArrayView note);

// One row read on its own: a debit line when field 0 holds its folio, else
// a credit line when field 1 holds it, else a line of no side (kind 0,
// folio 0); the amount of field 3 when it
// reads as a positive number (else 0); the note of field 4 on one line.
// Missing fields read as empty. Nothing when the folio or the amount cannot
// be read without doubt (ReadEntryClipboardNumber).
std::optional<EntryLine> ReadEntryClipboardRow(const QString& row, QChar readerDecimal);

// An entry read from the clipboard text: its lines with kind, folio, amount
// and note (no date or number yet), debits first, the note on the last line
// ("_" when it has none); or why the text is refused.
struct PastedEntry {
    enum Problem { None, NoMarker, UnreadableNumber, SideMissing, TooManyLines };
    Problem problem = NoMarker;
    std::vector<EntryLine> lines;
};

// Reads the text: the last row must be exactly the marker. Numbers are read
// by ReadEntryClipboardNumber with the reader's decimal character; a
// negative amount is refused (the line's amount stays 0), as are missing
// fields. A line of no side is left out (the last row's note stays the
// entry's). A text with a number that cannot be read without doubt, a side
// missing or more than 31 lines on a side is refused whole.
PastedEntry ReadEntryClipboardText(const QString& text, QChar readerDecimal);

// The status message for a refused text ("" when there is nothing to say:
// a clipboard without the marker is simply not an entry).
QString PasteProblemMessage(PastedEntry::Problem problem);
