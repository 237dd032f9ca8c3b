#pragma once
// The RTF frame of the statements' clipboard copies and RTF exports: the
// fixed header with its font table (Arial for the titles, Courier New for
// the columns), the statement's own generator group with the business name
// and title, and the fixed-width columns of the rows. Book text is escaped
// (core/MarkupEscapes.h), so the document is plain ASCII, and the text that
// begins a line is kept as text for a spreadsheet that pastes the copy
// (core/SpreadsheetCells.h).

#include <QString>

// "\par" and CR LF: the end of one line of the documents.
extern const QString RtfLineEnd;

// The document's start up to its column lines: the header and font table,
// the generator group followed by the business name (14-point Arial), an
// empty line, the title, and the switch to 12 points ("\fs24\par").
// `generatorGroup` is inserted as it is (it is the statement's own markup).
QString RtfStatementHead(const QString& generatorGroup, const QString& businessName, const QString& title);

// The document's end.
QString RtfStatementEnd();

// A name in a column of `width` characters: cut to it or filled with blanks
// on the right, then escaped.
QString RtfNameColumn(const QString& name, int width);

// An amount right-aligned in `width` characters, escaped. An amount longer
// than its column is never cut: it widens the line instead.
QString RtfAmountColumn(const QString& amount, int width);
