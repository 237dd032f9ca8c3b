/*
 * Prints an account statement onto a recording canvas and checks where each text lands, how pages
 * continue and how long names are clipped. The data goes from book entries through
 * BuildRunningBalance into ledger rows, and StatementOf points at those rows for the drawing call.
 * A test that changes entries or account names therefore has to call build() before print(),
 * whereas addresses are read from the book at printing time. Texts are looked up by exact content,
 * and a missing one fails the test.
 */
#include "core/Book.h"
#include "core/Lookups.h"
#include "platform/RecordingCanvas.h"
#include "RecordedTexts.h"
#include "reports/StatementPrint.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Cash 110 (address "Mr X", "Town"): 50 brought forward, 20 credited against Sales.
class StatementPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = 2;
        book.Settings.TAccountDecimals = 2;
        book.Settings.BusinessName = QStringLiteral("Acme");
        book.AccAddress[0] = QStringLiteral("Mr X\r\nTown");
        // Dated before the period that starts on Jan(3), so it shows only as the 50.00 Dr brought
        // forward; the entry of Jan(5) then brings the balance to 30.00 Dr.
        AppendEntry(book, "1", {{DebitLine, 110, 50}, {CreditLine, 400, 50}}, "_", Jan(1));
        AppendEntry(book, "2", {{DebitLine, 400, 20}, {CreditLine, 110, 20}}, "_", Jan(5));
        build();
    }
    // Works out the rows afresh from the book as it stands now. Only the name varies: the folio
    // text stays "110" and the date texts must be kept in step with Jan(3) and Jan(31) by hand.
    void build(const QString& name = QStringLiteral("Cash"))
    {
        ledger = BuildRunningBalance(book, {name, Jan(3), Jan(31)});
        s = {&ledger.rows, ledger.LedgerAccount, name, "110", "03/01/2024", "31/01/2024", NumberChars{}};
    }
    // Titles are centred in the first width, 12000, while the right-hand columns and the rule are
    // measured from the printable 11400.
    CanvasRecording print(double scale = 1.0, CanvasPage page = CanvasPage{12000, 15840, 11400, 15000})
    {
        RecordingCanvas canvas(page);
        canvas.AutoPageBreak = true;
        DrawStatementDocument(canvas, book, s, scale);
        return canvas.recording();
    }
    // Counts nth from 0. A text that was not printed adds a failure and gives back an empty text,
    // so callers need no null check.
    static const RecordedText& Find(const CanvasRecording& r, const QString& text, int nth = 0)
    {
        return FindRecordedText(r, text, nth);
    }
    static double Width(const RecordedText& t) { return RecordedWidth(t); }

    ScopedLocale locale{DayFirstLocale()};
    Book book;
    // Declared before s, which holds a pointer to its rows, so it is also destroyed after s.
    RunningBalanceLedger ledger;
    StatementOf s;
};

} // namespace

TEST_F(StatementPrint, PlacesOnTheFirstPage)
{
    const CanvasRecording r = print();
    EXPECT_EQ(r.pages, 1);
    // W 11400, X1 1740, c2 1938, c3 3192, c4 1710, c5 1710; regular 8.16
    // points are 81.6 twips a character, bold 89.76.
    const struct {
        const char* text;
        // Written as a column edge less the width of the text. "05/01/2024" is ten characters, 816
        // twips, so it starts at 924 and ends exactly at 1740; "20.00" starts nine characters
        // before 10290 and so ends four short of it.
        double x;
        bool bold;
        double size;
    } places[] = {
        {"Mr X", 2268, false, 10},
        {"Town", 2268, false, 10},
        {"Cash (110)", (12000 - 1210) / 2.0, true, 11},
        {"03/01/2024 To 31/01/2024", (12000 - 24 * 89.76) / 2, true, 8.16},
        {"Page 1", 11400 - 730 - 6 * 89.76, true, 8.16},
        {"Date", 1740 - 7 * 89.76, true, 8.16},
        {"No.", 1740 + (1938 - 3 * 89.76) / 2, true, 8.16},
        {"Balance", 11400 - 11 * 89.76, true, 8.16},
        {"05/01/2024", 1740 - 10 * 81.6, false, 8.16},
        {"2", 1740 + 2 * 81.6, false, 8.16},
        {"Sales", 1740 + 1938, false, 8.16},
        {"20.00", 10290 - 9 * 81.6, false, 8.16},
        {"30.00 Dr", 11200 - 8 * 81.6, false, 8.16},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.text);
        const RecordedText& t = Find(r, QString::fromLatin1(place.text));
        EXPECT_NEAR(t.x, place.x, 1e-6);
        EXPECT_EQ(t.font.Bold, place.bold);
        EXPECT_DOUBLE_EQ(t.font.Size, place.size);
    }
    EXPECT_EQ(Find(r, "Mr X").y, 2835);
    // The b/f row: its date and balance, no number, account or amounts.
    EXPECT_FALSE(r.textsInOrder().contains(QStringLiteral("0.00")));
    // The exact match matters: the period line also begins with 03/01/2024 but is a different
    // text.
    EXPECT_EQ(Find(r, "50.00 Dr").y, Find(r, "03/01/2024").y);
    // The letterhead comes first, the rule spans the printable width.
    EXPECT_EQ(r.textsInOrder().first(), QStringLiteral("Acme"));
    // Has to stop the test when it fails, since lines[0] is read next.
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0].x1, 0);
    EXPECT_EQ(r.lines[0].x2, 11400);
}

