// The general journal's find box (notes and entry numbers) and its go-to
// boxes (the account name and the two dates, as typed) over a small book.

#include "FuzzSupport.h"

#include "core/DateStyle.h"
#include "ledger/JournalSelection.h"
#include "platform/SystemLocale.h"

// Uses the same input twice: whole as the search text in each mode, then split into lines for the
// go-to boxes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    static const Book book = FuzzSampleBook();
    const QString text = FuzzText(data, size);
    // Default settings, so no input byte picks a locale here.
    const SystemLocale locale;
    for (const JournalSearchMode mode : {JournalSearchMode::Notes, JournalSearchMode::Numbers}) {
        JournalQuery query;
        query.start = 0;
        query.end = 2958465; // 31 December 9999
        query.search = JournalSearch{mode, text};
        const JournalSelection found = SelectJournal(book, query);
        for (const std::int32_t line : found.SelectedLines)
            FuzzCheck(line >= 0 && line <= book.LastLine, "a line found is a journal line");
    }
    // value() gives an empty string for a missing line, so short input still fills every box.
    const QStringList parts = text.split(QLatin1Char('\n'));
    JournalQuery query;
    query.accountText = parts.value(0);
    query.start = ParseEntryDate(parts.value(1), book.Settings.DateStyleIndex, locale);
    query.end = ParseEntryDate(parts.value(2), book.Settings.DateStyleIndex, locale);
    // Three line feeds are enough to turn this on, since they split the text into four parts.
    query.audit = parts.size() > 3;
    const JournalSelection selected = SelectJournal(book, query);
    // An empty selection passes; only the range of the returned indexes is checked.
    for (const std::int32_t line : selected.SelectedLines)
        FuzzCheck(line >= 0 && line <= book.LastLine, "a line selected is a journal line");
    return 0;
}
