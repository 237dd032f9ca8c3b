#pragma once
// What a spreadsheet that opens a document does with its text, and the
// marks that keep text as typed: a text it would evaluate (a formula) or
// turn into a nearby number (more digits than a number cell holds) is
// marked as text, in a table cell of an HTML page and on a line outside
// its tables alike.

#include <QString>
#include <QStringView>

// True when a spreadsheet that opens the text would take it for a formula
// (or a command): past the white space a page collapses or a spreadsheet
// trims (blanks, line feeds, form feeds, vertical tabs, no-break spaces and
// every other space or control character) it begins with = + - or @, or a
// TAB or a carriage return comes before anything else it shows. Cells and lines of a page
// are tested the same way, past their tags and character references.
bool ReadAsFormula(QStringView text);

// True when a spreadsheet would read the text as a number of more than the
// 15 significant digits a number cell keeps, so that it shows a nearby,
// different figure: digits with only the marks of a written amount (white
// space of any kind, grouping and decimal marks, sign, parentheses) around them.
bool ReadAsInexactNumber(QStringView text);

// Text a spreadsheet keeps as typed when it opens a text document or
// pastes a plain-text or RTF copy: a leading apostrophe, as a spreadsheet
// marks typed text itself, before text that would read as a formula or as
// an inexact number, and before text that begins with an apostrophe followed
// by such text, so that the mark is always taken off again exactly
// (TextOfMarkedCell).
QString MarkedAsText(const QString& text);
// The text MarkedAsText was given: one leading apostrophe taken off where
// MarkedAsText puts one, any other text as it is (text from a copy made
// before the mark was written keeps its own apostrophes).
QString TextOfMarkedCell(const QString& text);

// One HTML table cell "<td ATTRIBUTES>CONTENT</td>". `attributes` are the
// cell's own (each with its leading blank); `content` is markup already
// escaped. A cell whose text would read as a formula or as an inexact
// number in a spreadsheet that opens the page is marked as a text cell, for
// both kinds of spreadsheet (mso-number-format:\@ in its style, sdnum with
// the text format "@").
QString HtmlCell(QStringView attributes, QStringView content);
void AppendHtmlCell(QString& page, QStringView attributes, QStringView content);

// One line of a page outside its tables (a heading, a letterhead line),
// which a spreadsheet that opens the page takes for a cell of its own.
// `content` is markup already escaped. A line the spreadsheet would read as
// a formula or an inexact number becomes a borderless one-cell table, the
// cell aligned by `align` ("left", "center", "right") and marked as text;
// any other line is written as it is and ended by `lineEnd`.
QString HtmlTextLine(QStringView content, QStringView align, QStringView lineEnd = u"<br>");