TEST_F(StatementPrint, EachCopyIsWholeFromPageOneWithItsOwnDrCrCarry)
{
    // Both prints use the same s, so a Dr/Cr state or page number left over from the first would
    // make the second differ.
    const CanvasRecording first = print(), second = print();
    EXPECT_EQ(first.textsInOrder(), second.textsInOrder());
    EXPECT_EQ(second.textsInOrder().count(QStringLiteral("Page 1")), 1);
    EXPECT_TRUE(second.textsInOrder().contains(QStringLiteral("Mr X")));
}

TEST_F(StatementPrint, AnOverflowPageStartsWithItsNumberAndNoHeadings)
{
    // Forty credits of 1 take Cash from 30 Dr to 10 Cr and give the statement forty more rows, too
    // many for a printable height of 7000.
    for (int i = 0; i < 40; ++i)
        AppendEntry(book, "x", {{DebitLine, 400, 1}, {CreditLine, 110, 1}}, "_", Jan(6));
    build();
    const CanvasRecording r = print(1.0, CanvasPage{12000, 8000, 11400, 7000});
    ASSERT_GE(r.pages, 2);
    QStringList secondPage;
    for (const RecordedText& t : r.texts) {
        if (t.page == 2)
            secondPage << t.text;
        EXPECT_LE(t.y + RecordingCanvas::FixedLineHeight(t.font), 7000) << t.text.toStdString();
    }
    ASSERT_FALSE(secondPage.isEmpty());
    EXPECT_EQ(secondPage.first(), QStringLiteral("Page 2"));
    // The number sits one line of its own font below the top of the page, not at the 2835 mark of
    // the first page.
    EXPECT_EQ(Find(r, "Page 2").y, RecordingCanvas::FixedLineHeight(Find(r, "Page 2").font));
    EXPECT_FALSE(secondPage.contains(QStringLiteral("Date")));
    EXPECT_FALSE(secondPage.contains(QStringLiteral("Acme")));
}

TEST_F(StatementPrint, NoAddressAndHalfTheTextSize)
{
    // No build() is needed, as the address is not part of the ledger rows.
    book.AccAddress[0].clear();
    const CanvasRecording r = print(0.5);
    const RecordedText& title = Find(r, "Cash (110)");
    EXPECT_DOUBLE_EQ(title.font.Size, 5.5);
    EXPECT_DOUBLE_EQ(Find(r, "05/01/2024").font.Size, 4.08);
    // Five empty lines of the letterhead's size under the 2835 mark.
    EXPECT_DOUBLE_EQ(title.y, 2835 + 5 * RecordingCanvas::FixedLineHeight(CanvasFont{"Arial", 5, false}));

    // An account no chart slot holds prints no address, not slot 0's.
    book.AccAddress[0] = QStringLiteral("Mr X");
    book.AccAddress[1] = QStringLiteral("Slot one");
    // The folio text is still "110", whose address is in slot 0, so this also shows that the
    // address is not chosen by that text.
    build(QStringLiteral("Nobody"));
    const QStringList texts = print().textsInOrder();
    EXPECT_FALSE(texts.contains(QStringLiteral("Mr X")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Slot one")));
}

// A long contra account name, or one holding a line break, stays on its
// line and inside its column: clipped with "..." before the figures, as
// large as a book's figures get.
TEST_F(StatementPrint, ALongAccountNameIsClippedBeforeTheFigures)
{
    // At 81.6 twips a character this name needs 24480, while the account column of 3192 holds 39
    // characters.
    const QString longName = QString(300, QLatin1Char('S'));
    const struct {
        const char* what;
        QString name;
    } cases[] = {{"long", longName}, {"two lines", QStringLiteral("Sales\r\nand more")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        book.AccName[std::size_t(AccountSlotByFolio(book, Currency::fromInt(400)))] = c.name;
        // Debit and credit lines get the same amount, so the entries stay balanced while the
        // figures become wide.
        for (EntryLine& line : book.Lines)
            line.LineAmount = Currency::fromDouble(900000000000.0);
        build();
        const CanvasRecording r = print();
        for (const RecordedText& name : r.texts) {
            // Five characters are enough to recognise the name both whole and clipped.
            if (!name.text.startsWith(c.name.left(5)))
                continue;
            EXPECT_FALSE(name.text.contains(QLatin1Char('\n')));
            for (const RecordedText& other : r.texts) {
                // Compares only with texts further right on the same line of the same page; the
                // address test leaves out the name itself.
                if (&other != &name && other.page == name.page && other.y == name.y && other.x > name.x) {
                    EXPECT_LE(name.x + Width(name), other.x) << name.text.toStdString() << " runs into " << other.text.toStdString();
                }
            }
        }
        // Only the 300-character name must end in dots. The other is short enough to fit once its
        // line break is gone.
        if (c.name == longName) {
            EXPECT_TRUE(r.textsInOrder().filter(QStringLiteral("SSS...")).size() >= 1);
        }
        EXPECT_TRUE(r.textsInOrder().contains(QStringLiteral("Cash (110)")));
    }
    // The title keeps a name with a line break on its one line.
    book.AccName[std::size_t(AccountSlotByFolio(book, Currency::fromInt(110)))] = QStringLiteral("Cash\r\nbox");
    // The name given here must equal the one just put in the chart. The title then shows the whole
    // line break as a single blank.
    build(QStringLiteral("Cash\r\nbox"));
    EXPECT_TRUE(print().textsInOrder().contains(QStringLiteral("Cash box (110)")));
}
