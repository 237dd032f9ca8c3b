/*
 * These tests pin the bytes that WriteAccountFile produces. Whole files are compared with those
 * BuildAccountFile lays out, and single fields are cut out of the file of the minimal book at
 * known offsets. Such an offset holds only while the fields before it keep their minimal size, so
 * each test changes little else. Several tests also read the bytes back with ReadAccountFile, and
 * the last one checks that a book beyond the layout gives an error and no bytes.
 */
#include "AccountFileBuilder.h"
#include "AccountFileSampleBooks.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so blanks can set the fields
// apart.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Without a caption the marker is the single letter "m", which is what the offsets below count on.
QByteArray written(const Book& book, const QString& caption = QString())
{
    const AccountFileWriteResult result = WriteAccountFile(book, caption);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return result.bytes;
}

// Where the format version starts in a file of the minimal book: marker
// "m" (5 bytes), two empty tagged values, LastLine, five decimals, the list
// bound, AccountTop, DateStyleIndex, 14 empty chart slots and the group names.
constexpr int MinimalFormatVersionOffset = 5 + 2 + 2 + 4 + 5 * 2 + 2 + 2 + 2 + 14 * (8 + 2 + 1 + 2 + 2 + 2) + 1200;
// Comes to byte 23. A caption or any text set before the list would move it.
constexpr int MinimalListBoundOffset = 5 + 2 + 2 + 4 + 5 * 2;

} // namespace

TEST(AccountFileWriter, LaysOutEveryFieldInOrder)
{
    EXPECT_EQ(written(MinimalBook()), BuildAccountFile(AccountFileParts{}));
    // The minimal book leaves most fields empty, where two swapped fields could go unnoticed; this
    // one fills them.
    const BookAndLayout twin = FullBookAndLayout();
    EXPECT_EQ(written(twin.book, QStringLiteral("Norvale V7.5 : shop.acc")), BuildAccountFile(twin.parts));
}

TEST(AccountFileWriter, WritesTheCaptionAfterTheMarkerAndCountedTextsInTheCodePage)
{
    Book book = MinimalBook();
    // Six characters make six bytes, the length the file states. In UTF-8 the same text would take
    // nine.
    book.Settings.BusinessName = QStringLiteral("Café €");
    const QByteArray file = written(book, QStringLiteral("Cap"));
    EXPECT_TRUE(file.startsWith(hex("0800 0400 6d436170" // type 8, length 4, "mCap"
                                    "0800 0600 436166e92080"))); // "Café €" in Windows-1252
}

TEST(AccountFileWriter, TellsUnsetSettingsFromClearedOnes)
{
    // An unset text is the type 0 alone, two bytes. A cleared one is type 8 with the length 0,
    // four bytes, and has to come back as assigned.
    struct Case {
        const char* name;
        TaggedText value;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"never set", TaggedText(), hex("0000")},
        {"set and cleared", TaggedText(QString()), hex("0800 0000")},
        {"set", TaggedText(QStringLiteral("A")), hex("0800 0100 41")},
    };
    for (const Case& c : cases) {
        Book book = MinimalBook();
        book.Settings.BusinessName = c.value;
        const QByteArray file = written(book);
        // Byte 5 follows the marker: two bytes of type, two of length and the "m".
        EXPECT_EQ(file.mid(5, c.bytes.size()), c.bytes) << c.name;
        const AccountFileResult back = ReadAccountFile(file, 46000);
        ASSERT_TRUE(back.ok()) << c.name;
        EXPECT_EQ(back.book->Settings.BusinessName.text(), c.value.text()) << c.name;
        EXPECT_EQ(back.book->Settings.BusinessName.isAssigned(), c.value.isAssigned()) << c.name;
    }
}

TEST(AccountFileWriter, ScramblesTheFilePasswordAfterTheBusinessName)
{
    // Each character is stored as half its code in decimal, followed by a colon. "abc" has the
    // codes 97, 98 and 99, which give 48.5, 49 and 49.5, together 13 bytes or hex 0d.
    struct Case {
        QString password;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), hex("0800 0d00") + QByteArray("48.5:49:49.5:")},
        {QStringLiteral("`b"), hex("0800 0600") + QByteArray("48:49:")}, // even codes: no decimal point
        {QString(), hex("0000")},                                     // set to "": still no password
    };
    for (const Case& c : cases) {
        Book book = MinimalBook();
        book.Settings.FilePassword = c.password;
        // Byte 7: the marker takes five bytes and the unset business name two.
        EXPECT_EQ(written(book).mid(7, c.bytes.size()), c.bytes) << c.password.toStdString();
    }
}

