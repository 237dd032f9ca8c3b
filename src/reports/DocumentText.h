#pragma once
// One escaping and cleaning rule per kind of document the program writes,
// so that book text (account names, notes, numbers typed as text) reaches
// every document in the same safe form:
//   tab-separated text  TabTextCell    one line, no TAB, read as text
//   comma-separated     CsvTextCell    quoted when needed, read as text
//                       CsvNumberCell  a number: quoted only when needed
//   RTF                 RtfCellText    one line, no TAB, read as text, escaped
//   RTF columns         RtfNameColumn, RtfAmountColumn (reports/StatementRtf.h)
//   HTML                HtmlAsciiEscape (core/MarkupEscapes.h), HtmlCell and
//                       HtmlTextLine (core/SpreadsheetCells.h)
// The e-mail body and the print file name have their rules where every
// draft and every print passes: shell/EmailDraft.h, files/PrintformerProtocol.h.

#include "core/SpreadsheetCells.h"

#include <QString>
#include <QStringView>

// Text a spreadsheet keeps as text (MarkedAsText): a leading apostrophe
// before text that would read as a formula or as an inexact number, as a
// spreadsheet itself marks typed text.
QString SpreadsheetText(const QString& text);

// An amount of a text document: as it is, or kept as text like
// SpreadsheetText when it has more digits than a number cell holds.
QString SpreadsheetAmount(const QString& text);

// A text cell of a tab-separated document (a statement's copy and its
// "csv" export): line breaks and TABs become blanks, so the cell stays in
// its row and column, then kept as text.
QString TabTextCell(const QString& text);

// A text cell of a comma-separated file: kept as text, then quoted when it
// holds a comma, a double quote or a line break (a quote doubled).
QString CsvTextCell(const QString& text);
// A number cell of a comma-separated file: quoted only when it must be.
QString CsvNumberCell(const QString& text);

// Book text as a line-based document holds it: one line (line breaks as
// blanks, core's OnOneLine) and TABs as blanks.
QString OneLineText(const QString& text);

// Book text that begins an RTF line or cell: one line without TABs, kept as
// text like SpreadsheetText (a spreadsheet that pastes the RTF makes a cell
// of each line and cell), escaped.
QString RtfCellText(const QString& text);
