#include "files/InsertEntries.h"

#include "core/ChartSlots.h"
#include "core/EntryNumbers.h"
#include "core/StoredNames.h"
#include "files/CsvAccountFile.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

namespace {

int chartTop(const Book& book)
{
    return std::min<int>(book.AccountTop, book.chartSlots() - 1);
}

std::size_t journalLines(const Book& book)
{
    return std::min({std::size_t(std::max(book.LastLine, -1) + 1), book.Lines.size(), book.LineId.size()});
}

QSet<std::int64_t> chartFolios(const Book& book)
{
    QSet<std::int64_t> folios;
    const int top = chartTop(book);
    folios.reserve(top + 1);
    for (int i = 0; i <= top; ++i)
        folios.insert(book.AccFolio[std::size_t(i)].raw());
    return folios;
}

// The slots of `inserted` whose accounts the open chart lacks, in order,
// each folio once.
std::vector<int> newAccounts(const Book& open, const Book& inserted)
{
    QSet<std::int64_t> folios = chartFolios(open);
    std::vector<int> added;
    const int top = chartTop(inserted);
    for (int q = 0; q <= top; ++q) {
        const Currency folio = inserted.AccFolio[std::size_t(q)];
        if (folio.isZero() || folios.contains(folio.raw()))
            continue;
        folios.insert(folio.raw());
        added.push_back(q);
    }
    return added;
}

bool lastSlotEmpty(const Book& book)
{
    const int top = chartTop(book);
    return top >= 0 && IsBlankSlot(book, top);
}

// The first account the merge would add under a name that another folio of
// the open chart, or an account added before it, has as stored; "" when
// none would.
QString nameClash(const Book& open, const Book& inserted, const std::vector<int>& added)
{
    QHash<QString, Currency> folioByName;
    const auto known = [&](const QString& name, Currency folio) {
        const QString stored = StoredName(name);
        const auto found = folioByName.constFind(stored);
        if (found != folioByName.constEnd())
            return *found == folio ? QString() : AccountNameClashMessage(*found, folio, name);
        folioByName.insert(stored, folio);
        return QString();
    };
    for (int i = 0, top = chartTop(open); i <= top; ++i) {
        if (!open.AccName[std::size_t(i)].isEmpty() && !open.AccFolio[std::size_t(i)].isZero())
            known(open.AccName[std::size_t(i)], open.AccFolio[std::size_t(i)]);
    }
    for (const int q : added) {
        if (inserted.AccName[std::size_t(q)].isEmpty())
            continue;
        if (QString clash = known(inserted.AccName[std::size_t(q)], inserted.AccFolio[std::size_t(q)]);
            !clash.isEmpty())
            return clash;
    }
    return {};
}

// Refuses what the merge could not hold: a chart past its largest size, an
// account named as another of the chart, or a journal past the largest
// line number.
QString mergeRefusal(const Book& open, const Book& inserted)
{
    const std::vector<int> newOnes = newAccounts(open, inserted);
    if (QString clash = nameClash(open, inserted, newOnes); !clash.isEmpty())
        return clash;
    const std::size_t added = newOnes.size();
    const std::size_t slotsUsed = std::size_t(chartTop(open) + 1) - (added > 0 && lastSlotEmpty(open) ? 1 : 0);
    if (slotsUsed + added > std::size_t(MaxChartAccounts))
        return QStringLiteral("The chart of accounts would hold more than %1 accounts.").arg(MaxChartAccounts);
    if (journalLines(open) + journalLines(inserted) > std::size_t(std::numeric_limits<std::int32_t>::max()))
        return QStringLiteral("The journal would hold more lines than a book can.");
    return {};
}

void mergeChart(Book& book, const Book& inserted)
{
    const std::vector<int> added = newAccounts(book, inserted);
    book.resizeChart(std::int16_t(chartTop(book)));
    for (const int q : added) {
        ChartSlot account = ReadChartSlot(inserted, q);
        book.AccountList.append(account.name);
        // The first new account takes an empty last slot; the others go after it.
        if (lastSlotEmpty(book))
            WriteChartSlot(book, book.AccountTop, std::move(account));
        else
            InsertChartSlot(book, book.AccountTop + 1, std::move(account));
    }
}

// Gives each entry from line `first` on the number after the entry before it.
void numberEntries(Book& book, std::size_t first, QChar decimalChar)
{
    const std::int32_t lastLine = book.LastLine;
    EntryNumber number;
    bool entryStarts = true;
    for (std::size_t i = first; i < book.Lines.size(); ++i) {
        if (entryStarts) {
            // The proposal looks at the lines above the journal's last line.
            book.LastLine = std::int32_t(i);
            number = NextEntryNumber(book, decimalChar);
        }
        book.LineId[i] = number;
        entryStarts = !book.Lines[i].LineNote.isEmpty();
    }
    book.LastLine = lastLine;
}

PreparedInsertion refused(const QString& error, int line = 0, bool standsAlone = false)
{
    PreparedInsertion prepared;
    prepared.error = error;
    prepared.line = line;
    prepared.standsAlone = standsAlone;
    return prepared;
}

PreparedInsertion checked(const Book& open, Book&& inserted, bool takesHeaderSpare)
{
    if (const QString refusal = mergeRefusal(open, inserted); !refusal.isEmpty())
        return refused(refusal);
    PreparedInsertion prepared;
    prepared.inserted = std::move(inserted);
    prepared.takesHeaderSpare = takesHeaderSpare;
    return prepared;
}

FileBookResult appliedToCopy(const Book& open, PreparedInsertion&& prepared, const SystemLocale& locale)
{
    if (!prepared.ok()) {
        FileBookResult refusal = FileBookResult::refused(prepared.error, prepared.line);
        refusal.standsAlone = prepared.standsAlone;
        return refusal;
    }
    FileBookResult result;
    result.book = open;
    ApplyInsertion(*result.book, std::move(prepared), locale);
    return result;
}

} // namespace

