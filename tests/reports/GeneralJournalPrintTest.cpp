/*
 * Prints a small journal onto a recording canvas and checks the texts, fonts and positions that
 * come back. The fixture fills a book with three two-line entries, selects line numbers, and gives
 * the printout pointers to both, so a test can change the selection or the book and print again
 * without wiring anything up. Expected positions are worked out from the canvas's fixed text
 * widths, which lets right-aligned figures be checked by their right edge.
 */
#include "platform/RecordingCanvas.h"
#include "reports/GeneralJournalPrint.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class GeneralJournalPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
        AppendEntry(book, "7", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(1));
        AppendEntry(book, "", {{DebitLine, 110.1, 5}, {CreditLine, 400, 5}}, "Rent", Jan(1));
        AppendEntry(book, "9", {{DebitLine, 500, 1234.5}, {CreditLine, 110, 1234.5}}, "Tax", Jan(2));
        select(0, book.LastLine);
        printout.book = &book;
        // The printout keeps the vector's address, so a later select() or lines.clear() takes
        // effect at the next Print().
        printout.lines = &lines;
        printout.businessName = QStringLiteral("Acme");
        printout.startText = QStringLiteral("01/01/2024");
        printout.endText = QStringLiteral("31/01/2024");
        printout.fontName = QStringLiteral("Arial");
    }
    void select(std::int32_t first, std::int32_t last)
    {
        lines.resize(std::size_t(last - first + 1));
        std::iota(lines.begin(), lines.end(), first);
    }
    CanvasRecording Print()
    {
        // A new canvas for each call, so pages and texts of an earlier print are not counted
        // again.
        RecordingCanvas canvas;
        DrawJournalDocument(canvas, printout);
        return canvas.recording();
    }
    static int Count(const CanvasRecording& r, const QString& text)
    {
        return int(std::count_if(r.texts.begin(), r.texts.end(), [&](const RecordedText& t) { return t.text == text; }));
    }
    // Gives the first exact match, or null when the text was not printed. The pointer leads into
    // r, so the recording must be held in a variable for as long as the result is used.
    static const RecordedText* Find(const CanvasRecording& r, const QString& text)
    {
        for (const RecordedText& t : r.texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

    ScopedLocale locale{DayFirstLocale()};
    Book book;
    std::vector<std::int32_t> lines;
    JournalPrintout printout;
};

TEST_F(GeneralJournalPrint, EmptySelectionPrintsTheHeadingOnly)
{
    lines.clear();
    const CanvasRecording r = Print();
    EXPECT_EQ(r.textsInOrder(), (QStringList{"Acme", "General Journal"}));
    EXPECT_EQ(r.pages, 1);
}

TEST_F(GeneralJournalPrint, LinesDatesCaptionsAndHeader)
{
    const CanvasRecording r = Print();
    EXPECT_EQ(Count(r, "01/01/2024"), 1); // four lines of one date
    EXPECT_EQ(Count(r, "02/01/2024"), 1);
    EXPECT_EQ(Count(r, "Page 1"), 1);
    const RecordedText* period = Find(r, QStringLiteral("Dated from 01/01/2024 to the 31/01/2024"));
    ASSERT_TRUE(period);
    EXPECT_TRUE(period->font.Underline);
    // "_" gives the number alone; a blank number gives the note alone.
    EXPECT_TRUE(Find(r, QStringLiteral("/ 7"))); // " / 7", trimmed as the last caption line
    EXPECT_TRUE(Find(r, QStringLiteral("Rent")));
    const RecordedText* caption = Find(r, QStringLiteral("Tax / 9"));
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->font.Bold && caption->font.Italic);
    // Folio as a plain number, the amount grouped with its decimals.
    EXPECT_TRUE(Find(r, QStringLiteral(" 110.1 "))) << r.textsInOrder().join(QLatin1Char('|')).toStdString();
    const RecordedText* amount = Find(r, QStringLiteral("1,234.50"));
    ASSERT_TRUE(amount);
    const double w = 0.95 * 11906;
    // The right edge is what is fixed: w is 11310.7, so the amount ends at 9953.416 - 200 =
    // 9753.416, and its own width is added to x to get there.
    EXPECT_NEAR(amount->x + RecordingCanvas::FixedTextWidth(amount->text, amount->font), 0.88 * w - 200, 0.01);
    const RecordedText* credit = Find(r, QStringLiteral("Sales"));
    ASSERT_TRUE(credit);
    EXPECT_NEAR(credit->x, 0.10 * w + 260, 0.01);
}

TEST_F(GeneralJournalPrint, LongListsContinueOnNumberedPagesWithoutSplittingALine)
{
    // Forty entries of two lines follow the six lines from SetUp, hence the selection from 6 on.
    // They share one date, so a second printed date could only come from the page break.
    for (int e = 0; e < 40; ++e)
        AppendEntry(book, QString::number(100 + e), {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "Long", Jan(1));
    select(6, book.LastLine);
    const CanvasRecording r = Print();
    ASSERT_GE(r.pages, 2);
    EXPECT_EQ(Count(r, "Page 2"), 1);
    EXPECT_EQ(Count(r, "01/01/2024"), 1) << "the date does not repeat across the page break";
    // Every name and its amount share their page and their line.
    for (const RecordedText& name : r.texts) {
        if (name.text != QStringLiteral("Cash"))
            continue;
        // Credit lines print 1.00 too, so the amount has to match in page and height, not in text
        // alone.
        const auto amount = std::find_if(r.texts.begin(), r.texts.end(), [&](const RecordedText& t) {
            return t.page == name.page && t.y == name.y && t.text == QStringLiteral("1.00");
        });
        EXPECT_NE(amount, r.texts.end()) << "page " << name.page << " y " << name.y;
    }
    for (const RecordedText& t : r.texts)
        EXPECT_LE(t.y + RecordingCanvas::FixedLineHeight(t.font), RecordedA4Page.scaleHeight + 0.01) << t.text.toStdString();
}

TEST_F(GeneralJournalPrint, EachCopyNumbersItsPagesFromOneAndTextScaleSetsSizes)
{
    for (int copy = 0; copy < 2; ++copy) {
        const CanvasRecording r = Print();
        EXPECT_EQ(Count(r, "Page 1"), 1) << copy;
    }
    printout.textScale = 0.5;
    const CanvasRecording half = Print();
    EXPECT_DOUBLE_EQ(Find(half, QStringLiteral("Acme"))->font.Size, 6);
    EXPECT_DOUBLE_EQ(Find(half, QStringLiteral("Cash"))->font.Size, 4.08);
    // The indent stays at 1131.07 + 260 = 1391.07, as at full scale: textScale shrinks the fonts,
    // not the columns.
    EXPECT_NEAR(Find(half, QStringLiteral("Sales"))->x, 0.10 * 0.95 * 11906 + 260, 0.01);
}

} // namespace
