// The text account file as written: every line of a small book, and a
// table of journal lines showing how each field is written and cleaned.

#include "TextAccountFileTestBooks.h"
#include "files/TextAccountFile.h"
#include "platform/CodePage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString WriterCaption = QStringLiteral("Norvale V7.5 : shop.acc");
const char* const WriterRule = "--------------------------------------------------------------------------------";

// The chart is deliberately out of type order and has one slot with folio 0, so the written file
// shows both sorting and skipping. Tests change single fields of the returned copy.
Book writerBook()
{
    Book book = OpenBook(2); // dd/mm/yyyy
    book.Settings.BusinessName = QStringLiteral("Café");
    // The argument is the top index, so this makes five slots, 0 to 4.
    book.resizeChart(4);
    book.AccFolio[0] = Currency::fromInt(1);
    book.AccName[0] = QStringLiteral("Balance b/f");
    book.AccType[0] = 8;
    book.AccFolio[1] = Currency::fromInt(110);
    book.AccName[1] = QStringLiteral("Bank, main");
    book.AccType[1] = 0;
    book.AccName[2] = QStringLiteral("empty slot"); // folio 0: not written
    // Raw ten-thousandths: 1101000 is 110.1, a folio that Currency::fromInt cannot give.
    book.AccFolio[3] = Currency::fromRaw(1101000);
    book.AccName[3] = QStringLiteral("Cash");
    book.AccType[3] = 0;
    book.AccFolio[4] = Currency::fromInt(400);
    book.AccName[4] = QStringLiteral("Sales");
    book.AccType[4] = 5;
    book.Lines = {Line(45000, DebitLine, 110, 100), Line(45000, CreditLine, 400, 0, " Paid, in full ")};
    // Line takes whole amounts only, so the credit is created with 0 and set here to raw 5000,
    // which is 0.5.
    book.Lines[1].LineAmount = Currency::fromRaw(5000);
    book.LineId = {EntryNumber(QStringLiteral("  12")), EntryNumber(QStringLiteral("  12"))};
    // LastLine has to match the replaced journal: two lines, last index 1.
    book.LastLine = 1;
    return book;
}

// Splits a file into lines without their CR LF. The checks are expectations because a fatal gtest
// assertion cannot be used in a function that returns a value; after a failed one the function
// carries on.
QList<QByteArray> linesOf(const QByteArray& file)
{
    EXPECT_TRUE(file.endsWith("\r\n"));
    QList<QByteArray> lines = file.split('\n');
    // The file ends in a line feed, so split leaves an empty piece at the end, which is not a
    // line.
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

} // namespace

TEST(TextAccountFileWriter, WritesEverySectionLineByLine)
{
    const QByteArray file = WriteTextAccountFile(writerBook(), WriterCaption, DayFirstLocale());
    // Account rows start with the stored type plus one: slot 0 has type 8 and comes last as "9-1".
    // Bank and Cash share type 0 and keep their chart order, and slot 2 is missing because its
    // folio is 0. The comma in "Bank, main" stays, while the one in the journal note is dropped.
    // Dates are written year first although the book's style is day first.
    const QByteArray expected = FileLines({
        "mNorvale V7.5 : shop.acc",
        WriterRule,
        "Caf\xE9",
        WriterRule,
        "1-Current Asset",
        "2-Current Liabilitie",
        "3-Non Current Asset",
        "4-Non Current Liabilitie",
        "5-COGS",
        "6-Revenue",
        "7-Expense",
        "8-Capital",
        "9-Other",
        WriterRule,
        "1-110,Bank, main",
        "1-110.1,Cash",
        "6-400,Sales",
        "9-1,Balance b/f",
        WriterRule,
        "ID,Date,Account,Debit,Credit,Details",
        WriterRule,
        "12,2023-03-15,110, 100 ,,",
        "12,2023-03-15,400,, 0.5 ,Paid in full",
        WriterRule,
    });
    EXPECT_EQ(file, expected);
}