TEST(AccountFileWriter, WritesTheEmptyAccountListAsBoundMinusOne)
{
    const QByteArray file = written(MinimalBook());
    EXPECT_EQ(file.mid(MinimalListBoundOffset, 4), hex("ffff 0d00")); // bound -1, then AccountTop 13
}

TEST(AccountFileWriter, StoresFormatVersionSevenAsACurrency)
{
    // A currency counts ten-thousandths, low byte first: 7 is 70000, or hex 11170.
    EXPECT_EQ(written(MinimalBook()).mid(MinimalFormatVersionOffset, 8), hex("7011010000000000"));
}

TEST(AccountFileWriter, StoresMaxOfAccountTopAnd13PlusOneChartSlots)
{
    const int minimalSize = int(written(MinimalBook()).size());
    struct Case {
        std::int16_t accountTop;
        int slotCount;
    };
    for (const Case& c : {Case{-1, 14}, Case{5, 14}, Case{13, 14}, Case{14, 15}, Case{199, 200}}) {
        Book book = MinimalBook();
        book.resizeChart(c.accountTop);
        const QByteArray file = written(book);
        // An empty slot takes 8 + 2 + 1 + 2 + 2 + 2 = 17 bytes. With AccountTop 14 the file has 15
        // slots and grows by 17; with 5 it keeps 14 and does not grow.
        EXPECT_EQ(file.size(), minimalSize + (c.slotCount - 14) * 17) << c.accountTop;
        const AccountFileResult back = ReadAccountFile(file, 46000);
        ASSERT_TRUE(back.ok()) << c.accountTop;
        EXPECT_EQ(back.book->chartSlots(), c.slotCount);
        // AccountTop comes back as it was, even -1, although 14 slots are stored.
        EXPECT_EQ(back.book->AccountTop, c.accountTop);
    }
}

TEST(AccountFileWriter, WritesJournalLinesOf42BytesPlusTheNote)
{
    const int minimalSize = int(written(MinimalBook()).size());
    for (const QString& note : {QStringLiteral("_"), QString()}) {
        Book book = MinimalBook();
        // The argument is the last index, so 0 makes a journal of one line.
        book.resizeJournal(0);
        book.LineId[0] = QStringLiteral("7");
        book.Lines[0] = {45000, CreditLine, Currency::fromRaw(1101000), Currency::fromInt(-2), note, 1};
        const QByteArray file = written(book);
        // The 42 bytes are 14 for the entry number, 8 for the date, 1 for the side, 8 each for
        // folio and amount, 2 for the length of the note and 1 for the reconcile mark.
        ASSERT_EQ(file.size(), minimalSize + 42 + note.size());
        const QByteArray line = QByteArray("7             ") // the entry number padded to 14 bytes
            + hex("0000000000f9e540"                              // date 45000
                  "02"                                            // credit
                  "c8cc100000000000"                              // folio 110.1
                  "e0b1ffffffffffff")                             // amount -2
            + QByteArray(1, char(note.size())) + QByteArray(1, '\0') + note.toLatin1() // the note
            + hex("01");                                          // reconciled
        // Journal lines end the file, so the line is looked for from the right.
        EXPECT_EQ(file.right(line.size()), line);
    }
}

TEST(AccountFileWriter, RefusesBooksTheLayoutCannotHold)
{
    struct Case {
        const char* name;
        void (*spoil)(Book&);
    };
    const Case cases[] = {
        {"a note longer than 65535 bytes",
         [](Book& b) {
             b.resizeJournal(1);
             b.Lines[1].LineNote = QString(70000, QLatin1Char('x'));
         }},
        {"an account list beyond a 16-bit bound",
         [](Book& b) {
             for (int i = 0; i < 32768; ++i)
                 b.AccountList.append(QStringLiteral("A"));
         }},
        {"a journal shorter than LastLine", [](Book& b) { b.LastLine = 5; }},
        {"chart arrays shorter than AccountTop", [](Book& b) { b.AccountTop = 40; }},
    };
    for (const Case& c : cases) {
        // Each case spoils a new minimal book in one way, so the refusal can have no other cause.
        Book book = MinimalBook();
        c.spoil(book);
        const AccountFileWriteResult result = WriteAccountFile(book, QString());
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
        // No half-made bytes come with an error, so a caller has nothing it could store by
        // mistake.
        EXPECT_TRUE(result.bytes.isEmpty()) << c.name;
    }
}
