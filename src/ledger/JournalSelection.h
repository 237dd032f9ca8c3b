#pragma once
// Which journal lines a general-journal window lists: whole entries, each
// once and in journal order, chosen by account and date range, or by a
// search (notes, entry numbers, unbalanced entries) within that range and
// account. One pass over the journal; the result is the list of lines only.

#include "core/Book.h"
#include "core/Currency.h"
#include "core/DateValue.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a search looks for.
enum class JournalSearchMode : std::int16_t {
    Notes = 0,      // notes containing the text, without regard to case
    Numbers = 1,    // entry numbers containing the text, without regard to case
    Unbalanced = 2, // entries whose debits and credits differ
};

struct JournalSearch {
    JournalSearchMode mode = JournalSearchMode::Notes;
    QString text;
};

// "ALL": the account box's first item, every account.
QString AllAccountsText();

struct JournalQuery {
    QString accountText;   // tReportAcc.Text: an account name, or "ALL"
    DateValue start = 0;   // the two are exchanged when end < start
    DateValue end = 0;
    bool audit = false;    // reconciled lines of the account select nothing (account selection only)
    std::optional<JournalSearch> search; // a search in place of the account selection
    // The account by its folio, as the view chose it; none: the folio of the
    // first account named accountText. Two accounts of one name (an old
    // file's) are told apart by this alone.
    std::optional<Currency> folio = std::nullopt;
};

// Why a selection stopped before the end of the journal.
enum class JournalStop {
    None,
    OutOfMemory,     // "Out of Memory"
    ProcessingError, // "Stopping due to Processing error"
};

struct JournalSelection {
    // The listed journal lines, entry by entry, ascending, none twice.
    std::vector<std::int32_t> SelectedLines;
    Currency ChosenFolio;          // the folio of the named account (0: none, "ALL")
    Currency JournalAccount;       // the chosen folio cut to its roll-up places
    bool AllAccounts = true;       // "ALL" or an unknown name
    DateValue JournalStartDate = 0;
    DateValue JournalEndDate = 0;
    JournalStop stop = JournalStop::None;

    std::int32_t SelectedCount() const { return std::int32_t(SelectedLines.size()); }
};

// Called once every `progressStep` journal lines (at lines 0, step, 2 step ...).
struct JournalProgress {
    std::int32_t progressStep = 1;
    std::function<void()> step;
};

// The selection. A line hands its entry on when it is of the account (or
// "ALL") and, with `audit`, not reconciled; or, searching, when its note or
// entry number contains the text, or when its entry (a line with a note,
// untrimmed) closes with debits unequal to credits. The entry is listed when
// the handing line's date lies in the range and, unless "ALL", one of its
// lines is of the account. Entry bounds reach at most 100 lines each way.
// Never throws: a failure keeps the lines listed so far and says why.
JournalSelection SelectJournal(const Book& book, const JournalQuery& query, const JournalProgress& progress = {});

// Whether `haystack` contains `needle`, letters compared without regard to
// case; an empty needle is contained in everything.
bool ContainsIgnoringCase(QStringView haystack, QStringView needle);
