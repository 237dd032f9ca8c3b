/*
 * Builds the account book that scenarios start from and moves books to and from disk through the
 * program's own save and load code. StartingBook adds the Chart table to a freshly made book and
 * turns that book's first two lines into an opening entry. A scenario then writes the book, lets
 * the program change it, reads it back and passes it to EntryDifference, which puts each mismatch
 * into words for the test's failure message.
 */
#include "E2eBook.h"

#include "core/NewBook.h"
#include "files/AccountFileLoad.h"
#include "files/AccountFileSave.h"
#include "platform/SystemLocale.h"

#include <QStringList>

namespace {

struct ChartAccount {
    int folio;
    const char* name;
    AccountType type;
};

// The order matters: StartingBook gives the first row slot 1, the second slot 2 and so on, and
// lists the names in the same order.
constexpr ChartAccount Chart[] = {
    {Folio::Cash, "Cash", AccountType::CurrentAsset},
    {Folio::Bank, "Bank", AccountType::CurrentAsset},
    {Folio::Receivable, "Accounts Receivable", AccountType::CurrentAsset},
    {Folio::Payable, "Accounts Payable", AccountType::CurrentLiability},
    {Folio::Capital, "Capital", AccountType::CapitalEquity},
    {Folio::Sales, "Sales", AccountType::Revenue},
    {Folio::Rent, "Rent", AccountType::Expense},
    {Folio::Wages, "Wages", AccountType::Expense},
};

} // namespace

Book StartingBook()
{
    // The date is fixed, so the opening entry does not depend on the day the tests run. Line kinds
    // and dates are not set below; they stay as MakeNewBook leaves them.
    Book book = MakeNewBook(SystemLocale::current(), QDateToDate(QDate(2026, 1, 2)), QStringLiteral("DejaVu Sans"));
    book.Settings.DateStyleIndex = 2;
    book.Settings.AutoIncrementId = 1;
    // The list starts again with the name in slot 0, the account the new book already has, so the
    // chart's names follow it in slot order.
    book.AccountList = QStringList{book.AccName[0]};
    std::size_t slot = 1;
    for (const ChartAccount& account : Chart) {
        // Folio, name and type are parallel arrays and must be filled at the same slot.
        book.AccFolio[slot] = Currency::fromInt(account.folio);
        book.AccName[slot] = QString::fromLatin1(account.name);
        book.AccType[slot] = static_cast<std::uint8_t>(account.type);
        book.AccountList.append(book.AccName[slot]);
        ++slot;
    }

    // The new book's empty entry becomes the opening entry.
    EntryLine& debit = book.Lines[0];
    EntryLine& credit = book.Lines[1];
    debit.LineFolio = Currency::fromInt(Folio::Cash);
    credit.LineFolio = Currency::fromInt(Folio::Capital);
    debit.LineAmount = credit.LineAmount = Currency::fromInt(1000);
    credit.LineNote = QStringLiteral("Opening");
    book.LineId[0] = book.LineId[1] = QStringLiteral("1");
    return book;
}

bool WriteBookFile(const Book& book, const QString& path)
{
    return SaveAccountFile(book, QStringLiteral("Norvale V7.5 : "), path).ok();
}

std::optional<Book> ReadBookFile(const QString& path)
{
    AccountFileLoadResult loaded = LoadAccountFile(path);
    return std::move(loaded.book);
}

QString EntryDifference(const Book& book, std::int32_t first, const ExpectedEntry& entry)
{
    const std::int32_t count = std::int32_t(entry.lines.size());
    // This check comes before any indexing. LastLine is itself a valid index, so two lines from
    // first = 2 need a LastLine of at least 3.
    if (first < 0 || first + count - 1 > book.LastLine)
        return QStringLiteral("the journal has no lines %1..%2 (last line %3)")
            .arg(first)
            .arg(first + count - 1)
            .arg(book.LastLine);
    QStringList differences;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = std::size_t(first + i);
        const EntryLine& line = book.Lines[k];
        const ExpectedLine& want = entry.lines[std::size_t(i)];
        const QString where = QStringLiteral("line %1: ").arg(first + i);
        if (line.LineKind != want.kind)
            differences << where + QStringLiteral("kind %1, expected %2").arg(line.LineKind).arg(want.kind);
        if (line.LineFolio != Currency::fromInt(want.folio))
            differences << where + QStringLiteral("folio %1, expected %2").arg(line.LineFolio.toPlainText()).arg(want.folio);
        // The expected amount is turned into Currency first, so the comparison is made in the
        // book's own number type and not between doubles.
        if (line.LineAmount != Currency::fromDouble(want.amount))
            differences << where + QStringLiteral("amount %1, expected %2").arg(line.LineAmount.toPlainText()).arg(want.amount);
        if (DateToQDate(line.LineDate) != entry.date)
            differences << where + QStringLiteral("date %1, expected %2")
                                       .arg(DateToQDate(line.LineDate).toString(Qt::ISODate), entry.date.toString(Qt::ISODate));
        if (book.LineId[k].trimmed() != entry.number)
            differences << where + QStringLiteral("number \"%1\", expected \"%2\"").arg(book.LineId[k].trimmed(), entry.number);
        // Only the entry's last line may carry the note; a note on an earlier line is reported as
        // a difference.
        const QString note = i == count - 1 ? entry.note : QString();
        if (book.Lines[k].LineNote != note)
            differences << where + QStringLiteral("note \"%1\", expected \"%2\"").arg(line.LineNote, note);
    }
    return differences.join(QStringLiteral("; "));
}
