#pragma once
// The system clipboard: plain text, and RTF (mime type "text/rtf") or a
// format of the program's own beside the same copy's plain text. RTF
// travels as Windows-1252 bytes, as the other programs expect of the format.

#include <QByteArray>
#include <QString>
#include <optional>

namespace Clipboard {

void clear();
// Replaces the whole clipboard by one plain text.
void setText(const QString& text);
// Empties the clipboard, then puts one copy on it in two formats.
void setTextAndRtf(const QString& text, const QString& rtf);
// Empties the clipboard, then puts one copy on it as plain text and as the
// bytes of another format (a mime type).
void setTextAndData(const QString& text, const QString& mimeType, const QByteArray& data);
// The plain text on the clipboard; "" when it holds none.
QString text();
// The RTF on the clipboard; "" when it holds none.
QString rtf();
// The bytes of a format on the clipboard; nothing when it holds none.
std::optional<QByteArray> data(const QString& mimeType);

} // namespace Clipboard
