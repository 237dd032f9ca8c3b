/*
 * Works out what a text or CSV file would lose of a book and puts it into words for the user.
 * WhatFormCannotKeep asks one helper after another; for texts, these compare the stored value with
 * what the cleaning functions make of it, and for settings and groups with what a new book has.
 * Each finding becomes one phrase, in the order of the checks, and FormLossQuestion sets the
 * phrases into a single question. The book is only read.
 */
#include "files/AccountFormLosses.h"

#include "core/NewBook.h"
#include "core/TrimSpaces.h"
#include "files/EntryAssembler.h"
#include "files/TextAccountFileFields.h"
#include "platform/SystemLocale.h"

#include <algorithm>

namespace {

// Both phrases need a %1, the singular one too: 1 gives "1 entry group", 3 gives "3 entry groups".
QString counted(qsizetype count, const char* one, const char* many)
{
    return QString::fromLatin1(count == 1 ? one : many).arg(count);
}

// Notes the writers change: commas, line breaks and outer blanks go.
qsizetype notesChanged(const Book& book)
{
    qsizetype changed = 0;
    const std::int32_t last = LastWrittenLine(book);
    for (std::int32_t i = 0; i <= last; ++i) {
        const NoteText& note = book.Lines[std::size_t(i)].LineNote;
        // Empty notes are passed over first, so whatever CleanFileNote gives for one is not
        // counted as a change.
        if (!note.isEmpty() && CleanFileNote(note) != note.toString())
            ++changed;
    }
    return changed;
}

// Entry numbers the writers change (the lines of an entry share one).
qsizetype entryNumbersChanged(const Book& book)
{
    qsizetype changed = 0;
    const std::int32_t last = LastWrittenLine(book);
    for (std::int32_t i = 0; i <= last; ++i) {
        const EntryNumber& id = book.LineId[std::size_t(i)];
        // Compares with the line before only, so an entry counts once however many lines it has. A
        // number that comes back after another entry counts again: A, A, B, A is three entries.
        if (i > 0 && id == book.LineId[std::size_t(i - 1)])
            continue;
        // Trailing blanks are taken off before the comparison and so are not reported: "12 "
        // counts as unchanged, while " 12" and "1,2" count as changed.
        const QString kept = id.trimmedRight();
        if (TrimSpaces(CleanFileText(kept, true)) != kept)
            ++changed;
    }
    return changed;
}

qsizetype reconciledLines(const Book& book)
{
    const std::int32_t last = LastWrittenLine(book);
    // `last` is an index, so the range ends one past it; with -1 it is empty.
    return std::count_if(book.Lines.begin(), book.Lines.begin() + (last + 1),
                         [](const EntryLine& line) { return line.isReconciled(); });
}

// Counts of chart slots, not of texts: a slot with both details and an address adds one to
// withDetails.
struct ChartLosses {
    qsizetype namesChanged = 0;
    qsizetype withoutFolio = 0; // named slots the text file leaves out
    qsizetype withDetails = 0;
};

ChartLosses chartLosses(const Book& book, bool csv)
{
    ChartLosses losses;
    // Bounded by the slots present as well as by AccountTop, whichever ends first.
    const int top = std::min<int>(book.AccountTop, book.chartSlots() - 1);
    for (int i = 0; i <= top; ++i) {
        const QString& name = book.AccName[std::size_t(i)];
        // In a text file a slot with folio 0 is left out whole, so its name is counted as missing
        // and not also as changed; a blank one is no loss. For CSV such slots go on to the name
        // comparison.
        if (!csv && book.AccFolio[std::size_t(i)].isZero()) {
            if (!name.trimmed().isEmpty())
                ++losses.withoutFolio;
        } else if (CleanFileText(name, csv) != name) {
            ++losses.namesChanged;
        }
        // Independent of the branches above, so a slot without a folio can be counted here as
        // well.
        if (!book.AccDetails[std::size_t(i)].isEmpty() || !book.AccAddress[std::size_t(i)].isEmpty())
            ++losses.withDetails;
    }
    return losses;
}

// Entries with more lines before their note than a text or CSV file's
// reader takes (EntryAssembler): a file that holds one does not open again.
qsizetype entriesTooLongToRead(const Book& book)
{
    qsizetype tooLong = 0;
    int withoutNote = 0;
    const std::int32_t last = LastWrittenLine(book);
    for (std::int32_t i = 0; i <= last; ++i) {
        // Entries are told apart by their notes here, not by their numbers: a line with a note
        // ends the run. The test for equality counts a run once, at the first line over the limit,
        // however much longer it gets.
        if (!book.Lines[std::size_t(i)].LineNote.isEmpty()) {
            withoutNote = 0;
        } else if (++withoutNote == MaxLinesBeforeNote + 1) {
            ++tooLong;
        }
    }
    return tooLong;
}

// The decimal places the file does not carry: a book opened from it shows
// a new book's, so each place where this book's differ is named.
QString decimalPlacesNotKept(const AccountFileSettings& settings)
{
    // Default settings stand for those of the book opened from the file.
    const AccountFileSettings opened;
    const struct {
        const char* where;
        std::int16_t AccountFileSettings::*places;
    } shown[] = {
        {"the journal", &AccountFileSettings::JournalDecimals},
        {"the T-accounts", &AccountFileSettings::TAccountDecimals},
        {"the trial balance", &AccountFileSettings::TrialDecimals},
        {"the income statement", &AccountFileSettings::IncomeDecimals},
        {"the balance sheet", &AccountFileSettings::BalanceDecimals},
    };
    QStringList differ;
    for (const auto& s : shown) {
        if (settings.*s.places != opened.*s.places)
            differ << QStringLiteral("%1 (%2)").arg(QLatin1String(s.where)).arg(settings.*s.places);
    }
    if (differ.isEmpty())
        return QString();
    // Taken off the list so that it can follow "and": three places read "the journal (0), the
    // T-accounts (1) and the balance sheet (3)", a single one stands alone.
    const QString last = differ.takeLast();
    return QStringLiteral("the decimal places of ")
           + (differ.isEmpty() ? last : differ.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}

// Groups a user titled or filled: a group as a new book has it (its title
// "Group N", two empty lines) is not lost, since a book opened from the
// file has it again.
qsizetype groupsHeld(const Book& book)
{
    const std::vector<EntryLine> empty = GroupTemplate();
    qsizetype held = 0;
    for (int k = 0; k < GroupCount; ++k) {
        const std::vector<EntryLine>& lines = book.GroupNLines[std::size_t(k)];
        const QStringView title = book.GroupNames[std::size_t(k)].trimmedView();
        // A blank title or no lines at all is no content. The title is compared with the default
        // of its own position, so another group's default title counts as the user's. A group both
        // titled and filled counts once.
        if ((!title.isEmpty() && title != DefaultGroupName(k)) || (!lines.empty() && lines != empty))
            ++held;
    }
    return held;
}

} // namespace

QStringList WhatFormCannotKeep(const Book& book, const QString& saveType)
{
    const QString type = saveType.trimmed();
    const bool csv = type == QLatin1String("csv");
    // The comparison is case-sensitive, so "CSV" is taken as another type and gives no losses.
    if (!csv && type != QLatin1String("txt"))
        return {};
    QStringList losses;
    if (const qsizetype n = notesChanged(book))
        losses << counted(n, "commas, line breaks and outer blanks in %1 note",
                          "commas, line breaks and outer blanks in %1 notes");
    if (const qsizetype n = entryNumbersChanged(book))
        losses << counted(n, "commas, line breaks and leading blanks in %1 entry number",
                          "commas, line breaks and leading blanks in %1 entry numbers");
    if (const qsizetype n = entriesTooLongToRead(book))
        losses << counted(n, "%1 compound entry of more than 31 lines: the file would not open again",
                          "%1 compound entries of more than 31 lines: the file would not open again");
    if (const qsizetype n = reconciledLines(book))
        losses << counted(n, "the reconcile mark of %1 line", "the reconcile marks of %1 lines");
    const ChartLosses chart = chartLosses(book, csv);
    // Commas are named for CSV alone because CleanFileText is told the type and the text form
    // leaves them in names.
    if (chart.namesChanged > 0)
        losses << counted(chart.namesChanged, csv ? "commas and line breaks in %1 account name"
                                                  : "line breaks in %1 account name",
                          csv ? "commas and line breaks in %1 account names" : "line breaks in %1 account names");
    if (chart.withoutFolio > 0)
        losses << counted(chart.withoutFolio, "%1 account without a folio", "%1 accounts without a folio");
    if (chart.withDetails > 0)
        losses << counted(chart.withDetails, "the details and client address of %1 account",
                          "the details and client addresses of %1 accounts");
    const AccountFileSettings& settings = book.Settings;
    // CSV drops the business name altogether, while a text file carries it cleaned, so there it is
    // a loss only when the cleaning changes it.
    if (csv && !settings.BusinessName.text().isEmpty())
        losses << QStringLiteral("the business name");
    else if (!csv && CleanFileText(settings.BusinessName.text(), false) != settings.BusinessName.text())
        losses << QStringLiteral("line breaks and NUL characters in the business name");
    if (!settings.BusinessAddress.text().isEmpty())
        losses << QStringLiteral("the business address");
    if (const QString places = decimalPlacesNotKept(settings); !places.isEmpty())
        losses << places;
    // The default depends on the system's locale, so the same book can have this loss on one
    // computer and not on another.
    if (settings.DateStyleIndex != DefaultDateStyle(SystemLocale::current()))
        losses << QStringLiteral("the date style");
    // Judged by the text, so a password assigned as empty is no loss.
    if (!settings.FilePassword.text().isEmpty())
        losses << QStringLiteral("the file password");
    if (!settings.AdminPassword.text().isEmpty())
        losses << QStringLiteral("the administrator password");
    if (const qsizetype n = groupsHeld(book))
        losses << counted(n, "%1 entry group", "%1 entry groups");
    return losses;
}

// Expects losses that are not empty; with none it would still ask, above an empty list. A type
// other than "csv" is called a text file.
QString FormLossQuestion(const QString& saveType, const QStringList& losses)
{
    const QString type = saveType.trimmed();
    const QString kind = type == QLatin1String("csv") ? QStringLiteral("A CSV file") : QStringLiteral("A text file");
    QString question = QStringLiteral("%1 (.%2) cannot keep all this book holds; it would lose:\r\n").arg(kind, type);
    for (const QString& loss : losses)
        question += QStringLiteral("- ") + loss + QStringLiteral("\r\n");
    // The type is filled into this last piece before it is appended, so the loss lines already in
    // the question are not searched for place markers.
    question += QStringLiteral("\r\nDo you want to save it as .%1 anyway?\r\n(No chooses another type, such as .acc, "
                               "which keeps everything.)")
                    .arg(type);
    return question;
}
