#pragma once
// Text of exported documents and sheets in the code page of the files
// (Windows-1252), so that no figure or date of a document reads "?":
// - Number formats of some systems group digits with a space the code page
//   lacks (the narrow no-break space of fr_FR, the thin space): written as
//   "?", "1 234,56" would no longer read as a number. Such spaces are
//   written as the no-break space, which the code page has.
// - The marks of a figure the code page lacks are written as the code
//   page's own: digits of any script as ASCII digits, the Arabic decimal
//   separator as ".", the Arabic thousands separator as ",", the Arabic
//   percent sign as "%"; the direction marks that show nothing (around the
//   fields of an ar_EG date) are left out.
// Any other character the code page lacks is written as a character
// reference in a web page and as "\\uN" in an RTF document; in a text file,
// a sheet and the other edition's files it is written as "?", and the
// export command's dispatch names it to the user afterwards
// (shell/CommandGuard, with the characters CodePage::encode noted).

#include <QByteArray>
#include <QString>

// The text with the spaces and the marks of figures the code page lacks
// written as the code page's own (CodePage::withPageMarks).
QString WithCodePageMarks(const QString& text);

// The text in the code page, marks as WithCodePageMarks puts them.
QByteArray EncodeExportText(const QString& text);

// A web page (HTML) in the code page, marks as WithCodePageMarks puts them
// and every other character the code page lacks as a character reference
// ("&#26376;"), which a browser and a spreadsheet show as the character.
QByteArray EncodeExportHtml(const QString& page);
