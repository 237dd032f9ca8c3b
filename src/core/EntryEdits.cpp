/*
 * Edits journal entries in memory: fields over a whole entry or one line, new entries, added lines
 * and removal. The setters check their range first and return whether a stored value really
 * changed. Lines and LineId run in parallel, so whatever adds or removes lines must keep both in
 * step with LastLine. An entry's note sits on its last line, and AddCompoundLine takes it off and
 * puts it back around its sort.
 */
#include "core/EntryEdits.h"

#include "core/DateStyle.h"
#include "core/EntryNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds that are reversed or reach past the journal are refused whole, not clipped.
bool ValidBounds(const Book& book, EntryBounds bounds)
{
    return bounds.first >= 0 && bounds.first <= bounds.last && bounds.last <= book.LastLine;
}

bool InJournal(const Book& book, std::int32_t line)
{
    return line >= 0 && line <= book.LastLine;
}

template <typename T, typename V>
bool Assign(T& field, const V& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

bool SetEntryDate(Book& book, EntryBounds bounds, DateValue date)
{
    bool changed = false;
    // Assign stands before "|| changed" on purpose: the other way round, the first change would
    // short-circuit the rest and leave later lines with their old date. The loops for number and
    // reconciled mark depend on the same order.
    for (std::int32_t k = bounds.first; ValidBounds(book, bounds) && k <= bounds.last; ++k)
        changed = Assign(book.Lines[std::size_t(k)].LineDate, date) || changed;
    return changed;
}

bool SetEntryNumber(Book& book, EntryBounds bounds, const QString& number)
{
    // Converted before the loop, so that Assign compares stored forms and not the typed text.
    const EntryNumber fitted(number);
    bool changed = false;
    for (std::int32_t k = bounds.first; ValidBounds(book, bounds) && k <= bounds.last; ++k)
        changed = Assign(book.LineId[std::size_t(k)], fitted) || changed;
    return changed;
}

bool SetEntryNote(Book& book, EntryBounds bounds, const QString& note)
{
    if (!ValidBounds(book, bounds))
        return false;
    // The last line's note closes the entry, so a blank one is stored as "_" rather than left
    // empty.
    const QString stored = note.trimmed().isEmpty() ? QStringLiteral("_") : note;
    return Assign(book.Lines[std::size_t(bounds.last)].LineNote, stored);
}

bool SetLineFolio(Book& book, std::int32_t line, Currency folio)
{
    return InJournal(book, line) && Assign(book.Lines[std::size_t(line)].LineFolio, folio);
}

bool SetLineAmount(Book& book, std::int32_t line, Currency amount)
{
    return InJournal(book, line) && Assign(book.Lines[std::size_t(line)].LineAmount, amount);
}

bool SetEntryReconciled(Book& book, EntryBounds bounds, std::uint8_t mark)
{
    bool changed = false;
    for (std::int32_t k = bounds.first; ValidBounds(book, bounds) && k <= bounds.last; ++k)
        changed = Assign(book.Lines[std::size_t(k)].LineReconciled, mark) || changed;
    return changed;
}

DateValue EntryDateOrToday(const QString& text, BookSession& session)
{
    const DateValue date = ParseEntryDate(text, session);
    // 0 is also the value of 30 December 1899, so that date turns into today as well.
    return date != 0 ? date : TodayDate();
}

EntryBounds AppendEntry(Book& book, const std::vector<EntryLine>& lines, DateValue date, bool numbered)
{
    // The returned bounds have first above last, which ValidBounds rejects, so passing them on to
    // a setter changes nothing.
    if (lines.empty())
        return {book.LastLine + 1, book.LastLine};
    // Done before `first` is computed, which would be out of date if this call shortened the
    // journal.
    DropUntypedStart(book);
    const std::int32_t first = book.LastLine + 1;
    // The number is found with the first line in place, so that the lines
    // above it are the entries before, however long the new entry is.
    book.resizeJournal(first);
    const QString number = numbered ? NextEntryNumber(book) : QString();
    // resizeJournal takes the new last line, not a count: with LastLine 9 and three lines, `first`
    // is 10 and the journal grows to 10, then to 12.
    book.resizeJournal(first + std::int32_t(lines.size()) - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto k = std::size_t(first) + i;
        book.Lines[k] = lines[i];
        book.Lines[k].LineDate = date;
        book.LineId[k] = numbered ? EntryNumber(number) : EntryNumber();
    }
    return {first, book.LastLine};
}

EntryBounds AddCompoundLine(Book& book, EntryBounds bounds, std::uint8_t kind)
{
    // The new line goes to the end of the journal, so only the last entry can grow; for others the
    // bounds come back unchanged.
    if (!ValidBounds(book, bounds) || bounds.last != book.LastLine)
        return bounds;
    const NoteText note = book.Lines[std::size_t(bounds.last)].LineNote;
    book.Lines[std::size_t(bounds.last)].LineNote.clear();
    book.resizeJournal(book.LastLine + 1);
    const auto added = std::size_t(book.LastLine);
    EntryLine& line = book.Lines[added];
    line.LineDate = book.Lines[added - 1].LineDate;
    line.LineKind = kind;
    book.LineId[added] = book.LineId[added - 1];
    bounds.last = book.LastLine;
    // A debit added to a debit and a credit gives kinds 1, 2, 1, sorted to 1, 1, 2; the note then
    // goes to the credit line, now the last.
    SortEntryLinesByKind(book, bounds);
    book.Lines[std::size_t(bounds.last)].LineNote = note;
    return bounds;
}

void SortEntryLinesByKind(Book& book, EntryBounds bounds)
{
    if (!ValidBounds(book, bounds))
        return;
    // LineId is not sorted along, which holds as long as all lines of the entry carry one number.
    std::stable_sort(book.Lines.begin() + bounds.first, book.Lines.begin() + bounds.last + 1,
                     [](const EntryLine& a, const EntryLine& b) { return a.LineKind < b.LineKind; });
}

RemovedEntry RemoveEntry(Book& book, EntryBounds bounds)
{
    RemovedEntry removed;
    if (!ValidBounds(book, bounds)) {
        // The inner max keeps the upper limit at 0 or more in an empty journal, since std::clamp
        // needs its limits in order.
        removed.showLine = std::clamp(bounds.first, 0, std::max(book.LastLine, 0));
        return removed;
    }
    book.Lines.erase(book.Lines.begin() + bounds.first, book.Lines.begin() + bounds.last + 1);
    book.LineId.erase(book.LineId.begin() + bounds.first, book.LineId.begin() + bounds.last + 1);
    book.LastLine -= bounds.last - bounds.first + 1;
    removed.journalEmptied = book.LastLine < 1;
    removed.showLine = removed.journalEmptied ? 0 : std::min(bounds.first, book.LastLine);
    return removed;
}

ScrollerAfterNewLine CompoundScrollerAfterNewLine(int boxHeightTwips, int nextRowTop, std::int32_t entryBoxOffset)
{
    ScrollerAfterNewLine plan;
    plan.entryBoxOffset = entryBoxOffset;
    if (boxHeightTwips >= nextRowTop + entryBoxOffset)
        return plan;
    plan.show = true;
    if (plan.entryBoxOffset == 0)
        plan.entryBoxOffset = CompoundRowOffsetStep;
    // With a box of 2800, a next row at 3000 and an offset of 200, the row does not fit and the
    // maximum is 3200 - 2100 = 1100.
    plan.maximum = std::int32_t(std::nearbyint(nextRowTop + plan.entryBoxOffset - 0.75 * boxHeightTwips));
    return plan;
}
