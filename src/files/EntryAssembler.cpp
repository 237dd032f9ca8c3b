#include "files/EntryAssembler.h"

#include "core/EntryClipboardText.h"
#include "core/LineSides.h"
#include "files/TextAccountFileNumbers.h"
#include "platform/CodePage.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Debits first, then credits.
int sideRank(std::uint8_t kind)
{
    return kind == DebitLine ? 0 : kind == CreditLine ? 1 : 2;
}

} // namespace

QString EntryTooBigMessage()
{
    return QStringLiteral("Stopping, a compound entry was too big to load...");
}

void EntryAssembler::reserve(std::size_t lines)
{
    try {
        m_lines.reserve(lines);
        m_ids.reserve(lines);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

LineRefusal EntryAssembler::add(const JournalLineFields& fields)
{
    EntryLine line;
    QString why;
    const std::optional<DateValue> date = m_dates.read(fields.date, fields.line, why);
    if (!date)
        return LineRefusal::because(why);
    line.LineDate = *date;

    const std::optional<Currency> folio = ParseFileNumber(fields.folio);
    if (!folio)
        return LineRefusal::because(QStringLiteral("The folio %1 is not a number.").arg(QuotedExcerpt(fields.folio)));
    line.LineFolio = *folio;

    const std::pair<QByteArrayView, std::uint8_t> columns[] = {{fields.debit, DebitLine}, {fields.credit, CreditLine}};
    for (const auto& [column, kind] : columns) {
        if (IsBlankField(column))
            continue;
        const std::optional<Currency> amount = ParseFileNumber(column);
        if (!amount)
            return LineRefusal::because(QStringLiteral("The %1 amount %2 is not a number.")
                                            .arg(kind == DebitLine ? QStringLiteral("debit") : QStringLiteral("credit"),
                                                 QuotedExcerpt(column)));
        line.LineAmount = *amount;
        line.LineKind = kind;
    }

    // A line break in a note becomes a blank here, where it enters the
    // book, as a pasted note's does.
    if (HasLineBreak(fields.note))
        line.LineNote = NoteText::fromCodePage(NoteOnOneLine(fields.note));
    else if (!fields.note.isEmpty())
        line.LineNote = NoteText::fromCodePage(fields.note);
    // A line with neither amount books nothing and has no side: it is not
    // kept (no entry could show it, and Save would refuse it), as an entry
    // group's line of no side is not; its note ends the entry all the same.
    if (!HasSide(line)) {
        m_entryNumbers.read(fields.entryNumber);
        if (!line.LineNote.isEmpty())
            endEntryWithNote(line.LineNote.toString());
        return {};
    }
    // A line without a note joins the entry's lines still open; one more
    // than the entry window holds stops the file.
    if (line.LineNote.isEmpty() && m_lines.size() - m_entryFirst >= std::size_t(MaxLinesBeforeNote))
        return LineRefusal::stopping(EntryTooBigMessage());

    m_ids.push_back(m_entryNumbers.read(fields.entryNumber));
    if (!m_waitingNote.isEmpty() && !line.LineNote.isEmpty())
        line.LineNote = JoinedNotes(std::exchange(m_waitingNote, QString()), line.LineNote.toString());
    addToEntry(std::move(line));
    return {};
}

void EntryAssembler::endEntryWithNote(const QString& note)
{
    if (m_lines.size() > m_entryFirst) {
        // The last of the open lines, in their order of sides, ends the entry.
        m_lines.back().LineNote = JoinedNotes(m_waitingNote, note);
        m_waitingNote.clear();
        m_entryFirst = m_lines.size();
    } else if (!m_lines.empty()) {
        // An entry of no kept line: its note joins the entry before.
        m_lines.back().LineNote = JoinedNotes(m_lines.back().LineNote.toString(), note);
    } else {
        // Before any kept line: the first entry to end takes it.
        m_waitingNote = JoinedNotes(m_waitingNote, note);
    }
}

void EntryAssembler::addToEntry(EntryLine&& line)
{
    if (!line.LineNote.isEmpty()) {
        m_lines.push_back(std::move(line));
        m_entryFirst = m_lines.size();
        return;
    }
    // After every open line of the same or an earlier side: a stable order.
    const int rank = sideRank(line.LineKind);
    if (m_lines.size() == m_entryFirst || sideRank(m_lines.back().LineKind) <= rank) {
        m_lines.push_back(std::move(line));
        return;
    }
    auto at = m_lines.end();
    while (at != m_lines.begin() + std::ptrdiff_t(m_entryFirst) && sideRank((at - 1)->LineKind) > rank)
        --at;
    m_lines.insert(at, std::move(line));
}

void EntryAssembler::finish()
{
    if (m_lines.size() > m_entryFirst)
        endEntryWithNote(QStringLiteral("_"));
}

void EntryAssembler::finishInto(Book& book)
{
    finish();
    book.Lines = std::move(m_lines);
    book.LineId = std::move(m_ids);
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
    m_lines.clear();
    m_ids.clear();
    m_entryFirst = 0;
}
