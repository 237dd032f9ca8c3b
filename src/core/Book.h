#pragma once
// The open book as one value: the journal, the chart of accounts, the
// account-name list, the entry groups and the book settings. Loaders build a
// new Book and swap it in only when the whole file was read and checked.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "core/EntryNumber.h"
#include "core/FixedText.h"
#include "core/NoteText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// One journal line, also one line of an entry group. The members are laid
// out widest first so that a line takes 32 bytes; the constructor takes them
// in their reading order.
struct EntryLine {
    DateValue LineDate = 0;
    Currency LineFolio;  // 0 = no account chosen yet
    Currency LineAmount;
    NoteText LineNote;   // on the entry's last line only; "_" = no note
    std::uint8_t LineKind = 0;       // 1 debit, 2 credit
    std::uint8_t LineReconciled = 0; // 1 reconciled; any other value counts as not

    EntryLine() = default;
    EntryLine(DateValue date, std::uint8_t kind, Currency folio, Currency amount, NoteText note,
              std::uint8_t reconciled)
        : LineDate(date), LineFolio(folio), LineAmount(amount), LineNote(std::move(note)), LineKind(kind),
          LineReconciled(reconciled)
    {
    }

    bool isReconciled() const { return LineReconciled == 1; }
    friend bool operator==(const EntryLine&, const EntryLine&) = default;
};

enum LineKindCode : std::uint8_t { DebitLine = 1, CreditLine = 2 };

// Account type codes; exports write code + 1 ("1-Current Asset" .. "9-Other").
enum class AccountType : std::uint8_t {
    CurrentAsset = 0,
    CurrentLiability = 1,
    NonCurrentAsset = 2,
    NonCurrentLiability = 3,
    CostOfGoodsSold = 4,
    Revenue = 5,
    Expense = 6,
    CapitalEquity = 7,
    Other = 8,
};

// Whether a type code is one of the income statement's (cost of goods sold,
// revenue, expense): the accounts on that side of the profit line.
inline bool IsIncomeType(std::uint8_t type)
{
    return type == std::uint8_t(AccountType::CostOfGoodsSold) || type == std::uint8_t(AccountType::Revenue) ||
           type == std::uint8_t(AccountType::Expense);
}

// String-table id of an account type's name (240 "Current Asset" .. 245 "Other").
int AccountTypeStringId(int code);

// A text setting as the account file keeps it: a value that was never
// given one is stored as an empty tagged value, one that was given "" as a
// text of length 0. Both read as "".
class TaggedText {
public:
    TaggedText() = default;
    TaggedText(const QString& value) : m_value(value), m_assigned(true) {} // NOLINT
    TaggedText& operator=(const QString& value)
    {
        m_value = value;
        m_assigned = true;
        return *this;
    }
    const QString& text() const { return m_value; }
    operator const QString&() const { return m_value; } // NOLINT
    bool isAssigned() const { return m_assigned; }
    friend bool operator==(const TaggedText&, const TaggedText&) = default;

private:
    QString m_value;
    bool m_assigned = false;
};

// The settings the account file keeps, in the order the file stores them.
struct AccountFileSettings {
    TaggedText BusinessName;
    TaggedText FilePassword;
    std::int16_t JournalDecimals = 2;
    std::int16_t TAccountDecimals = 2;
    std::int16_t TrialDecimals = 0;
    std::int16_t IncomeDecimals = 0;
    std::int16_t BalanceDecimals = 0;
    std::int16_t DateStyleIndex = 0;
    std::int32_t HeaderFlag = 1;
    std::int16_t AutoIncrementId = 1;
    TaggedText AppFontName;
    std::int16_t FontSpare = 0;
    std::int16_t AppFontCharset = 0;
    TaggedText AdminPassword;
    std::int16_t FolioDash = 0; // -1 when folios show "-" for the decimal separator
    TaggedText BusinessAddress;
    std::int32_t HeaderSpare = 0;

    friend bool operator==(const AccountFileSettings&, const AccountFileSettings&) = default;
};

constexpr int GroupNameLength = 120;
constexpr int GroupCount = 10;
constexpr int MinChartTop = 13; // a chart always has at least 14 slots
constexpr int MaxChartAccounts = 32768; // AccountTop is a 16-bit number

struct Book {
    // Journal: Lines and LineId share the bounds 0..LastLine.
    std::vector<EntryLine> Lines;
    std::vector<EntryNumber> LineId;
    std::int32_t LastLine = -1;

    // Chart of accounts: six parallel arrays of max(AccountTop, 13) + 1 slots.
    std::vector<Currency> AccFolio;
    std::vector<QString> AccName;
    std::vector<std::uint8_t> AccType;
    std::vector<QString> AccDetails;
    std::vector<QString> AccAddress;
    std::vector<QString> AccReserved;
    std::int16_t AccountTop = -1;

    // The items of the debit and credit account-name boxes.
    QStringList AccountList;

    // Entry groups: GroupNLines[k] holds the lines of group k + 1
    // (Group1Lines .. Group10Lines); GroupLines is the working copy of one group.
    std::array<FixedText<GroupNameLength>, GroupCount> GroupNames;
    std::array<std::vector<EntryLine>, GroupCount> GroupNLines;
    std::vector<EntryLine> GroupLines;
    std::int16_t GroupEditIndex = 0;

    AccountFileSettings Settings;

    // Re-dimensions Lines and LineId together to 0..lastLine, keeping their
    // contents. The storage grows geometrically, so that adding lines one
    // entry at a time copies the journal only now and then.
    void resizeJournal(std::int32_t lastLine);
    // Makes room in Lines and LineId for at least `lineCount` lines without
    // changing them: nothing when they have it already, else at least half
    // as much again as they hold, so that appending in steps stays linear.
    void reserveJournal(std::size_t lineCount);
    // Re-dimensions the six chart arrays together to max(top, 13) + 1 slots,
    // keeping their contents, and sets AccountTop.
    void resizeChart(std::int16_t top);
    int chartSlots() const { return int(AccFolio.size()); }
};

// The room a journal of `lineCount` lines is given when it is read from a
// file: an eighth more, and at least 1024 lines, so the first entries added
// after opening a large book do not copy it. Room never written takes no
// memory pages.
std::size_t JournalCapacityAfterLoad(std::size_t lineCount);

// The two-line template of an empty group: a debit line, then a credit line
// with the note "_".
std::vector<EntryLine> GroupTemplate();

// Resets the journal to one empty entry (NewStart): a debit and a credit
// line dated today under the next entry number ("1"), the credit line noted
// "_". Leaves the chart, the groups and the settings alone. Returns the
// entry number given.
QString NewStartJournal(Book& book, DateValue today);
// Empties the journal when it holds only the blank entry NewStartJournal
// makes, with nothing typed in it since (its date aside): no account,
// amount, note or check mark, and the first number or none. Every command
// that adds an entry calls it first, so that an entry nobody typed in is not
// kept ahead of the first real one. Returns whether it emptied the journal.
bool DropUntypedStart(Book& book);
