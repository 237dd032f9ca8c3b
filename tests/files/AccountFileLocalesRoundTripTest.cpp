// A book written as a text and as a CSV account file under one system's
// regional settings reads back under every other system's exactly, or is
// refused with a message: never with another date or amount.

#include "TextAccountFileTestBooks.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Dates from 1900 to 2099, the first and last days of a year among them
// and days of both halves of the month, with amounts of every fraction.
Book AcrossTwoCenturies(FileKind kind)
{
    Book book = HeldBook(43, 60, kind, 0);
    const QDate first(1900, 1, 1);
    const std::int64_t amounts[] = {12345678900, 5, 1234560000, 99999, 100000000012, -27500, 4567};
    const std::size_t lines = std::size_t(book.LastLine) + 1;
    for (std::size_t i = 0; i < lines; ++i) {
        const QDate date = i + 1 == lines ? QDate(2099, 12, 31) : first.addDays(qint64(i) * 1237 + qint64(i % 3) * 11);
        book.Lines[i].LineDate = QDateToDate(date);
        if (book.Lines[i].LineKind == DebitLine || book.Lines[i].LineKind == CreditLine)
            book.Lines[i].LineAmount = Currency::fromRaw(amounts[i % std::size(amounts)]);
    }
    return book;
}

struct System {
    const char* name;
    int dateStyle; // of the book on that system
};

} // namespace

TEST(AccountFileLocalesRoundTrip, EveryFileReadsBackAsWrittenUnderEveryOtherSystem)
{
    // The system short date (dd.MM.yy, dd/MM/yyyy, M/d/yy, yyyy/MM/dd) and
    // styles of both orders, two-digit years among them.
    const System systems[] = {{"de_DE", 0}, {"fr_FR", 1}, {"en_US", 0}, {"ja_JP", 6}};
    const QString caption = QStringLiteral("Norvale V7.5 : book.acc");
    for (const FileKind kind : {FileKind::Text, FileKind::Csv}) {
        const Book book = AcrossTwoCenturies(kind);
        for (const System& writer : systems) {
            QByteArray file;
            Book written = book;
            written.Settings.DateStyleIndex = std::int16_t(writer.dateStyle);
            {
                const ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QLatin1String(writer.name))));
                file = kind == FileKind::Text ? WriteTextAccountFile(written, caption, SystemLocale::current())
                                              : WriteCsvAccountFile(written, SystemLocale::current());
            }
            for (const System& reader : systems) {
                if (&reader == &writer)
                    continue;
                SCOPED_TRACE(std::string(kind == FileKind::Text ? "txt" : "csv") + " written under " + writer.name
                             + ", read under " + reader.name);
                const ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QLatin1String(reader.name))));
                const Book open = OpenBook(reader.dateStyle);
                const FileBookResult read =
                    kind == FileKind::Text
                        ? ReadTextAccountFile(file, open, SystemLocale::current(), TestToday)
                        : ReadCsvAccountFile(file, open, QStringLiteral("book.csv"), SystemLocale::current(), TestToday);
                // A refusal would at least be sound; a file of this version is never refused.
                ASSERT_TRUE(read.ok()) << read.error.toStdString();
                EXPECT_EQ(HeldDifference(*read.book, written, kind == FileKind::Text), QString());
            }
        }
    }
}
