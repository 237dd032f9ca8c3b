#pragma once
// The account files the end-to-end scenarios start from and the entries
// they expect to read back, decoded with the program's own reader.

#include "core/Book.h"

#include <QDate>
#include <QString>
#include <optional>
#include <ostream>
#include <vector>

// Folios of the starting chart.
namespace Folio {
constexpr int BalanceBf = 1;
constexpr int Cash = 110;
constexpr int Bank = 120;
constexpr int Receivable = 130;
constexpr int Payable = 210;
constexpr int Capital = 300;
constexpr int Sales = 400;
constexpr int Rent = 510;
constexpr int Wages = 520;
} // namespace Folio

// A book in the "dd/mm/yyyy" style with numbered entries and the accounts
// above, listed in the name boxes in chart order (Balance b/f, Cash, Bank,
// Accounts Receivable, Accounts Payable, Capital, Sales, Rent, Wages), and
// one entry: 1000 from Capital to Cash on 02/01/2026, numbered 1, noted
// "Opening".
Book StartingBook();

// Writes the book as an account file; false when it could not be written.
bool WriteBookFile(const Book& book, const QString& path);
// Reads an account file with the program's reader; nothing when it cannot be read.
std::optional<Book> ReadBookFile(const QString& path);

struct ExpectedLine {
    std::uint8_t kind;
    int folio;
    double amount;
};

// One entry of a journal as the scenarios check it.
struct ExpectedEntry {
    QString number;
    QDate date;
    std::vector<ExpectedLine> lines; // debits first
    QString note;                    // "_" for none
};

// The lines first..first + n - 1 of the book against the entry: "" when
// they match, else what differs.
QString EntryDifference(const Book& book, std::int32_t first, const ExpectedEntry& entry);

// Lets GoogleTest print dates in failure messages.
inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}
