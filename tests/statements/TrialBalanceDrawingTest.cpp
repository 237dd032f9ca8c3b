// The trial balance drawing on the recording canvas: titles, headers,
// bands, the red "Balance b/f" row, folio forms, amounts, the print scale,
// scrolling and pages.

#include "core/Book.h"
#include "platform/RecordingCanvas.h"
#include "platform/StringTable.h"
#include "statements/TrialBalanceDrawing.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the drawn trial balance by printing it onto a recording canvas and comparing the recorded
// texts, boxes and positions. A test builds a small book, Draw computes the statement as at Jan5
// and prints it, and the returned Drawn carries both the recording and the printer's own result.
// Find then picks a text out of the recording so that its place, colour or font can be compared.
// The layout handed to Draw chooses between scrolled window drawing and scaled, paged printing.
// Positions are in canvas units, 24 to the point.
const DateValue Jan5 = Day(2024, 1, 5);
const NumberChars Chars{QLatin1Char('.'), QLatin1Char(',')};

// The entry balances at 1200 + 0.50 = 1200.50. Cash has no lines of its own and Quiet has none at
// all, so with sub-accounts shown both stand at zero and get no row.
Book TrialBook()
{
    Book book = BookBuilder()
                    .account(1, "Balance b/f", AccountType::Other)
                    .account(110, "Cash")
                    .sub(1, "Petty cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .account(500, "Quiet")
                    .entry("1", Jan5, {Dr(1, 1200), Dr(110.1, 0.5), Cr(400, 1200.5)})
                    .build();
    book.Settings.BusinessName = QStringLiteral("Acme");
    book.Settings.TrialDecimals = 2;
    return book;
}

struct Drawn {
    CanvasRecording recording;
    TrialBalanceDrawn result;
};

// Runs the real computation before the printer, so a failure here can come from either. The canvas
// ends with this call, which is why its recording is stored in the returned value.
Drawn Draw(const Book& book, bool showSub, TrialBalanceLayout layout, const CanvasPage& page = RecordedA4Page)
{
    RecordingCanvas canvas(page);
    TrialBalanceQuery query;
    query.asAt = Jan5;
    query.showSubAccounts = showSub;
    const TrialBalance statement = ComputeTrialBalance(book, query);
    Drawn drawn;
    drawn.result = PrintTrialBalance(canvas, book, statement, layout, Chars);
    drawn.recording = canvas.recording();
    return drawn;
}

// Compares the whole text, so the spaces in " 1 " count, and returns the first match in recorded
// order, or null. The pointer leads into r, so the caller must keep that recording alive while
// using it.
const RecordedText* Find(const CanvasRecording& r, const QString& text)
{
    for (const RecordedText& t : r.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

TEST(TrialBalanceDrawing, AllZeroShowsTitlesHeadersAndZeroTotals)
{
    const Book book = BookBuilder().account(110, "Cash").account(400, "Sales").build();
    Book named = book;
    named.Settings.BusinessName = QStringLiteral("Acme");
    named.Settings.TrialDecimals = 2;
    const Drawn d = Draw(named, false, {});
    EXPECT_EQ(d.recording.textsInOrder(),
              QStringList({"Acme", "Trial Balance as 05 January 2024", "Accounts", "Debit", "Credit", "TOTALS", "0.00",
                           "0.00"}));
    EXPECT_EQ(d.recording.boxes.size(), 3); // the header boxes, no band
    for (const RecordedBox& box : d.recording.boxes) {
        EXPECT_EQ(box.colour, QColor(Qt::black));
        EXPECT_EQ(box.fill, QColor(0xE0, 0xE0, 0xE0));
    }
    // Two accounts and the totals give three entries; no account row is drawn, so they stay 0.
    EXPECT_EQ(d.result.RowTop, std::vector<std::int32_t>(3, 0));
    EXPECT_TRUE(Find(d.recording, "Trial Balance as 05 January 2024")->font.Underline);
}

TEST(TrialBalanceDrawing, RowsBandsColoursAndColumns)
{
    const Book book = TrialBook();
    const double w = RecordedA4Page.width;
    const Drawn d = Draw(book, true, {});
    const CanvasRecording& r = d.recording;
    // mid(5) skips the business name, the title and the three column headers.
    EXPECT_EQ(r.textsInOrder().mid(5), QStringList({" 1 ", "Balance b/f", "1,200.00", " 110.1 ", "Petty cash", "0.50",
                                                    " 400 ", "Sales", "1,200.50", "TOTALS", "1,200.50", "1,200.50"}));
    // Folio 1 is red throughout its row; the next row is black again.
    EXPECT_EQ(Find(r, " 1 ")->colour, QColor(255, 0, 0));
    EXPECT_EQ(Find(r, "1,200.00")->colour, QColor(255, 0, 0));
    EXPECT_EQ(Find(r, "Petty cash")->colour, QColor(Qt::black));
    // Debit amounts end on 0.76 W, credit amounts on 0.94 W, names at 0.116 W.
    const RecordedText* debit = Find(r, "0.50");
    // Right alignment is checked as left edge plus text width; the tolerance absorbs
    // floating-point rounding.
    EXPECT_NEAR(debit->x + RecordingCanvas::FixedTextWidth("0.50", debit->font), 0.76 * w, 1e-6);
    // This text is recorded three times, once for Sales and twice in the totals. Find returns the
    // first, the Sales credit.
    const RecordedText* credit = Find(r, "1,200.50");
    EXPECT_NEAR(credit->x + RecordingCanvas::FixedTextWidth("1,200.50", credit->font), 0.94 * w, 1e-6);
    EXPECT_NEAR(Find(r, "Sales")->x, 0.116 * w, 1e-6);
    // Bands on the first and third drawn rows, none on the second.
    ASSERT_EQ(r.boxes.size(), 5);
    // Boxes 0 to 2 belong to the header, so the bands start at index 3.
    EXPECT_EQ(r.boxes[3].fill, QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(r.boxes[3].y1, Find(r, " 1 ")->y);
    EXPECT_EQ(r.boxes[4].y1, Find(r, " 400 ")->y);
    // The rows record their bottom edges; 110 (0 without its sub-account),
    // the quiet account and the totals none.
    const std::int32_t line = 240;
    const std::int32_t first = std::int32_t(Find(r, " 1 ")->y);
    // Rows are 240 high, so the bottoms are first + 240 for folio 1, first + 480 for 110.1 and
    // first + 720 for 400. Skipped accounts keep a slot holding 0, so an index still matches the
    // statement's list.
    EXPECT_EQ(d.result.RowTop, std::vector<std::int32_t>({first + line, 0, first + 2 * line, first + 3 * line, 0, 0}));
    EXPECT_EQ(d.result.ContentHeight, first + 5 * line + 400);
}

TEST(TrialBalanceDrawing, FolioDashAndRolledUpRows)
{
    Book book = TrialBook();
    // With -1 the folio 110.1 is written "110-1", without the spaces that surround it otherwise.
    book.Settings.FolioDash = -1;
    const Drawn separate = Draw(book, true, {});
    EXPECT_NE(Find(separate.recording, "110-1"), nullptr);
    // Rolled up, Cash takes in the 0.50 of Petty cash, so 110 gets a row although it has no lines
    // of its own.
    const Drawn rolled = Draw(book, false, {});
    EXPECT_NE(Find(rolled.recording, "110"), nullptr);
    EXPECT_EQ(Find(rolled.recording, "Cash")->text, QStringLiteral("Cash"));
}

TEST(TrialBalanceDrawing, PrintedAt80PercentWithoutTheWindowLines)
{
    const Book book = TrialBook();
    const Drawn window = Draw(book, true, {});
    // The 0.8 takes the 12-point business name to 9.6 and the 10-point texts to 8; false selects
    // drawing for paper.
    const Drawn printed = Draw(book, true, {0, 0.8, false, 1.0});
    EXPECT_FLOAT_EQ(Find(printed.recording, "Acme")->font.Size, 9.6);
    EXPECT_FLOAT_EQ(Find(printed.recording, "Accounts")->font.Size, 8);
    EXPECT_FLOAT_EQ(Find(printed.recording, "Sales")->font.Size, 8);
    // No two empty 12-point lines for the tool band on paper.
    EXPECT_EQ(Find(window.recording, "Acme")->y - Find(printed.recording, "Acme")->y, 2 * 12 * 24);
    const double header = Find(printed.recording, "Accounts")->y;
    // The box reaches from 60 above the header text to 240 below its top, 300 units even at this
    // scale.
    EXPECT_DOUBLE_EQ(printed.recording.boxes[0].y1, header - 60);
    EXPECT_DOUBLE_EQ(printed.recording.boxes[0].y2, header + 240);
    const RecordedBox& band = printed.recording.boxes[3];
    // The 8 is already the scaled font size and 0.8 applies once more, giving 153.6 units.
    EXPECT_DOUBLE_EQ(band.y2 - band.y1, 8 * 24 * 0.8);
    EXPECT_TRUE(printed.result.RowTop.empty());
}

TEST(TrialBalanceDrawing, ScrolledBy500DrawsEverything500Higher)
{
    const Book book = TrialBook();
    const Drawn top = Draw(book, true, {});
    const Drawn scrolled = Draw(book, true, {-500, 1.0, true, 1.0});
    // The loop indexes both lists together, so unequal counts must stop the test here.
    ASSERT_EQ(top.recording.texts.size(), scrolled.recording.texts.size());
    for (qsizetype i = 0; i < top.recording.texts.size(); ++i)
        EXPECT_EQ(scrolled.recording.texts[i].y, top.recording.texts[i].y - 500) << i;
    EXPECT_EQ(scrolled.result.RowTop[0], top.result.RowTop[0] - 500);
    // The content height is given in scrolled coordinates too, so it drops by the same 500.
    EXPECT_EQ(scrolled.result.ContentHeight, top.result.ContentHeight - 500);
}

// Sixty accounts with a debit of 1 each and Sales with the credit.
Book SixtyAccounts()
{
    // Folios run from 1000 to 1059 and Sales follows at 9000, which makes it the last row before
    // the totals.
    BookBuilder builder;
    std::vector<LineShape> lines;
    for (int a = 0; a < 60; ++a) {
        builder.account(1000 + a, QStringLiteral("Account %1").arg(a));
        lines.push_back(Dr(1000 + a, 1));
    }
    builder.account(9000, "Sales");
    lines.push_back(Cr(9000, 60));
    return builder.entry("1", Jan5, lines).build();
}

TEST(TrialBalanceDrawing, OnAShortWindowRowsOutOfSightAreCountedButNotDrawn)
{
    const Book book = SixtyAccounts();
    // Only the height differs: 40000 has room for 61 rows of 240 (14640 units), 3000 for about
    // twelve.
    const Drawn tall = Draw(book, false, {-2000, 1.0, true, 1.0}, {9000, 40000, 9000, 40000});
    const Drawn shortWindow = Draw(book, false, {-2000, 1.0, true, 1.0}, {9000, 3000, 9000, 3000});
    EXPECT_EQ(shortWindow.result.RowTop, tall.result.RowTop);
    EXPECT_EQ(shortWindow.result.ContentHeight, tall.result.ContentHeight);
    EXPECT_LT(shortWindow.recording.texts.size(), tall.recording.texts.size() / 3);
    for (const RecordedText& t : shortWindow.recording.texts) {
        if (!t.text.startsWith(QStringLiteral("Account ")))
            continue;
        // A row cut by the top or bottom edge still counts as in sight.
        EXPECT_TRUE(t.y + 240 >= 0 && t.y <= 3000) << t.text.toStdString() << " at " << t.y;
    }
    // The totals lie far below 3000 here, yet they are recorded even when out of sight.
    EXPECT_EQ(shortWindow.recording.textsInOrder().mid(shortWindow.recording.texts.size() - 3),
              tall.recording.textsInOrder().mid(tall.recording.texts.size() - 3)); // the totals
}

TEST(TrialBalanceDrawing, APrintoutTallerThanThePaperGoesOnWithTheHeadingRepeated)
{
    const Book book = SixtyAccounts();
    const CanvasPage page{6000, 6000, 5700, 5700}; // about 20 lines a page
    const Drawn d = Draw(book, false, {0, 1.0, false, 1.0}, page);
    const CanvasRecording& r = d.recording;
    EXPECT_GE(r.pages, 4);
    int headings = 0;
    QList<int> headingPages;
    for (const RecordedText& t : r.texts) {
        // A text 240 high must end within the printable 5700, so no row is split by a page end.
        EXPECT_LE(t.y + 240, page.scaleHeight) << t.text.toStdString();
        if (t.text == QStringLiteral("Accounts"))
            headingPages << t.page;
        headings += t.text == QStringLiteral("Accounts");
    }
    // The total alone could hide one page with two headings and another with none; together with
    // the page list below it proves exactly one on each page.
    EXPECT_EQ(headings, r.pages);
    for (int p = 1; p <= r.pages; ++p)
        EXPECT_TRUE(headingPages.contains(p)) << p;
    for (int a = 0; a < 60; ++a)
        EXPECT_NE(Find(r, QStringLiteral("Account %1").arg(a)), nullptr) << a;
    EXPECT_NE(Find(r, "TOTALS"), nullptr);
}

} // namespace
