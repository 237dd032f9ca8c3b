/*
 * Sizes the journal and chart arrays of a book, and makes and recognises its blank first entry.
 * The parallel arrays are resized together so that one index stays valid in all of them.
 * NewStartJournal and DropUntypedStart share one idea of a blank entry: a change to what the first
 * writes must be matched in what the second accepts, or untouched entries would stay in the
 * journal.
 */
#include "core/Book.h"

#include "core/EntryNumbers.h"
#include "platform/HugePages.h"
#include "platform/StringIds.h"

#include <algorithm>

// A million-line journal is mostly these two arrays; keep them lean.
static_assert(sizeof(EntryLine) == 32);
static_assert(sizeof(EntryNumber) == 4);

int AccountTypeStringId(int code)
{
    // The position in this table is the type code, so its order must follow AccountType; a code
    // outside 0 to 8 reads as Other.
    static constexpr int ids[] = {StringId::CurrentAsset,
                                  StringId::CurrentLiability,
                                  StringId::NonCurrentAsset,
                                  StringId::NonCurrentLiability,
                                  StringId::CostOfGoodsSold,
                                  StringId::Revenue,
                                  StringId::Expense,
                                  StringId::CapitalEquity,
                                  StringId::Other};
    return code >= 0 && code <= 8 ? ids[code] : StringId::Other;
}

void Book::resizeJournal(std::int32_t lastLine)
{
    // LastLine is an index, not a count: 41 gives 42 lines, and -1 or anything lower gives an
    // empty journal.
    const auto size = static_cast<std::size_t>(std::max(lastLine, -1) + 1);
    reserveJournal(size);
    Lines.resize(size);
    LineId.resize(size);
    LastLine = std::max(lastLine, -1);
}

void Book::reserveJournal(std::size_t lineCount)
{
    if (Lines.capacity() >= lineCount && LineId.capacity() >= lineCount)
        return;
    // With 1000 lines held, a request for 1001 asks for room for 1500; reserving just the count
    // asked for could copy the journal at every entry.
    const std::size_t grown = std::max(lineCount, Lines.size() + Lines.size() / 2);
    // Both reserves come before the advice below, because a reserve can move the storage and leave
    // earlier addresses stale.
    Lines.reserve(grown);
    LineId.reserve(grown);
    // The room past the lines held is not touched yet.
    AdviseHugePages(Lines.data() + Lines.size(), (Lines.capacity() - Lines.size()) * sizeof(EntryLine));
    AdviseHugePages(LineId.data() + LineId.size(), (LineId.capacity() - LineId.size()) * sizeof(EntryNumber));
}

std::size_t JournalCapacityAfterLoad(std::size_t lineCount)
{
    // 800 lines get room for 1824, 80000 lines for 90000.
    return lineCount + std::max<std::size_t>(lineCount / 8, 1024);
}

void Book::resizeChart(std::int16_t top)
{
    // An empty chart (top -1) still has 14 slots, so AccountTop, not the slot count, tells where
    // the accounts end.
    const auto slotCount = static_cast<std::size_t>(std::max<int>(top, MinChartTop) + 1);
    AccFolio.resize(slotCount);
    AccName.resize(slotCount);
    AccType.resize(slotCount);
    AccDetails.resize(slotCount);
    AccAddress.resize(slotCount);
    AccReserved.resize(slotCount);
    AccountTop = top;
}

std::vector<EntryLine> GroupTemplate()
{
    std::vector<EntryLine> lines(2);
    lines[0].LineKind = DebitLine;
    lines[1].LineKind = CreditLine;
    lines[1].LineNote = QStringLiteral("_");
    return lines;
}

QString NewStartJournal(Book& book, DateValue today)
{
    book.Lines.assign(2, EntryLine{});
    book.LineId.assign(2, EntryNumber{});
    book.LastLine = 1;
    // Asked for only once the old lines are gone, so they cannot affect the number.
    const QString entryNumber = NextEntryNumber(book);
    for (int i = 0; i < 2; ++i) {
        book.LineId[i] = entryNumber;
        book.Lines[i].LineDate = today;
    }
    book.Lines[0].LineKind = DebitLine;
    book.Lines[1].LineKind = CreditLine;
    book.Lines[1].LineNote = QStringLiteral("_");
    return entryNumber;
}

bool DropUntypedStart(Book& book)
{
    if (book.LastLine != 1 || book.Lines.size() < 2 || book.LineId.size() < 2)
        return false;
    const std::uint8_t kinds[2] = {DebitLine, CreditLine};
    for (std::size_t i = 0; i < 2; ++i) {
        const EntryLine& line = book.Lines[i];
        const QString number = book.LineId[i].trimmed();
        const QString note = line.LineNote;
        // The debit line must have no note at all; the credit line may also hold the "_" it was
        // given.
        const bool noteUntyped = i == 0 ? note.isEmpty() : (note.isEmpty() || note == QStringLiteral("_"));
        // One difference keeps the entry: a blank pair numbered "2" stays, as does one with only
        // an account chosen.
        if (line.LineKind != kinds[i] || line.LineFolio != Currency() || line.LineAmount != Currency()
            || !noteUntyped || line.LineReconciled != 0 || !(number.isEmpty() || number == QStringLiteral("1")))
            return false;
    }
    book.resizeJournal(-1);
    return true;
}
