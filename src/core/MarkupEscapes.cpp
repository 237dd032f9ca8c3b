#include "core/MarkupEscapes.h"

#include "core/EntryClipboardText.h"

#include "platform/CodePage.h"

#include <cstdint>

namespace {

const QString RtfParagraphEnd = QStringLiteral("\\par\r\n");

// \'hh with two lower-case hexadecimal digits.
QString RtfByte(int byte)
{
    return QStringLiteral("\\'") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0'));
}

// \uN? with N the code unit read as a signed 16-bit number.
QString RtfUnicode(char16_t unit)
{
    return QStringLiteral("\\u") + QString::number(std::int16_t(unit)) + QLatin1Char('?');
}

// True when the text holds nothing that RTF must escape: most book text,
// which then goes into the document as it is, without a copy.
bool RtfAsItIs(const QString& text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x80 || code == '\\' || code == '{' || code == '}' || code == '\r' || code == '\n')
            return false;
    }
    return true;
}

} // namespace

QString HtmlEscape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString HtmlAsciiEscape(const QString& text)
{
    const QString escaped = HtmlEscape(text);
    QString ascii;
    ascii.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c.unicode() < 0x80) {
            ascii += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < escaped.size() && escaped.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, escaped.at(++i));
        else if (c.isSurrogate())
            code = 0xFFFD;
        ascii += QStringLiteral("&#") + QString::number(std::uint32_t(code)) + QLatin1Char(';');
    }
    return ascii;
}

QString RtfEscape(const QString& text)
{
    if (RtfAsItIs(text))
        return text;
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}':
            escaped += QLatin1Char('\\');
            escaped += c;
            continue;
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            escaped += RtfParagraphEnd;
            continue;
        case '\n':
            escaped += RtfParagraphEnd;
            continue;
        default:
            break;
        }
        if (c.unicode() < 0x80) {
            escaped += c;
            continue;
        }
        const int byte = CodePage::charCode(c);
        if (byte != '?')
            escaped += RtfByte(byte);
        else
            escaped += RtfUnicode(c.unicode());
    }
    return escaped;
}

QString OnOneLine(QString text)
{
    // One rule for line breaks, the same as a note's where it enters the book.
    return NoteOnOneLine(std::move(text));
}