TEST(TextAccountFileWriter, WritesEachJournalFieldFromTheExactValueAndCleansTexts)
{
    struct Case {
        const char* what;
        QString id;
        EntryLine line;
        const char* expected;
    };
    // Sets both values in ten-thousandths, for folios and amounts that Line cannot express.
    auto with = [](EntryLine line, std::int64_t folioRaw, std::int64_t amountRaw) {
        line.LineFolio = Currency::fromRaw(folioRaw);
        line.LineAmount = Currency::fromRaw(amountRaw);
        return line;
    };
    // Takes a QString because the note parameter of Line would end at the NUL under test.
    auto noted = [](const QString& note) {
        EntryLine line = Line(45000, 0, 0, 0);
        line.LineNote = note;
        return line;
    };
    // A positive or zero amount has a blank where the minus sign would stand, and each amount is
    // followed by one: " 100 " but "-25 ". Kinds 0 and 7 leave both amount columns empty, even
    // with an amount of 5. 9007199254740993 is 2^53 + 1, which a double cannot hold, so passing
    // through one would change the last digit of 900719925474.0993.
    const Case cases[] = {
        {"debit", "1", Line(45000, DebitLine, 110, 100), "1,2023-03-15,110, 100 ,,"},
        {"credit", "1", Line(45000, CreditLine, 110, 100), "1,2023-03-15,110,, 100 ,"},
        {"negative amount", "1", Line(45000, DebitLine, 110, -25), "1,2023-03-15,110,-25 ,,"},
        {"zero amount", "1", Line(45000, CreditLine, 110, 0), "1,2023-03-15,110,, 0 ,"},
        {"no side", "1", Line(45000, 0, 110, 0), "1,2023-03-15,110,,,"},
        {"another kind", "1", Line(45000, 7, 110, 5), "1,2023-03-15,110,,,"},
        {"four decimals, no double", "1", with(Line(45000, DebitLine, 0, 0), 1234567, 9007199254740993),
         "1,2023-03-15,123.4567, 900719925474.0993 ,,"},
        {"negative folio", "1", with(Line(45000, DebitLine, 0, 0), -5000, 1), "1,2023-03-15,-0.5, 0.0001 ,,"},
        {"entry number trimmed, without \",\" and NULs", QStringLiteral(" 1,2") + QChar(0) + QStringLiteral("3 "),
         Line(45000, 0, 0, 0), "123,2023-03-15,0,,,"},
        {"note trimmed, without \",\"", "1", Line(45000, 0, 0, 0, " a, b "), "1,2023-03-15,0,,,a b"},
        {"line breaks in a note", "1", Line(45000, 0, 0, 0, "one\r\ntwo\nthree\rfour"),
         "1,2023-03-15,0,,,one two three four"},
        {"a note that cleaning empties still ends its entry", "1", Line(45000, 0, 0, 0, " , "), "1,2023-03-15,0,,,_"},
        {"NUL in a note", "1", noted(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), "1,2023-03-15,0,,,ab"},
    };
    for (const Case& c : cases) {
        Book book = OpenBook(2);
        book.Lines = {c.line};
        book.LineId = {EntryNumber(c.id)};
        book.LastLine = 0;
        const QList<QByteArray> lines = linesOf(WriteTextAccountFile(book, WriterCaption, DayFirstLocale()));
        // Guards the index below. The last line is the closing rule, so the single journal line is
        // the one before it.
        ASSERT_GE(lines.size(), 3) << c.what;
        EXPECT_EQ(lines[lines.size() - 2], QByteArray(c.expected)) << c.what;
    }
}

TEST(TextAccountFileWriter, CleansTheBusinessNameAccountNamesAndCaption)
{
    Book book = writerBook();
    book.Settings.BusinessName = QStringLiteral("A\r\nB") + QChar(0) + QStringLiteral("C");
    book.AccName[4] = QStringLiteral("Sales\nnorth,  south");
    const QList<QByteArray> lines = linesOf(WriteTextAccountFile(book, QStringLiteral("cap\ntion"), DayFirstLocale()));
    EXPECT_EQ(lines[0], QByteArray("mcap tion"));
    EXPECT_EQ(lines[2], QByteArray("A BC"));
    EXPECT_TRUE(lines.contains("6-400,Sales north,  south"));
}

TEST(TextAccountFileWriter, BusinessNameMadeOfDashesGetsABlankSoItIsNoRuleLine)
{
    // A name of dashes, even one already followed by a blank, gets one more blank: "-- " becomes
    // "--  ". A name with any other character, such as "-x", and an empty name stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"-", "- "}, {"---", "--- "}, {"-- ", "--  "}, {"-x", "-x"}, {"", ""},
    };
    for (const auto& [name, written] : cases) {
        Book book = writerBook();
        book.Settings.BusinessName = QString::fromLatin1(name);
        EXPECT_EQ(linesOf(WriteTextAccountFile(book, WriterCaption, DayFirstLocale()))[2], QByteArray(written)) << name;
    }
}

TEST(TextAccountFileWriter, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    Book book = writerBook();
    book.Settings.BusinessName = QStringLiteral("€ Ω");
    // The euro sign exists in the code page as byte 0x80, so only the omega is replaced.
    EXPECT_EQ(linesOf(WriteTextAccountFile(book, WriterCaption, DayFirstLocale()))[2], QByteArray("\x80 ?"));
}
