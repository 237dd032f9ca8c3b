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

void OldJournalConverter::reserve(std::size_t oldLineCount)
{
    m_lines.reserve(2 * oldLineCount);
    m_ids.reserve(2 * oldLineCount);
}

void OldJournalConverter::append(const EntryNumber& entryNumber, const OldEntryLine& old, std::uint8_t kind,
                                 Currency folio, Currency amount)
{
    EntryLine line;
    line.LineDate = old.OldLineDate;
    line.LineKind = kind;
    line.LineFolio = folio;
    line.LineAmount = amount;
    line.LineReconciled = old.OldLineReconciled;
    if (m_lines.empty())
        line.LineNote = std::exchange(m_notesBeforeFirstLine, QString());
    m_lines.push_back(std::move(line));
    m_ids.push_back(entryNumber);
}

void OldJournalConverter::add(const EntryNumber& entryNumber, const OldEntryLine& old)
{
    if (old.OldDebitFolio > Currency())
        append(entryNumber, old, DebitLine, old.OldDebitFolio, old.OldDebitAmount);
    if (old.OldCreditFolio > Currency())
        append(entryNumber, old, CreditLine, old.OldCreditFolio, old.OldCreditAmount);
    appendNote(m_lines.empty() ? m_notesBeforeFirstLine : m_lines.back().LineNote, CleanOldNote(old.OldLineNote));
}

void OldJournalConverter::gatherEntryNotes()
{
    static const QString noNote = QStringLiteral("_");
    std::size_t first = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const bool endsEntry = i + 1 == m_lines.size() || !(m_ids[i + 1] == m_ids[i]);
        if (!endsEntry)
            continue;
        QString notes;
        for (std::size_t j = first; j <= i; ++j)
            appendNote(notes, std::exchange(m_lines[j].LineNote, QString()));
        m_lines[i].LineNote = notes.isEmpty() ? noNote : notes;
        first = i + 1;
    }
}

void OldJournalConverter::finishInto(Book& book, DateValue today)
{
    gatherEntryNotes();
    m_lines.shrink_to_fit();
    m_ids.shrink_to_fit();
    book.Lines = std::exchange(m_lines, {});
    book.LineId = std::exchange(m_ids, {});
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
    if (book.LastLine < 0) {
        NewStartJournal(book, today);
        if (!m_notesBeforeFirstLine.isEmpty())
            book.Lines.back().LineNote = std::exchange(m_notesBeforeFirstLine, QString());
    }
}

std::vector<EntryLine> ConvertOldGroup(const std::vector<OldEntryLine>& oldLines)
{
    if (oldLines.size() < 2)
        return GroupTemplate();
    std::vector<EntryLine> lines(oldLines.size());
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        const OldEntryLine& old = oldLines[i];
        EntryLine& line = lines[i];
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
