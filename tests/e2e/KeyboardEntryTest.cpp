// Entries typed as a keyboard user types them: field by field with Tab,
// account names by type-ahead, saved with Ctrl+S and read back from the file.

#include "EndToEndTest.h"

namespace {

const QString BookName = QStringLiteral("book.acc");

} // namespace

TEST_F(EndToEnd, SimpleEntryTypedFieldByFieldIsSavedExactly)
{
    writeBook(BookName, StartingBook());
    ASSERT_FALSE(startProgram(BookName).isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+n"));                                    // entry number "2"
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("15/01/2027"));                               // date
    x.key(QStringLiteral("Tab"));                                       // debit folio
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("cas"));                                      // Cash
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("125.50"));
    x.key(QStringLiteral("Tab"));                                       // credit folio
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("sal"));                                      // Sales
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("125.50"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("Cash sale"));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->LastLine, 3);
    EXPECT_EQ(EntryDifference(*saved, 2,
                              {QStringLiteral("2"),
                               QDate(2027, 1, 15),
                               {{DebitLine, Folio::Cash, 125.5}, {CreditLine, Folio::Sales, 125.5}},
                               QStringLiteral("Cash sale")}),
              QString());
}
