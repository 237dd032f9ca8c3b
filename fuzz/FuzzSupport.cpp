/*
 * Turns raw fuzzer input into Qt values, supplies a fixed sample book and regional settings, and
 * aborts the process when a property fails. A target that needs the application object makes it
 * first, then reads its input and hands what it finds to the checks. The round-trip check has two
 * levels: the journal's figures must match outright, while other differences pass only if at least
 * one loss was named. The application object and the locale table are function statics, so they
 * outlive a single input.
 */
#include "FuzzSupport.h"

#include "core/NewBook.h"
#include "core/Lookups.h"
#include "files/AccountFormLosses.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>
#include <cstdlib>

QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size)
{
    // The wrapped bytes carry no terminating null, so a reader must go by the array's size.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString FuzzText(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

void EnsureFuzzApplication()
{
    if (QCoreApplication::instance())
        return;
    // QGuiApplication keeps references to argc and argv for its whole life, so both are static,
    // not locals.
    static int argc = 1;
    static char name[] = "nv_fuzz";
    static char* argv[] = {name, nullptr};
    // Must be set before the constructor below, which picks the platform plugin; "offscreen" needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

Book FuzzSampleBook()
{
    Book start = MakeNewBook(SystemLocale{}, 45000);
    // Debits equal credits in every entry: in entry 2, 117.5 + 2.5 = 120. The entries also cover a
    // leap day, the sub-account folios 110.1 and 400.2, and an amount of four decimals.
    Book book = BookBuilder(std::move(start))
                    .account(110, QStringLiteral("Cash"))
                    .sub(1, QStringLiteral("Petty cash"))
                    .account(120, QStringLiteral("Bank"))
                    .details(QStringLiteral("Main account"))
                    .account(400, QStringLiteral("Sales"), AccountType::Revenue)
                    .sub(2, QStringLiteral("Online sales"))
                    .account(500, QStringLiteral("Rent"), AccountType::Expense)
                    .account(700, QStringLiteral("Capital"), AccountType::CapitalEquity)
                    .entry(QStringLiteral("1"), Day(2024, 1, 2), {Dr(110, 500), Cr(700, 500)}, QStringLiteral("Opening"))
                    .entry(QStringLiteral("2"), Day(2024, 2, 29), {Dr(110.1, 117.5), Dr(120, 2.5), Cr(400, 120)},
                           QStringLiteral("Invoice 17"))
                    .entry(QStringLiteral("3"), Day(2024, 3, 31), {Dr(500, 1300), Cr(120, 1300)},
                           QStringLiteral("Rent, March"))
                    .entry(QStringLiteral("4"), Day(2025, 12, 31), {Dr(120, 0.0001), Cr(400.2, 0.0001)})
                    .build();
    return book;
}

const SystemLocale& FuzzLocale(std::uint8_t choice)
{
    static const SystemLocale locales[FuzzLocaleCount] = {
        SystemLocale::fromQLocale(QLocale(QStringLiteral("de_DE"))),
        SystemLocale::fromQLocale(QLocale(QStringLiteral("de_CH"))),
        SystemLocale::fromQLocale(QLocale(QStringLiteral("fr_FR"))),
        SystemLocale::fromQLocale(QLocale(QStringLiteral("en_IN"))),
        SystemLocale::fromQLocale(QLocale(QStringLiteral("ja_JP"))),
        SystemLocale::fromQLocale(QLocale::c()),
    };
    // The remainder maps any byte to a slot: 8 % 6 = 2 gives French. Reordering the table changes
    // the locale a saved input runs under.
    const SystemLocale& locale = locales[choice % FuzzLocaleCount];
    SystemLocale::install(locale);
    return locale;
}

void FuzzCheck(bool holds, const char* what)
{
    if (holds)
        return;
    // Unlike assert, this also stops a build with NDEBUG defined.
    std::fprintf(stderr, "Property failed: %s\n", what);
    std::abort();
}

namespace {

// The accounts of a chart in folio order, its empty slots left out: a text
// file writes them by type, so their order is not the book's.
std::vector<std::tuple<Currency, QString, std::uint8_t, QString, QString>> AccountsOf(const Book& book)
{
    std::vector<std::tuple<Currency, QString, std::uint8_t, QString, QString>> accounts;
    // Capped at the last chart slot, so a larger AccountTop cannot index past the arrays; a
    // negative one gives an empty list.
    const int top = std::min<int>(book.AccountTop, book.chartSlots() - 1);
    for (int i = 0; i <= top; ++i) {
        const auto k = std::size_t(i);
        // A type alone does not make a slot count as used.
        if (!book.AccFolio[k].isZero() || !book.AccName[k].isEmpty() || !book.AccDetails[k].isEmpty()
            || !book.AccAddress[k].isEmpty())
            accounts.emplace_back(book.AccFolio[k], book.AccName[k], book.AccType[k], book.AccDetails[k],
                                  book.AccAddress[k]);
    }
    std::sort(accounts.begin(), accounts.end());
    return accounts;
}

// The entry numbers as readers compare them (padding aside).
bool SameEntryNumbers(const Book& a, const Book& b)
{
    // Equal sizes are settled first because the loop indexes both lists by a's size.
    if (a.LineId.size() != b.LineId.size())
        return false;
    for (std::size_t i = 0; i < a.LineId.size(); ++i)
        if (a.LineId[i].trimmed() != b.LineId[i].trimmed())
            return false;
    return true;
}

// The parts of a book a text or CSV file is read into.
bool SameJournalAndChart(const Book& a, const Book& b)
{
    return a.LastLine == b.LastLine && a.Lines == b.Lines && SameEntryNumbers(a, b) && AccountsOf(a) == AccountsOf(b)
           && a.Settings == b.Settings && a.GroupNames == b.GroupNames && a.GroupNLines == b.GroupNLines;
}

// The figures of the journal: each line's date, side, account and amount,
// which no text or CSV file may change (its notes, entry numbers and marks
// it may, naming what it changes).
bool SameFigures(const Book& a, const Book& b)
{
    if (a.LastLine != b.LastLine)
        return false;
    // LastLine is an inclusive index, so -1 compares no line and passes; the size tests keep both
    // lookups in range.
    for (std::int32_t i = 0; i <= a.LastLine && std::size_t(i) < a.Lines.size() && std::size_t(i) < b.Lines.size(); ++i) {
        const EntryLine& x = a.Lines[std::size_t(i)];
        const EntryLine& y = b.Lines[std::size_t(i)];
        if (x.LineDate != y.LineDate || x.LineKind != y.LineKind || x.LineFolio != y.LineFolio
            || x.LineAmount != y.LineAmount)
            return false;
    }
    return true;
}

} // namespace

void FuzzCheckRoundTrip(const Book& read, const Book& again, const QString& saveType)
{
    const QStringList losses = WhatFormCannotKeep(read, saveType);
    // Checked even when the books turn out equal.
    for (const QString& loss : losses)
        FuzzCheck(!loss.trimmed().isEmpty(), "each loss named is a line of words");
    FuzzCheck(SameFigures(read, again), "every figure of a book comes back from a text or CSV file");
    // Losses named for a book that comes back the same are no failure.
    if (SameJournalAndChart(read, again))
        return;
    // Asks only that some loss was named, not that it matches the difference found.
    FuzzCheck(!losses.isEmpty(), "a book that comes back other from a text or CSV file is warned of before the save");
}
