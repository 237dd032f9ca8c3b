// Account names with a NUL or another control character in a text or CSV
// account file: the book keeps no NUL, so what such a file loads saves and
// reloads.

#include "TextAccountFileTestBooks.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QString Caption = QStringLiteral("Norvale V7.5 : book.acc");

enum class Format { Text, Csv };

QByteArray written(const Book& book, Format format)
{
    switch (format) {
    case Format::Text:
        return WriteTextAccountFile(book, Caption, DayFirstLocale());
    case Format::Csv:
        return WriteCsvAccountFile(book, DayFirstLocale());
    }
    return {};
}

std::optional<Book> read(const QByteArray& file, Format format, const Book& open, QString& error)
{
    FileBookResult result = format == Format::Text
        ? ReadTextAccountFile(file, open, DayFirstLocale(), TestToday)
        : ReadCsvAccountFile(file, open, QStringLiteral("book.csv"), DayFirstLocale(), TestToday);
    error = result.error;
    return std::move(result.book);
}

} // namespace

// "Cash" and "Ca?sh" with a control character for "?": a NUL goes (and the
// file is refused, the cleaned name being taken), the others stay; a book
// loaded from a text or CSV file writes both files and reads them back with
// the same names.
TEST(AccountNameCleaning, NamesLoseControlCharactersAsTheyLoadSoTheBookSavesAndReloads)
{
    struct Case {
        char control;
        const char* kept; // the name the book keeps; nullptr: the file is refused as a name clash
    };
    const Case cases[] = {{'\0', nullptr}, {'\x01', "Ca\x01sh"}, {'\t', "Ca\tsh"}, {'\x1b', "Ca\x1bsh"}};
    for (const Format format : {Format::Text, Format::Csv}) {
        Book book = HeldBook(7, 6, format == Format::Csv ? FileKind::Csv : FileKind::Text, 2);
        // Two accounts of the first type with folios of their own.
        if (book.AccountTop < 2)
            book.resizeChart(2);
        const std::size_t cash = 1;
        const std::size_t other = 2;
        book.AccFolio[cash] = Currency::fromInt(9110);
        book.AccFolio[other] = Currency::fromInt(9130);
        book.AccType[cash] = book.AccType[other] = 0;
        book.AccName[cash] = QStringLiteral("Cash");
        book.AccName[other] = QStringLiteral("Ca#sh");
        book.AccountList = QStringList(book.AccName.begin(), book.AccName.begin() + book.AccountTop + 1);
        const QByteArray plain = written(book, format);
        ASSERT_TRUE(plain.contains("Ca#sh"));
        for (const Case& c : cases) {
            const std::string what = "format " + std::to_string(int(format)) + ", control " + std::to_string(int(c.control));
            QByteArray file = plain;
            file.replace(QByteArray("Ca#sh"), QByteArray("Ca") + c.control + QByteArray("sh"));
            QString error;
            const std::optional<Book> loaded = read(file, format, OpenBook(2), error);
            if (!c.kept) {
                EXPECT_FALSE(loaded) << what;
                EXPECT_TRUE(error.contains(QStringLiteral("have the same name"))) << what << ": " << error.toStdString();
                continue;
            }
            ASSERT_TRUE(loaded) << what << ": " << error.toStdString();
            EXPECT_EQ(loaded->AccName[other], QString::fromLatin1(c.kept)) << what;
            for (const Format again : {Format::Text, Format::Csv}) {
                QString againError;
                const std::optional<Book> reloaded = read(written(*loaded, again), again, OpenBook(2), againError);
                ASSERT_TRUE(reloaded) << what << ", saved as " << int(again) << ": " << againError.toStdString();
                EXPECT_TRUE(std::count(reloaded->AccName.begin(), reloaded->AccName.end(), loaded->AccName[other]) == 1)
                    << what;
            }
        }
    }
}
