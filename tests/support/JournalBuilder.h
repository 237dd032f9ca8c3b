#pragma once
// Builds books for the tests: the chart account by account, with types,
// sub-accounts, details and addresses, and the journal entry by entry,
// with dates, numbers and notes, the last line of each entry carrying its
// note.
//
//   const Book book = BookBuilder()
//       .account(1, "Balance b/f", AccountType::Other)
//       .account(110, "Debtors").sub(1, "Acme Stores").address("12 High St")
//       .account(400, "Sales", AccountType::Revenue)
//       .entry("1", Day(2024, 3, 15), {Dr(110.1, 117.5), Cr(400, 117.5)}, "Invoice 17")
//       .build();

#include "core/Book.h"

#include <QString>
#include <vector>

struct LineShape {
    std::uint8_t kind = DebitLine;
    double folio = 0;
    double amount = 0;
};

// A debit or credit line of an entry.
inline LineShape Dr(double folio, double amount) { return {DebitLine, folio, amount}; }
inline LineShape Cr(double folio, double amount) { return {CreditLine, folio, amount}; }

// The day number of a calendar date.
DateValue Day(int year, int month, int day);

class BookBuilder {
public:
    // Starts from an empty journal and an empty chart of 14 blank slots.
    BookBuilder();
    // Goes on from a book (a new book, say): accounts fill the slots after
    // its last account that is not blank, AccountTop growing only when they
    // go past it; entries follow its LastLine.
    explicit BookBuilder(Book start);

    // An account in the slot after the last one, its name added to the
    // account list.
    BookBuilder& account(double folio, const QString& name, AccountType type = AccountType::CurrentAsset);
    // Sub-account `number` (1 to 9999) of the last whole account added: its
    // digits become the folio's fraction (110 with 1 gives 110.1, with 25
    // gives 110.25). It takes the control account's type unless given one.
    BookBuilder& sub(int number, const QString& name);
    BookBuilder& sub(int number, const QString& name, AccountType type);
    // The details or the address of the account added last.
    BookBuilder& details(const QString& text);
    BookBuilder& address(const QString& text);
    // A slot without an account (folio 0, no name).
    BookBuilder& emptySlot();
    // A blank slot that still holds a type, as the chart editor's Delete leaves it.
    BookBuilder& emptySlot(AccountType leftover);

    // An entry numbered `number` of the lines in the order given, dated `date`.
    BookBuilder& entry(const QString& number, DateValue date, const std::vector<LineShape>& lines,
                       const QString& note = QStringLiteral("_"));

    Book build() const { return m_book; }

private:
    BookBuilder& addSlot(Currency folio, const QString& name, std::uint8_t type);

    Book m_book;
    int m_last = -1;    // the slot of the last account
    int m_control = -1; // the slot of the last whole account
};

// Appends one entry under `number`: its lines in the order given, the last
// one noted `note`. Returns the entry's first line.
std::int32_t AppendEntry(Book& book, const QString& number, const std::vector<LineShape>& lines,
                         const QString& note = QStringLiteral("_"), DateValue date = 45000);

// A simple entry: one debit and one credit line of the same amount.
std::int32_t AppendSimpleEntry(Book& book, const QString& number, double amount = 10);

// An entry of `debitLines` debit lines of 1 and one credit line of their total.
std::int32_t AppendTallEntry(Book& book, const QString& number, int debitLines);

// A book with an empty journal and a chart of `accounts` slots named
// "Account 1".. with folios 101, 102, ...
Book ChartOnlyBook(int accounts = 3);

// A chart for the ledger tests: Cash 110, Petty cash 110.1, Bank 120,
// Sales 400, Online sales 400.2, Tax 500, A 610, B 620, C 630; the
// account list holds the same names.
Book LedgerChartBook();

// An entry of a ledger book: its number, its lines in order, the note of
// its last line and its date.
struct LedgerEntry {
    QString number;
    std::vector<LineShape> lines;
    QString note;
    DateValue date = 0;
};

// The ledger chart (LedgerChartBook) of the business "Acme", its dates
// written dd/mm/yyyy, with the entries given, in their order.
Book AcmeLedgerBook(const std::vector<LedgerEntry>& entries);

// Day `day` of January 2024 (day 32 is 1 February).
DateValue Jan(int day);
