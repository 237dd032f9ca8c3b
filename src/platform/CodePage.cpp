/*
 * Converts between UTF-16 text and Windows-1252 bytes. Both directions rest on one table for
 * 0x80..0x9F, read by index when decoding and searched when encoding; the other bytes equal their
 * character's number. Encoding for output reports each character it replaces to the innermost
 * LostCharacters of the thread, and these objects form a stack through their outer pointers.
 * withPageMarks is a separate step on text, which has to run before encoding to have an effect on
 * the bytes.
 */
#include "platform/CodePage.h"

#include <algorithm>
#include <array>

namespace {

constexpr char Unmapped = '?';

// The characters of the bytes 0x80..0x9F; the undefined bytes stand for the
// control character of their own number.
constexpr std::array<char16_t, 32> HighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char16_t wideOfByte(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? HighControls[byte - 0x80] : char16_t(byte);
}

// The byte of a character, or -1 when the code page has none.
int byteOfChar(char16_t c)
{
    // These ranges are the same in Latin-1 and need no search. U+0080 to U+009F must go through
    // the table: U+0081 is found at index 1 and gives 0x81, but U+0080 has no byte, because 0x80
    // is the euro sign.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

namespace CodePage {

namespace {
// The top of this thread's stack of open objects, null when none is open. Being thread-local, it
// needs no lock.
thread_local LostCharacters* innermostLost = nullptr;
}

// Links the object on top of the one open so far. Objects must close in the reverse order of
// opening, as local variables do, since the destructor puts this saved pointer back.
LostCharacters::LostCharacters() : m_outer(innermostLost)
{
    innermostLost = this;
}

LostCharacters::~LostCharacters()
{
    // Must come before the loop, so that note() reaches the outer object and not the one being
    // destroyed.
    innermostLost = m_outer;
    if (m_outer) {
        for (qsizetype i = 0; i < m_characters.size(); ++i) {
            const qsizetype size = m_characters.at(i).isHighSurrogate() && i + 1 < m_characters.size() ? 2 : 1;
            note(QStringView(m_characters).mid(i, size));
            // Together with the loop's own step this moves past both halves of a pair.
            i += size - 1;
        }
    }
}

void LostCharacters::note(QStringView character)
{
    if (!innermostLost || character.isEmpty())
        return;
    const char32_t code = character.size() == 2 && character.at(0).isHighSurrogate()
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : char32_t(character.at(0).unicode());
    // The set answers whether a character is known, while the string keeps the order of first
    // meeting; both must change together.
    if (!innermostLost->m_seen.contains(code)) {
        innermostLost->m_seen.insert(code);
        innermostLost->m_characters += character;
    }
}

void LostCharacters::forgetNoted()
{
    if (!innermostLost)
        return;
    innermostLost->m_characters.clear();
    innermostLost->m_seen.clear();
}

namespace {

// One loop serves both public encoders, so their bytes cannot drift apart; the parameter decides
// only whether losses are noted.
template <bool Noting>
QByteArray encoded(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character that no single byte holds.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A pair gives one "?", so the result can be shorter than text.size().
            bytes.append(Unmapped);
            if constexpr (Noting)
                LostCharacters::note(QStringView(text).mid(i, 2));
            ++i;
            continue;
        }
        // A surrogate without its partner comes here too, finds no byte and becomes a "?" of its
        // own.
        const int byte = byteOfChar(c.unicode());
        bytes.append(byte < 0 ? Unmapped : char(byte));
        if (Noting && byte < 0)
            LostCharacters::note(QStringView(text).mid(i, 1));
    }
    return bytes;
}

} // namespace

QByteArray encode(const QString& text)
{
    return encoded<true>(text);
}

QByteArray encodeUnnoted(const QString& text)
{
    return encoded<false>(text);
}

QString decode(QByteArrayView bytes)
{
    // The characters start out unset, which is fine because the loop writes every position.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(wideOfByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

// On false, the bytes of the characters before the failing one have already been written to `out`,
// so the caller must not use the buffer.
bool encodeExactly(QStringView text, char* out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = byteOfChar(text[i].unicode());
        if (byte < 0)
            return false; // surrogates land here too
        out[i] = char(byte);
    }
    return true;
}

bool isBlank(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (!QChar(wideOfByte(static_cast<unsigned char>(c))).isSpace())
            return false;
    }
    return true;
}

QChar charOfByte(unsigned char byte)
{
    return QChar(wideOfByte(byte));
}

int charCode(QChar c)
{
    // A real "?" also gives 63; holds() tells it apart from a character without a byte.
    const int byte = byteOfChar(c.unicode());
    return byte < 0 ? int(Unmapped) : byte;
}

bool holds(QChar c)
{
    return byteOfChar(c.unicode()) >= 0;
}

bool holdsAll(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return holds(c); });
}

bool isDirectionMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

namespace {

// Whether withPageMarks changes the character.
bool needsPageMark(QChar c)
{
    // Whatever the code page can store stays as it is, including the no-break space U+00A0, which
    // is itself a space separator.
    if (c.unicode() < 0x100 || holds(c))
        return false;
    const char16_t u = c.unicode();
    return c.category() == QChar::Separator_Space || c.isDigit() || u == 0x066A || u == 0x066B || u == 0x066C
        || isDirectionMark(c);
}

} // namespace

QString withPageMarks(const QString& text)
{
    // Text with nothing to change is returned without building a second string.
    if (std::none_of(text.cbegin(), text.cend(), needsPageMark))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!needsPageMark(c)) {
            out += c;
            continue;
        }
        // The narrow no-break space U+202F becomes U+00A0, and the Arabic digit U+0663, of digit
        // value 3, becomes "3". A direction mark matches no branch and adds nothing, so the result
        // can be shorter than the text.
        const char16_t u = c.unicode();
        if (c.category() == QChar::Separator_Space)
            out += QChar(0x00A0);
        else if (c.isDigit())
            out += QChar(u'0' + c.digitValue());
        else if (u == 0x066A)
            out += QLatin1Char('%');
        else if (u == 0x066B)
            out += QLatin1Char('.');
        else if (u == 0x066C)
            out += QLatin1Char(',');
        // A direction mark is left out.
    }
    return out;
}

std::optional<QChar> charOfCode(int code)
{
    // Checked before the cast, which would otherwise wrap 256 round to 0.
    if (code < 0 || code > 0xFF)
        return std::nullopt;
    return QChar(wideOfByte(static_cast<unsigned char>(code)));
}

} // namespace CodePage
