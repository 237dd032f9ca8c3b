#include "core/DateValue.h"
#include "core/Book.h"
#include "ledger/TAccountLedger.h"
#include "platform/RecordingCanvas.h"
#include "RecordedTexts.h"
#include "reports/TAccountPrint.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Cash 110 with Sales 400 and Tax 500: a b/f on the debit side, a zero
// amount row, a c/d on the credit side.
Book PrintBook()
{
    Book book = LedgerChartBook();
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    AppendEntry(book, "1", {{DebitLine, 110, 30}, {CreditLine, 400, 30}}, "_", Jan(1));
    AppendEntry(book, "2", {{DebitLine, 110, 0.5}, {CreditLine, 400, 0.5}}, "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 0}, {CreditLine, 500, 7}}, "_", Jan(4));
    AppendEntry(book, "4", {{DebitLine, 400, 12}, {CreditLine, 110, 12}}, "_", Jan(5));
    return book;
}

class TAccountPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        book = PrintBook();
        ledger = BuildTAccount(book, {QStringLiteral("Cash"), Jan(2), Jan(31)});
        printout.ledger = &ledger;
        printout.businessName = QStringLiteral("Acme");
        printout.accountName = QStringLiteral("Cash");
        printout.folioText = QStringLiteral("110");
        printout.startText = QStringLiteral("02/01/2024");
        printout.endText = QStringLiteral("31/01/2024");
        printout.totalCaption = QStringLiteral("Total          30.50");
        printout.debitBroughtDown = QStringLiteral("Balance b/d           18.50");
        printout.fontName = QStringLiteral("Arial");
    }
    static const RecordedText& Find(const CanvasRecording& r, const QString& text, int nth = 0)
    {
        return FindRecordedText(r, text, nth);
    }
    static double Width(const RecordedText& t) { return RecordedWidth(t); }

    ScopedLocale locale{DayFirstLocale()};
    Book book;
    TAccountLedger ledger;
    TAccountPrintout printout;
};

} // namespace

TEST_F(TAccountPrint, ColumnsAtFifteenTwipsAPixelOnAnElevenThousandTwipWidth)
{
    RecordingCanvas canvas(CanvasPage{12240, 15840, 11000, 15000});
    DrawTAccountDocument(canvas, printout);
    const CanvasRecording& r = canvas.recording();
    EXPECT_EQ(r.pages, 1) << r.textsInOrder().join("|").toStdString();

    const struct {
        const char* text;
        int nth;
        double edge; // where the text starts, or ends when negative
        bool bold;
    } places[] = {
        {"02/01/2024", 0, -1425, false},   // the b/f row's date, ending at 95p
        {"Balance b/f", 0, 1590, false},    // (76 + 30) p
        {"30.00", 0, -5350, false},         // SW/2 - 10p, with a leading zero
        {"03/01/2024", 0, -1425, false},
        {"Sales", 0, 1590, false},
        {"0.50", 0, -5350, false},
        {"05/01/2024", 0, -6400, false},    // SW/2 + 60p
        {"Sales", 1, 6550, false},          // SW/2 + 70p
        {"12.00", 0, -10400, false},        // SW - 40p
        {"Balance c/d", 0, 6550, true},
        {"18.50", 0, -10400, true},
        {"Total          30.50", 0, -5350, true},
        {"Total          30.50", 1, -10400, true},
        {"Balance b/d           18.50", 0, -5350, true},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.text);
        const RecordedText& t = Find(r, QString::fromLatin1(place.text), place.nth);
        if (place.edge < 0)
            EXPECT_DOUBLE_EQ(t.x + Width(t), -place.edge);
        else
            EXPECT_DOUBLE_EQ(t.x, place.edge);
        EXPECT_EQ(t.font.Bold, place.bold);
        EXPECT_DOUBLE_EQ(t.font.Size, 8.16);
    }
    // A zero amount prints its date and text but no amount; the c/d row no date.
    EXPECT_EQ(Find(r, "Tax").x, 1590);
    EXPECT_FALSE(r.textsInOrder().contains(QStringLiteral("0.00")));
    EXPECT_EQ(Find(r, "Balance c/d").y, Find(r, "Tax").y); // row 2 of both sides shares a line

    // Heading: centred, bold, 12 points; the period line 8.16.
    const RecordedText& name = Find(r, "Acme");
    EXPECT_DOUBLE_EQ(name.x, (11000 - Width(name)) / 2);
    EXPECT_DOUBLE_EQ(name.font.Size, 12);
    EXPECT_TRUE(Find(r, "Cash (110)").font.Bold);
    EXPECT_DOUBLE_EQ(Find(r, "Dated from 02/01/2024 to the 31/01/2024").font.Size, 8.16);

    // The top rule and the first page's centre rule down to the foot; the
    // totals rule; the closing white rule.
    ASSERT_EQ(r.lines.size(), 3);
    EXPECT_EQ(r.lines[0].x1, 600);
    EXPECT_EQ(r.lines[0].x2, 10400);
    EXPECT_EQ(r.lines[1].x1, 5500);
    EXPECT_EQ(r.lines[1].y1, r.lines[0].y1);
    EXPECT_EQ(r.lines[1].y2, 15000);
    EXPECT_EQ(r.lines[2].x1, 600);
    EXPECT_EQ(r.lines[2].x2, 10400);
    ASSERT_EQ(r.boxes.size(), 1);
    EXPECT_EQ(r.boxes[0].x1, 5510);
    EXPECT_EQ(r.boxes[0].x2, 5510);
    EXPECT_EQ(r.boxes[0].y2, 15000);
    EXPECT_TRUE(r.boxes[0].filled);
    EXPECT_EQ(r.boxes[0].colour, QColor(Qt::white));
}

