#pragma once
// Book text made safe inside the documents and e-mail drafts the program
// writes: every HTML page and every RTF document goes through these, so that
// a name holding markup characters shows as typed and cannot break the file.

#include <QString>

// Text inside an HTML page or attribute: & < > " as entities; everything
// else, line breaks included, as it is.
QString HtmlEscape(const QString& text);

// The same, and every character beyond ASCII as a character reference
// (&#N; with N its code point; a lone surrogate as U+FFFD), so that the
// page is plain ASCII and reads the same whatever character set a reader
// assumes.
QString HtmlAsciiEscape(const QString& text);

// Text inside an RTF document that declares the Windows-1252 code page and
// one fallback character per Unicode character (\ansicpg1252, \uc1):
// \ { } escaped with a backslash; a character beyond ASCII as \'hh, its
// byte in the code page, or as \uN? (N the signed 16-bit code, each half of
// a surrogate pair on its own) where the code page lacks it; a line break
// (CR LF, CR or LF) ends the paragraph as the documents' own lines do: \par
// and CR LF. The result is plain ASCII.
QString RtfEscape(const QString& text);

// Text kept on one line of a line-based document: every line break (CR LF,
// CR or LF) becomes one blank. The entry copy and the documents' text
// columns share this rule.
QString OnOneLine(QString text);
