#include "core/Book.h"
#include "core/EntryNumbers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A journal whose lines 0..LastLine carry the given entry numbers.
Book journalWithNumbers(const QStringList& numbers)
{
    Book book;
    book.resizeJournal(std::int32_t(numbers.size()) - 1);
    for (int i = 0; i < numbers.size(); ++i)
        book.LineId[i] = numbers[i];
    return book;
}

QStringList repeated(const QString& text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

TEST(NextEntryNumber, OneMoreThanTheNearestPositiveNumberAboveTheLastLine)
{
    struct Case {
        QStringList numbers; // the last one is LastLine's own, never read
        QString point;       // with "." as the decimal character
        QString comma;       // with ","
    };
    const Case cases[] = {
        {{"", "99"}, "1", "1"},
        {{"41", "99"}, "42", "42"},
        {{"41", "", "99"}, "42", "42"},
        {{"12A", "99"}, "13", "13"},
        {{"12.5", "99"}, "13.5", "13,5"},
        {{"12,5", "99"}, "13", "13"},
        {{"7", "B/D", "99"}, "8", "8"},
        {{"B/D", "99"}, "1", "1"},
        {{" 7 ", "99"}, "8", "8"},
        {{"3", "0", "99"}, "4", "4"},
        {{"0", "0", "99"}, "1", "1"},     // stops at line 0
        {{"-0.5", "99"}, "0.5", "0,5"},
        {{"-3.5", "99"}, "-2.5", "-2,5"},
        {{"-1.5", "99"}, "-0.5", "-0,5"},
        {{"2.99", "99"}, "3.99", "3,99"},
        {{"9999999999999", "99"}, "10000000000000", "10000000000000"},
        {{"99999999999999", "99"}, "", ""}, // 15 digits do not fit
        {{"999999999999.9", "99"}, "", ""},  // 1000000000000.9 is 15 characters
        {{"-9999999999999", "99"}, "-9999999999998", "-9999999999998"},
        // Ten lines that are not numbers: the tenth decides; line 0 is not read.
        {QStringList{"5"} + repeated("INV-7", 10) + QStringList{"99"}, "1", "1"},
        {QStringList{"5", "-3"} + repeated("INV-7", 9) + QStringList{"99"}, "-2", "-2"},
        {QStringList{"5"} + repeated("x", 9) + QStringList{"99"}, "6", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.numbers.join(QLatin1Char('|'))));
        const Book book = journalWithNumbers(c.numbers);
        EXPECT_EQ(NextEntryNumber(book, QLatin1Char('.')), c.point);
        EXPECT_EQ(NextEntryNumber(book, QLatin1Char(',')), c.comma);
    }
}

TEST(NextEntryNumber, OneForAJournalOfFewerThanTwoLines)
{
    EXPECT_EQ(NextEntryNumber(Book{}, QLatin1Char('.')), "1");
    EXPECT_EQ(NextEntryNumber(journalWithNumbers({"41"}), QLatin1Char('.')), "1");
    // The never-assigned number of an empty book's line 0.
    Book empty;
    empty.resizeJournal(1);
    EXPECT_EQ(NextEntryNumber(empty, QLatin1Char('.')), "1");
}

TEST(NextEntryNumber, WritesFractionsWithTheSystemDecimalCharacter)
{
    SystemLocale comma = DayFirstLocale();
    comma.decimalChar = QLatin1Char(',');
    const ScopedLocale scoped(comma);
    EXPECT_EQ(NextEntryNumber(journalWithNumbers({"12.5", "99"})), "13,5");
}
