/*
 * Turns names, notes, entry numbers and amounts into fields of the account files, and reads some
 * of them back. CleanFileText is the shared step that removes what would break a line or a field.
 * The writer and reader objects remember the last entry number, so one object kept for a run of
 * lines saves converting repeated numbers.
 */
#include "files/TextAccountFileFields.h"

#include "core/TrimSpaces.h"
#include "files/TextAccountFileNumbers.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Whether the text is one "-" or more followed only by blanks.
bool dashesThenBlanks(const QString& text)
{
    qsizetype dashes = 0;
    while (dashes < text.size() && text.at(dashes) == QLatin1Char('-'))
        ++dashes;
    // Dashes with nothing after them count too, since all_of is true for an empty range.
    return dashes > 0
        && std::all_of(text.cbegin() + dashes, text.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

QString CleanFileText(const QString& text, bool removeCommas)
{
    const bool clean = std::none_of(text.begin(), text.end(), [&](QChar c) {
        return isLineBreak(c) || c.isNull() || (removeCommas && c == QLatin1Char(','));
    });
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            // CR LF is one line break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
        } else if (!c.isNull() && !(removeCommas && c == QLatin1Char(','))) {
            out += c;
        }
    }
    return out;
}

QString CleanFileNote(const QString& note)
{
    // The outer blanks go first, then the commas: ", edge ," is " edge ".
    QString cleaned = TrimSpaces(CleanFileText(note, false));
    cleaned.remove(QLatin1Char(','));
    // A note of " , " is trimmed to "," and then emptied, so it becomes "_"; ", ," keeps its inner
    // blank and stays a blank.
    if (cleaned.isEmpty() && !note.isEmpty())
        return QStringLiteral("_");
    return cleaned;
}

QByteArray FileEntryNumber(const EntryNumber& id)
{
    return CodePage::encode(TrimSpaces(CleanFileText(id.trimmed(), true)));
}

QString BusinessNameLine(const QString& name)
{
    const QString line = CleanFileText(name, false);
    // "---" is written as "--- " and "--- " with one blank more, so the name's own trailing blanks
    // survive reading.
    return dashesThenBlanks(line) ? line + QLatin1Char(' ') : line;
}

QString BusinessNameOfLine(const QString& line)
{
    return dashesThenBlanks(line) && line.endsWith(QLatin1Char(' ')) ? line.chopped(1) : line;
}

void JournalFieldWriter::appendEntryNumber(QByteArray& out, const EntryNumber& id)
{
    // The flag matters for the first line: an id equal to a default EntryNumber would otherwise
    // match before any text was made for it.
    if (!m_hasLastId || !(id == m_lastId)) {
        m_lastIdText = FileEntryNumber(id);
        m_lastId = id;
        m_hasLastId = true;
    }
    out.append(m_lastIdText);
}

void JournalFieldWriter::appendAmountsAndNote(QByteArray& out, const EntryLine& line)
{
    if (line.LineKind == DebitLine)
        AppendPrintedAmount(out, line.LineAmount);
    // Both commas are written whatever the side, so a credit line starts with an empty debit field
    // and the note stays third.
    out.append(',');
    if (line.LineKind == CreditLine)
        AppendPrintedAmount(out, line.LineAmount);
    out.append(',');
    if (!line.LineNote.isEmpty())
        out.append(CodePage::encode(CleanFileNote(line.LineNote)));
}

std::int32_t LastWrittenLine(const Book& book)
{
    const auto arrays = std::min(book.Lines.size(), book.LineId.size());
    // With arrays of 5 and 4 elements and a LastLine of 9 this gives 3; an empty array gives at
    // most -1, no line at all.
    return std::min<std::int32_t>(book.LastLine, std::int32_t(arrays) - 1);
}

const EntryNumber& FileEntryNumberReader::read(QByteArrayView text)
{
    // The raw bytes are compared, so repeated numbers are not decoded again; the flag keeps an
    // empty first field from matching the empty m_lastText.
    if (!m_hasLast || text != QByteArrayView(m_lastText)) {
        m_last = CodePage::decode(text);
        m_lastText = text.toByteArray();
        m_hasLast = true;
    }
    // The reference is to the member, so the next read that finds another number changes what it
    // refers to.
    return m_last;
}
