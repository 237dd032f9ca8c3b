// An entry taller than the entry box walked by keys: the box that takes the
// focus scrolls into view, so that what is typed shows where it goes, and
// it is saved into that line.

#include "EndToEndTest.h"

#include "Waits.h"

#include <QImage>

namespace {

// How many pixels differ between two pictures of the same window.
int PixelsChanged(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            changed += l[x] != r[x] ? 1 : 0;
    }
    return changed;
}

// The starting book whose one entry has six debit lines (Cash and Bank in
// turn, 10 to 60) and one credit line (Capital 210).
Book TallEntryBook()
{
    Book book = StartingBook();
    const DateValue date = book.Lines[0].LineDate;
    book.resizeJournal(6);
    for (std::size_t k = 0; k < 7; ++k) {
        EntryLine& line = book.Lines[k];
        line = EntryLine{};
        line.LineKind = k < 6 ? DebitLine : CreditLine;
        line.LineFolio = Currency::fromInt(k == 6 ? Folio::Capital : k % 2 == 0 ? Folio::Cash : Folio::Bank);
        line.LineAmount = Currency::fromInt(k == 6 ? 210 : 10 * int(k + 1));
        line.LineDate = date;
        book.LineId[k] = QStringLiteral("1");
    }
    book.Lines[6].LineNote = QStringLiteral("Tall");
    return book;
}

} // namespace

// Tab down to the sixth debit row, below the entry box at the window's
// opening size, and Shift+Tab back up to the second: each row scrolls into
// view as its folio takes the focus, and the folios typed there are saved.
TEST_F(EndToEnd, ARowWalkedIntoByKeysScrollsIntoViewAndTakesWhatIsTyped)
{
    writeBook(BookName, TallEntryBook());
    const QString window = startProgram(BookName);
    ASSERT_FALSE(window.isEmpty());
    const QByteArray before = bytesOf(BookName);
    const QImage atStart = WindowPicture(window);

    // From the go-to box: the number, the date, then three boxes a row.
    x.key(QStringLiteral("Tab Tab Tab"));
    for (int row = 1; row < 6; ++row)
        x.key(QStringLiteral("Tab Tab Tab"));
    x.type(QStringLiteral("510")); // Rent, over Bank
    // The rows moved up to show the sixth: far more changes than the focus
    // leaving the go-to box.
    int changed = 0;
    EXPECT_TRUE(WaitUntil([&] {
        changed = PixelsChanged(atStart, WindowPicture(window));
        return changed > 3000;
    }, 5000)) << "the sixth row did not come into view: " << changed << " pixels changed";

    for (int row = 6; row > 2; --row)
        x.key(QStringLiteral("shift+Tab shift+Tab shift+Tab"));
    x.type(QStringLiteral("520")); // Wages, over Bank
    x.key(QStringLiteral("Tab ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(EntryDifference(*saved, 0,
                              {QStringLiteral("1"),
                               QDate(2026, 1, 2),
                               {{DebitLine, Folio::Cash, 10}, {DebitLine, Folio::Wages, 20},
                                {DebitLine, Folio::Cash, 30}, {DebitLine, Folio::Bank, 40},
                                {DebitLine, Folio::Cash, 50}, {DebitLine, Folio::Rent, 60},
                                {CreditLine, Folio::Capital, 210}},
                               QStringLiteral("Tall")}),
              QString());
}
