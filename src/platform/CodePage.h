#pragma once
// The single-byte Windows-1252 code page in which the files store their
// texts: Latin-1 with typographic characters in 0x80..0x9F.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QSet>
#include <QString>
#include <QStringView>
#include <optional>

namespace CodePage {

// One byte per character; a character the code page lacks is written as "?"
// (one "?" for a character outside the 16-bit range, too), and noted in the
// LostCharacters open on this thread. For text that goes out (a file, the
// clipboard, an e-mail), so that the command writing it can name the loss.
QByteArray encode(const QString& text);

// The same bytes, noting nothing: for text compared or kept in memory as it
// would be stored, which writes nothing out.
QByteArray encodeUnnoted(const QString& text);

// While one is open, the characters encode() writes as "?" on this thread,
// each once in the order first met, so that the command that wrote them
// (shell/CommandGuard) can name the text its output could not hold. One
// opened inside another passes what it noted on to the outer one when it
// closes.
class LostCharacters {
public:
    LostCharacters();
    ~LostCharacters();
    LostCharacters(const LostCharacters&) = delete;
    LostCharacters& operator=(const LostCharacters&) = delete;

    // The characters noted, each once; empty when none was lost.
    const QString& characters() const { return m_characters; }
    // Notes a character (a surrogate pair as one) in the innermost open one.
    static void note(QStringView character);
    // Forgets what the innermost open one noted: a write that failed left
    // nothing out with "?" in it.
    static void forgetNoted();

private:
    LostCharacters* m_outer;
    QString m_characters;
    QSet<char32_t> m_seen; // the characters of m_characters, found at once in a long file
};
// One character per byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the
// same number, and encode back to their byte.
QString decode(QByteArrayView bytes);

// Writes the byte of each character to `out` (room for text.size() bytes)
// and returns true, or returns false as soon as a character has none: the
// characters then cannot be kept as bytes without loss.
bool encodeExactly(QStringView text, char* out);
// Whether the character of every byte is white space, as QChar::isSpace()
// counts it (true for no bytes).
bool isBlank(QByteArrayView bytes);
// The character of one byte.
QChar charOfByte(unsigned char byte);

// The code 0..255 of a character in the code page; the code of "?" (63)
// for a character the code page lacks.
int charCode(QChar c);
// The character of a code 0..255; nothing for any other number.
std::optional<QChar> charOfCode(int code);

// Whether the code page has a byte for the character, and for every
// character of the text (a surrogate pair never).
bool holds(QChar c);
bool holdsAll(QStringView text);

// Whether the character is a mark that sets the direction of the text
// around it and shows nothing (the marks around the fields of an ar_EG date).
bool isDirectionMark(QChar c);

// The text with the marks of figures the code page lacks written as its
// own, so that no figure or date of a document reads "?": digits of any
// script as ASCII digits, the Arabic decimal separator as ".", the Arabic
// thousands separator as ",", the Arabic percent sign as "%", a space as
// the no-break space (a grouping space: the narrow no-break space of
// fr_FR, the thin space), and direction marks left out. Every other
// character stays as it is.
QString withPageMarks(const QString& text);

} // namespace CodePage
