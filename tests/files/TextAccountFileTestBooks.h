#pragma once
// Books and helpers for the tests of the text and CSV account files and of
// inserting entries: seeded books that those files carry whole, a
// comparison over what the files hold, and files written line by line.

#include "core/Book.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

constexpr DateValue TestToday = 46000;

// A book whose chart, journal and business name a text or CSV file keeps
// exactly: accounts in order of type without empty slots (for the text
// file) or with some (CSV), entries with their lines in order of side and a
// note on the last, texts without "," and outer blanks, characters of the
// whole code page, zero and negative amounts, and dates between 1990 and
// 2036, so that two-digit years read back. The same seed gives the same book.
enum class FileKind { Text, Csv };
Book HeldBook(std::uint64_t seed, int entries, FileKind kind, int dateStyle);
// The book with every line of no side made a debit line, as an account
// file must hold it (its writer refuses any other line).
Book WithSides(Book book);

// "" when the books agree on what the files hold (the chart slots 0 to
// AccountTop with folio, name and type, the account-name list, the journal
// without reconciled marks, entry numbers without padding, and with
// withBusinessName the business name); otherwise the first difference.
QString HeldDifference(const Book& a, const Book& b, bool withBusinessName);

// The lines joined, each ended by CR LF.
QByteArray FileLines(std::initializer_list<const char*> lines);
QByteArray FileLines(const QStringList& lines);

// An open book to load or insert into: a new book with the given date
// style, groups, settings and passwords of its own.
Book OpenBook(int dateStyle);

// The side (LineKind) and amount (ten-thousandths) of every journal line, in order.
using Sides = std::vector<std::pair<std::uint8_t, std::int64_t>>;
Sides SidesOf(const Book& book);

// A journal line for the tables.
EntryLine Line(DateValue date, std::uint8_t kind, std::int64_t folio, std::int64_t amount, const char* note = "");
