#include "ledger/JournalSelection.h"

#include "core/Lookups.h"
#include "ledger/JournalDates.h"
#include "ledger/LedgerEntries.h"
#include "ledger/LedgerFolios.h"
#include "platform/Prefault.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <new>

namespace {

// What makes a line hand its entry on, and whether an entry touches the account.
class EntryChooser {
public:
    EntryChooser(const Book& book, const JournalQuery& query, const JournalSelection& selection)
        : m_book(book), m_query(query), m_all(selection.AllAccounts), m_account(selection.JournalAccount),
          m_places(RollUpPlaces(selection.ChosenFolio))
    {
    }

    bool ofAccount(const EntryLine& line) const { return RollUpMatches(line.LineFolio, m_account, m_places); }

    // Whether line i hands its entry on; the unbalanced test keeps running sums.
    bool handsOn(std::int32_t i)
    {
        const EntryLine& line = m_book.Lines[std::size_t(i)];
        if (!m_query.search) {
            if (m_query.audit && line.isReconciled())
                return false;
            return m_all || ofAccount(line);
        }
        const JournalSearch& search = *m_query.search;
        switch (search.mode) {
        case JournalSearchMode::Notes:
            return line.LineNote.withView([&](QStringView note) { return ContainsIgnoringCase(note, search.text); });
        case JournalSearchMode::Numbers:
            return m_book.LineId[std::size_t(i)].withTrimmed(
                [&](QStringView number) { return ContainsIgnoringCase(number, search.text); });
        case JournalSearchMode::Unbalanced:
            break;
        }
        if (line.LineKind == DebitLine)
            m_debits += line.LineAmount;
        else if (line.LineKind == CreditLine)
            m_credits += line.LineAmount;
        // Any note, blanks included, closes the sums; only a difference counts.
        if (line.LineNote.isEmpty() || m_debits == m_credits)
            return false;
        m_debits = m_credits = Currency();
        return true;
    }

    // Whether the entry is listed: one of its lines is of the account, or "ALL".
    bool touchesAccount(EntryBounds entry, std::int32_t handing) const
    {
        if (m_all)
            return true;
        if (!m_query.search && ofAccount(m_book.Lines[std::size_t(handing)]))
            return true;
        for (std::int32_t j = entry.first; j <= entry.last; ++j) {
            if (ofAccount(m_book.Lines[std::size_t(j)]))
                return true;
        }
        return false;
    }

private:
    const Book& m_book;
    const JournalQuery& m_query;
    bool m_all;
    Currency m_account;
    int m_places;
    Currency m_debits;
    Currency m_credits;
};

void Walk(const Book& book, const JournalQuery& query, const JournalProgress& progress, JournalSelection& selection)
{
    EntryChooser chooser(book, query, selection);
    const std::int32_t last = std::min<std::int32_t>(book.LastLine, std::int32_t(book.Lines.size()) - 1);
    const std::int32_t step = std::max(progress.progressStep, 1);
    std::int32_t nextProgress = 0;
    std::int32_t i = 0;
    while (i <= last) {
        for (; progress.step && nextProgress <= i; nextProgress += step)
            progress.step();
        std::int32_t next = i + 1;
        if (chooser.handsOn(i)) {
            const DateValue date = WholeDay(book.Lines[std::size_t(i)].LineDate); // a time of day keeps its day
            if (date >= selection.JournalStartDate && date <= selection.JournalEndDate) {
                const EntryBounds entry = LedgerEntryBounds(book, i);
                if (chooser.touchesAccount(entry, i)) {
                    // An entry whose start the scans could not find begins no
                    // earlier than the line after the last one listed.
                    std::vector<std::int32_t>& listed = selection.SelectedLines;
                    const std::int32_t from = listed.empty() ? entry.first : std::max(entry.first, listed.back() + 1);
                    for (std::int32_t j = from; j <= entry.last; ++j)
                        listed.push_back(j);
                    next = std::max(i + 1, entry.last + 1);
                }
            }
        }
        i = next;
    }
}

} // namespace

QString AllAccountsText()
{
    return LoadResString(StringId::AllCaps);
}

bool ContainsIgnoringCase(QStringView haystack, QStringView needle)
{
    if (needle.isEmpty())
        return true;
    if (haystack.size() < needle.size())
        return false;
    return haystack.contains(needle, Qt::CaseInsensitive);
}

JournalSelection SelectJournal(const Book& book, const JournalQuery& query, const JournalProgress& progress)
{
    JournalSelection selection;
    selection.ChosenFolio = query.accountText == AllAccountsText() ? FolioByAccountName(book, query.accountText)
                                                                   : ChosenAccountFolio(book, query.folio, query.accountText);
    selection.AllAccounts = selection.ChosenFolio == Currency() || query.accountText == AllAccountsText();
    selection.JournalAccount = RollUpAccount(selection.ChosenFolio);
    selection.JournalStartDate = std::min(query.start, query.end);
    selection.JournalEndDate = std::max(query.start, query.end);
    try {
        // Room for the whole journal while walking, so the list is never
        // copied as it grows; cut to the listed lines at the end.
        selection.SelectedLines.reserve(std::size_t(std::max(book.LastLine + 1, 0)));
        PrefaultPages(selection.SelectedLines.data(), selection.SelectedLines.capacity() * sizeof(std::int32_t));
        Walk(book, query, progress, selection);
    } catch (const std::bad_alloc&) {
        selection.stop = JournalStop::OutOfMemory;
    } catch (const std::exception&) {
        selection.stop = JournalStop::ProcessingError;
    }
    if (selection.SelectedLines.capacity() > selection.SelectedLines.size())
        selection.SelectedLines.shrink_to_fit();
    return selection;
}
