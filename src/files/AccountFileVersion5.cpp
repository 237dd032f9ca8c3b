/*
 * Splits old journal lines, which can hold a debit and a credit side at once, into lines of one
 * side each, and gathers the notes of an entry onto its last line. The converter takes the lines
 * through add() in file order; finishInto() must come last, because it closes the final entry and
 * hands the lines to the book. Group lines go through ConvertOldGroup instead, one new line for
 * each old one.
 */
#include "files/AccountFileVersion5.h"

namespace {

void appendNote(QString& notes, const QString& note)
{
    if (note.isEmpty())
        return;
    if (!notes.isEmpty())
        notes += QLatin1Char(' ');
    notes += note;
}

} // namespace

// Zero characters go first, so that spaces standing before one at the end are trimmed too. Spaces
// inside the text stay, and a note of spaces alone comes out empty.
QString CleanOldNote(const QString& note)
{
    QString cleaned = note;
    cleaned.remove(QChar(u'\0'));
    qsizetype first = 0;
    qsizetype last = cleaned.size();
    while (first < last && cleaned.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && cleaned.at(last - 1) == QLatin1Char(' '))
        --last;
    return cleaned.mid(first, last - first);
}

// Twice the count, since an old line gives at most a debit and a credit line.
void OldJournalConverter::reserve(std::size_t oldLineCount)
{
    m_lines.reserve(2 * oldLineCount);
    m_ids.reserve(2 * oldLineCount);
}

// Lines and numbers are pushed together, so both vectors keep matching indexes. The note is left
// to closeEntry.
void OldJournalConverter::append(const EntryNumber& entryNumber, const OldEntryLine& old, std::uint8_t kind,
                                 Currency folio, Currency amount)
{
    EntryLine line;
    line.LineDate = old.OldLineDate;
    line.LineKind = kind;
    line.LineFolio = folio;
    line.LineAmount = amount;
    line.LineReconciled = old.OldLineReconciled;
    m_lines.push_back(std::move(line));
    m_ids.push_back(entryNumber);
}

void OldJournalConverter::add(const EntryNumber& entryNumber, const OldEntryLine& old)
{
    const QString note = CleanOldNote(old.OldLineNote);
    // A side with an amount and no folio books that amount to no account:
    // it is kept on folio 0, which the folio check at Save names.
    const bool debit = old.OldDebitFolio > Currency() || !old.OldDebitAmount.isZero();
    const bool credit = old.OldCreditFolio > Currency() || !old.OldCreditAmount.isZero();
    // A negative folio becomes 0: folio -3 with amount 50 gives a line on folio 0 with amount 50.
    const auto folioOf = [](Currency folio) { return folio > Currency() ? folio : Currency(); };
    if (!debit && !credit)
        return keepNoteWithoutLine(entryNumber, note);

    // closeEntry writes to the last line in m_lines, so it must run before a line of the new
    // number is appended.
    if (entryOpen() && !(m_ids.back() == entryNumber))
        closeEntry();
    if (!entryOpen()) {
        // Waiting notes of another entry number have no line of theirs to go to.
        if (m_waitingId == entryNumber)
            m_openNotes = std::exchange(m_waitingNotes, QString());
        m_waitingNotes.clear();
    }
    if (debit)
        append(entryNumber, old, DebitLine, folioOf(old.OldDebitFolio), old.OldDebitAmount);
    if (credit)
        append(entryNumber, old, CreditLine, folioOf(old.OldCreditFolio), old.OldCreditAmount);
    appendNote(m_openNotes, note);
    // A line with both sides ends its entry. Its credit line was appended last and so takes the
    // note.
    if (debit && credit)
        closeEntry();
}

void OldJournalConverter::keepNoteWithoutLine(const EntryNumber& entryNumber, const QString& note)
{
    if (note.isEmpty())
        return;
    const bool besideItsEntry = !m_lines.empty() && m_ids.back() == entryNumber;
    if (besideItsEntry && entryOpen())
        return appendNote(m_openNotes, note);
    if (besideItsEntry) {
        // The entry of this number has just ended: its last line takes the note.
        NoteText& last = m_lines.back().LineNote;
        // The underscore is what closeEntry writes for no note, so it is replaced, not joined: "_"
        // and "Paid" give "Paid", while "Rent" and "Paid" give "Rent Paid".
        QString joined = last == QLatin1String("_") ? QString() : last.toString();
        appendNote(joined, note);
        last = joined;
        return;
    }
    if (!(m_waitingId == entryNumber))
        m_waitingNotes.clear();
    m_waitingId = entryNumber;
    appendNote(m_waitingNotes, note);
}

void OldJournalConverter::closeEntry()
{
    static const QString noNote = QStringLiteral("_");
    if (!entryOpen())
        return;
    m_lines.back().LineNote = m_openNotes.isEmpty() ? noNote : std::exchange(m_openNotes, QString());
    m_openFirst = m_lines.size();
}

void OldJournalConverter::finishInto(Book& book, DateValue today)
{
    // The last entry has no successor to close it, so its note is placed here, before the lines
    // leave.
    closeEntry();
    book.Lines = std::exchange(m_lines, {});
    book.LineId = std::exchange(m_ids, {});
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
    m_openFirst = 0;
    if (book.LastLine < 0) {
        NewStartJournal(book, today);
        if (!m_waitingNotes.isEmpty())
            book.Lines.back().LineNote = std::exchange(m_waitingNotes, QString());
    }
    // Room after the lines, as for a book of the current layout, so the
    // first entries added do not copy the journal.
    book.reserveJournal(JournalCapacityAfterLoad(book.Lines.size()));
}

std::vector<EntryLine> ConvertOldGroup(const std::vector<OldEntryLine>& oldLines)
{
    if (oldLines.empty())
        return GroupTemplate();
    std::vector<EntryLine> lines(oldLines.size());
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        const OldEntryLine& old = oldLines[i];
        EntryLine& line = lines[i];
        // The debit folio wins if both are set, and amounts are not carried over. A line with
        // neither folio keeps its default kind and is judged later by keepSidedGroupLines.
        if (old.OldDebitFolio > Currency()) {
            line.LineKind = DebitLine;
            line.LineFolio = old.OldDebitFolio;
        } else if (old.OldCreditFolio > Currency()) {
            line.LineKind = CreditLine;
            line.LineFolio = old.OldCreditFolio;
        }
        line.LineNote = CleanOldNote(old.OldLineNote);
    }
    return lines;
}