QString OnlyCurrentAccountFilesMessage()
{
    return QStringLiteral("Only Version 6 Account files can be inserted...");
}

PreparedInsertion PrepareAccountFileInsertion(const Book& open, AccountFileResult file)
{
    if (!file.ok())
        return refused(file.error);
    if (file.versionFive)
        return refused(OnlyCurrentAccountFilesMessage(), 0, true);
    return checked(open, std::move(*file.book), true);
}

PreparedInsertion PrepareCsvInsertion(const Book& open, const QByteArray& bytes, const QString& fileName,
                                      const SystemLocale&, const FileProgress& progress)
{
    FileBookResult read = ReadCsvContent(bytes, fileName, CsvReading::Insert, progress);
    if (!read.ok())
        return refused(read.error, read.line, read.standsAlone);
    return checked(open, std::move(*read.book), false);
}

void ApplyInsertion(Book& open, PreparedInsertion&& prepared, const SystemLocale& locale)
{
    if (!prepared.ok())
        return;
    Book& inserted = *prepared.inserted;
    std::size_t openLines = journalLines(open);
    const std::size_t insertedLines = journalLines(inserted);
    // Every large allocation of the merge happens here, before the book
    // changes: when memory runs out, the open book is still as it was.
    const std::size_t added = newAccounts(open, inserted).size();
    const std::size_t slotCount = std::max(std::size_t(chartTop(open) + 1) + added, std::size_t(MinChartTop + 1));
    for (auto* texts : {&open.AccName, &open.AccDetails, &open.AccAddress, &open.AccReserved})
        texts->reserve(slotCount);
    open.AccFolio.reserve(slotCount);
    open.AccType.reserve(slotCount);
    open.AccountList.reserve(open.AccountList.size() + qsizetype(added));
    open.reserveJournal(openLines + insertedLines);

    // The blank entry of a new book, nobody having typed in it, gives way to
    // the inserted entries, as it does to a new or pasted entry; a file
    // without entries leaves it, the journal never being empty.
    if (insertedLines > 0 && DropUntypedStart(open))
        openLines = 0;
    mergeChart(open, inserted);
    open.resizeJournal(std::int32_t(openLines) - 1);
    open.Lines.insert(open.Lines.end(), std::make_move_iterator(inserted.Lines.begin()),
                      std::make_move_iterator(inserted.Lines.begin() + std::ptrdiff_t(insertedLines)));
    open.LineId.insert(open.LineId.end(), inserted.LineId.begin(),
                       inserted.LineId.begin() + std::ptrdiff_t(insertedLines));
    open.LastLine = std::int32_t(open.Lines.size()) - 1;
    if (insertedLines > 0 && open.Lines.back().LineNote.isEmpty())
        open.Lines.back().LineNote = QStringLiteral("_");
    if (open.Settings.AutoIncrementId == 1)
        numberEntries(open, openLines, locale.decimalChar);
    if (prepared.takesHeaderSpare)
        open.Settings.HeaderSpare = inserted.Settings.HeaderSpare;
    prepared.inserted.reset();
}

FileBookResult InsertAccountFileEntries(const Book& open, AccountFileResult file, const SystemLocale& locale)
{
    return appliedToCopy(open, PrepareAccountFileInsertion(open, std::move(file)), locale);
}

FileBookResult InsertCsvEntries(const Book& open, const QByteArray& bytes, const QString& fileName,
                                const SystemLocale& locale)
{
    return appliedToCopy(open, PrepareCsvInsertion(open, bytes, fileName, locale), locale);
}
