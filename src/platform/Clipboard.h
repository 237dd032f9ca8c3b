#pragma once
// The system clipboard: plain text, and RTF (mime type "text/rtf") beside
// the same copy's plain text. RTF travels as Windows-1252 bytes, as the
// other programs expect of the format.

#include <QString>

namespace Clipboard {

void clear();
// Replaces the whole clipboard by one plain text.
void setText(const QString& text);
// Empties the clipboard, then puts one copy on it in two formats.
void setTextAndRtf(const QString& text, const QString& rtf);
// The plain text on the clipboard; "" when it holds none.
QString text();
// The RTF on the clipboard; "" when it holds none.
QString rtf();

} // namespace Clipboard
