// The CSV account file as written: every line of a small book, and a table
// of entry lines showing how each field is written and cleaned.

#include "TextAccountFileTestBooks.h"
#include "files/CsvAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Five slots, 0 to 4, of which slot 2 is left empty on purpose. Two names and the note hold
// characters that the writer has to drop or encode, and folio 110.1 has decimals.
Book smallBook()
{
    Book book = OpenBook(2); // dd/mm/yyyy
    book.resizeChart(4);
    book.AccFolio[0] = Currency::fromInt(1);
    book.AccName[0] = QStringLiteral("Balance b/f");
    book.AccType[0] = 8;
    book.AccFolio[1] = Currency::fromInt(110);
    book.AccName[1] = QStringLiteral("Bank, main");
    book.AccFolio[3] = Currency::fromRaw(1101000);
    book.AccName[3] = QStringLiteral("Caf\u00E9");
    book.AccFolio[4] = Currency::fromInt(400);
    book.AccName[4] = QStringLiteral("Sales");
    book.AccType[4] = 5;
    book.Lines = {Line(45000, DebitLine, 110, 100), Line(45000, CreditLine, 400, 100, " Paid, in full ")};
    book.LineId = {EntryNumber(QStringLiteral("  12")), EntryNumber(QStringLiteral("  12"))};
    book.LastLine = 1;
    return book;
}

} // namespace

// Compares the whole file byte for byte. The empty slot is written as "0,,1", so the accounts
// after it keep their slots on reload. Types go out one higher than held, 8 as 9. Commas are
// dropped from names and notes because they separate the fields, and the accented letter is a
// single Latin-1 byte.
TEST(CsvAccountFileWriter, WritesTheHeadingsEverySlotAndEveryLine)
{
    const QByteArray expected = FileLines({
        "Folio,Account,Type",
        "1,Balance b/f,9",
        "110,Bank main,1",
        "0,,1",
        "110.1,Caf\xE9,1",
        "400,Sales,6",
        "Date,ID,AccNumber,Account,Debit,Credit,Details",
        "2023-03-15,12,110,Bank main, 100 ,,",
        "2023-03-15,12,400,Sales,, 100 ,Paid in full",
    });
    EXPECT_EQ(WriteCsvAccountFile(smallBook(), DayFirstLocale()), expected);
}

TEST(CsvAccountFileWriter, WritesEachEntryFieldFromTheExactValueAndCleansTexts)
{
    struct Case {
        const char* what;
        QString id;
        EntryLine line;
        const char* expected;
    };
    auto noted = [](std::int64_t folio, const QString& note) {
        EntryLine line = Line(45000, 0, folio, 0);
        line.LineNote = note;
        return line;
    };
    // The raw amount is 2^53 + 1, which a double cannot hold. Written by way of a double it would
    // lose its last digit; the expected text keeps the final 3.
    EntryLine exact = Line(45000, CreditLine, 0, 0);
    exact.LineFolio = Currency::fromRaw(1101000);
    exact.LineAmount = Currency::fromRaw(9007199254740993);
    // An amount has a blank on each side, and a minus sign takes the place of the first: " 5 " but
    // "-5 ". In a note the comma and the NUL go and the line break becomes one blank. A note with
    // nothing left is written as "_", since an empty last field would leave the entry open when
    // read.
    const Case cases[] = {
        {"debit", "1", Line(45000, DebitLine, 110, 5), "2023-03-15,1,110,Bank main, 5 ,,"},
        {"negative credit", "1", Line(45000, CreditLine, 400, -5), "2023-03-15,1,400,Sales,,-5 ,"},
        {"zero debit", "1", Line(45000, DebitLine, 400, 0), "2023-03-15,1,400,Sales, 0 ,,"},
        {"no side", "1", Line(45000, 0, 400, 3), "2023-03-15,1,400,Sales,,,"},
        {"exact folio and amount", "1", exact, "2023-03-15,1,110.1,Caf\xE9,, 900719925474.0993 ,"},
        {"folio no account has", "1", Line(45000, DebitLine, 999, 1), "2023-03-15,1,999,, 1 ,,"},
        {"folio 0 names no account, not even an empty slot", "1", Line(45000, DebitLine, 0, 1),
         "2023-03-15,1,0,, 1 ,,"},
        {"entry number without \",\", NULs and outer blanks", QStringLiteral(" 1,2") + QChar(0) + QStringLiteral("3"),
         Line(45000, 0, 0, 0), "2023-03-15,123,0,,,,"},
        {"note cleaned", "1", noted(0, QStringLiteral(" a,\r\nb") + QChar(0) + QStringLiteral(" ")),
         "2023-03-15,1,0,,,,a b"},
        {"a note that cleaning empties still ends its entry", "1", noted(0, QStringLiteral(",")),
         "2023-03-15,1,0,,,,_"},
    };
    for (const Case& c : cases) {
        Book book = smallBook();
        book.Lines = {c.line};
        book.LineId = {EntryNumber(c.id)};
        book.LastLine = 0;
        const QByteArray file = WriteCsvAccountFile(book, DayFirstLocale());
        // Without its final line end the file splits so that the last piece is the entry line,
        // free of "\r".
        const QList<QByteArray> lines = file.chopped(2).split('\n');
        EXPECT_EQ(lines.back(), QByteArray(c.expected)) << c.what;
    }
}

TEST(CsvAccountFileWriter, WritesDatesYearMonthDayWhateverTheBooksStyleAndTheSystem)
{
    const std::tuple<int, SystemLocale, DateValue, const char*> cases[] = {
        {0, MonthFirstLocale(), 45000, "2023-03-15"},
        {0, DayFirstLocale(QLatin1Char('.')), 14611, "1940-01-01"},
        {1, MonthFirstLocale(), 54969, "2050-06-30"},
        {6, DayFirstLocale(QLatin1Char('.')), 45000, "2023-03-15"},
        {7, YearFirstLocale(), 2, "1900-01-01"},
        {2, DayFirstLocale(), -657434, "0100-01-01"},
    };
    for (const auto& [style, locale, date, written] : cases) {
        Book book = smallBook();
        book.Settings.DateStyleIndex = std::int16_t(style);
        book.Lines[0].LineDate = date;
        const QByteArray file = WriteCsvAccountFile(book, locale);
        EXPECT_TRUE(file.contains("\r\n" + QByteArray(written) + ",12,110,")) << style << " " << written;
    }
}