TEST_F(TAccountPrint, AZeroBroughtForwardShowsNothingAndRowsOverflowOntoPagesWithOnlyTheCentreRule)
{
    // 40 more entries on the credit side of Cash.
    for (int i = 0; i < 40; ++i)
        AppendEntry(book, "x", {{DebitLine, 400, 1}, {CreditLine, 110, 1}}, "_", Jan(6));
    ledger = BuildTAccount(book, {QStringLiteral("Cash"), Jan(2), Jan(31)});
    RecordingCanvas canvas(CanvasPage{12240, 5000, 11000, 4800});
    canvas.AutoPageBreak = true; // as a printer does
    DrawTAccountDocument(canvas, printout);
    const CanvasRecording& r = canvas.recording();
    EXPECT_GE(r.pages, 2);
    // The credit b/f is "   ": its text alone, no date, no amount.
    EXPECT_EQ(Find(r, "   ").x, 6550);
    EXPECT_FALSE(r.textsInOrder().contains(QStringLiteral("0.00")));
    int continuationRules = 0;
    for (const RecordedLine& line : r.lines) {
        if (line.page > 1 && line.x1 == 5510 && line.y1 == 0 && line.y2 == 4800)
            ++continuationRules;
        else if (line.page > 1) {
            EXPECT_EQ(line.x1, 600); // the totals rule, on the last page
        }
    }
    EXPECT_EQ(continuationRules, r.pages - 1);
    for (const RecordedText& t : r.texts) {
        if (t.page > 1) {
            EXPECT_NE(t.text, QStringLiteral("Acme"));
            EXPECT_LE(t.y + RecordingCanvas::FixedLineHeight(t.font), 4800);
        }
    }
    // The totals follow the last row on its page.
    EXPECT_EQ(Find(r, "Total          30.50").page, r.pages);
}

TEST_F(TAccountPrint, HalfTextSizeAndAnotherScreenResolution)
{
    printout.textScale = 0.5;
    printout.twipsPerPixel = 12;
    RecordingCanvas canvas(CanvasPage{12240, 15840, 11000, 15000});
    DrawTAccountDocument(canvas, printout);
    const CanvasRecording& r = canvas.recording();
    EXPECT_DOUBLE_EQ(Find(r, "Acme").font.Size, 6);
    const RecordedText& date = Find(r, "03/01/2024");
    EXPECT_DOUBLE_EQ(date.font.Size, 4.08);
    EXPECT_DOUBLE_EQ(date.x + Width(date), 1140); // 95 × 12
    EXPECT_EQ(Find(r, "Sales").x, 106 * 12);
    EXPECT_EQ(r.lines[0].x1, 480);
}

TEST_F(TAccountPrint, AWindowNeverBuiltPrintsItsHeadingAndCaptions)
{
    printout.ledger = nullptr;
    printout.totalCaption.clear();
    printout.debitBroughtDown.clear();
    RecordingCanvas canvas;
    DrawTAccountDocument(canvas, printout);
    EXPECT_EQ(canvas.recording().textsInOrder(),
              (QStringList{"Acme", "Cash (110)", "Dated from 02/01/2024 to the 31/01/2024"}));
}
