#include "IncomeFixtures.h"

#include "platform/RecordingCanvas.h"
#include "reports/StatementCells.h"
#include "statements/IncomeDrawing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString Period = QStringLiteral("1 January 2024 to 31 December 2024");

class IncomeDrawing : public ::testing::Test {
protected:
    // Draws on a recording canvas of the given page, from its top.
    CanvasRecording Draw(const IncomeHeld& statement, bool window, double scale = 1.0,
                         CanvasPage page = RecordedA4Page)
    {
        RecordingCanvas canvas(page);
        lines = statement.lines();
        PrintIncomeSheet(canvas, book, lines, Period, {window, scale}, drawn);
        return canvas.recording();
    }

    // Returns the first text that matches exactly, or null. The pointer leads into the recording
    // and must not outlive it; with a temporary recording, read the value in the same expression.
    static const RecordedText* Find(const CanvasRecording& r, const QString& text)
    {
        for (const RecordedText& t : r.texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }
    static double Right(const RecordedText& t) { return t.x + RecordingCanvas::FixedTextWidth(t.text, t.font); }

    // Comes first so that it is constructed before the book and destroyed after it; the expected
    // texts, such as 1,000.00, depend on its separators.
    ScopedLocale english{MonthFirstLocale()};
    Book book = IncomeChartBook();
    IncomeLines lines;
    IncomeDrawn drawn;
};

TEST_F(IncomeDrawing, WorkedExampleShowsGrossProfitAndTheLossUnderNetProfit)
{
    const CanvasRecording r = Draw(WorkedExample(), true);
    EXPECT_EQ(r.textsInOrder(),
              (QStringList{"Acme", "Income Statement", Period, "REVENUE", "Sales", "1,000.00", "Balance", "1,000.00",
                           "Less Cost of Goods Sold", "Purchases", "400.00", "Gross Profit", "600.00", "EXPENSES",
                           "Rent", "700.00", "Balance", "700.00", "Net Profit", "(100.00)"}));
    EXPECT_EQ(lines.net, Currency::fromInt(-100));

    // Columns: the amounts are 8 bold characters of 10 points (880) + 400;
    // the name column is at least 5000; the four columns centred on 11340.
    EXPECT_DOUBLE_EQ(drawn.amountColumnWidth, 1280);
    EXPECT_DOUBLE_EQ(drawn.nameColumnWidth, 5000);
    // The name column and three amount columns take 5000 + 3 * 1280 = 8840, and half of the
    // remaining 2500 is the margin.
    EXPECT_DOUBLE_EQ(drawn.leftMargin, 1250);
    const RecordedText* sales = Find(r, "Sales");
    ASSERT_TRUE(sales);
    EXPECT_DOUBLE_EQ(sales->x, 1250);
    EXPECT_FALSE(sales->font.Bold);
    // Indexes are needed here because 1,000.00 occurs twice, as row amount and as section total,
    // and Find stops at the first.
    EXPECT_DOUBLE_EQ(Right(r.texts[5]), 1250 + 5000);            // row amount
    EXPECT_DOUBLE_EQ(Right(r.texts[7]), 1250 + 5000 + 1280);     // section total
    EXPECT_DOUBLE_EQ(Right(r.texts.last()), 1250 + 5000 + 2560); // net
    EXPECT_TRUE(r.texts.last().font.Bold);
    EXPECT_TRUE(Find(r, Period)->font.Underline);
    EXPECT_FALSE(Find(r, "REVENUE")->font.Underline);
}

TEST_F(IncomeDrawing, WithoutCostOfGoodsSoldTheNetIsProfitOrLoss)
{
    const CanvasRecording r = Draw({{{"Sales", 1000}}, {}, {{"Rent", 700}}}, true);
    EXPECT_FALSE(Find(r, "Less Cost of Goods Sold"));
    EXPECT_FALSE(Find(r, "Gross Profit"));
    ASSERT_TRUE(Find(r, "PROFIT / LOSS"));
    EXPECT_EQ(r.texts.last().text, QStringLiteral("300.00"));
}

TEST_F(IncomeDrawing, NetZeroDrawsNoNetLineAndEmptyDrawsOnlyTheHeading)
{
    // With no net line, the last text is the Balance of the expenses.
    EXPECT_EQ(Draw({{{"Sales", 700}}, {}, {{"Rent", 700}}}, true).texts.last().text, QStringLiteral("700.00"));
    EXPECT_TRUE(lines.net.isZero());
    EXPECT_EQ(Draw({}, true).textsInOrder(), (QStringList{"Acme", "Income Statement", Period}));
    EXPECT_TRUE(lines.net.isZero());
}

TEST_F(IncomeDrawing, TheWindowRecordsRowBottomsHeightAndSideBands)
{
    const CanvasRecording r = Draw(WorkedExample(), true);
    // Three rows need four places: index 0 stands for no row, so a row's number is its index.
    ASSERT_EQ(drawn.rowTop.size(), 4u);
    EXPECT_EQ(drawn.rowTop[0], 0);
    // Each row's bottom edge is its top plus a 10-point line (240 twips).
    for (const auto& [row, name] : {std::pair{1, "Sales"}, {2, "Purchases"}, {3, "Rent"}})
        EXPECT_EQ(drawn.rowTop[std::size_t(row)], std::int32_t(Find(r, name)->y + 240)) << name;
    EXPECT_EQ(drawn.contentHeight, std::int32_t(r.texts.last().y + 240 + 590));

    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_TRUE(r.boxes[0].filled);
    EXPECT_EQ(r.boxes[0].colour, QColor(0xEF, 0xEF, 0xEF));
    EXPECT_DOUBLE_EQ(r.boxes[0].x2, 1250 - 800);
    EXPECT_DOUBLE_EQ(r.boxes[1].x1, 11340 - 450);
    EXPECT_DOUBLE_EQ(r.boxes[1].y2, 16838);
}

TEST_F(IncomeDrawing, ANarrowWindowKeepsAMarginOf100AndHasNoSideBands)
{
    const CanvasRecording r = Draw(WorkedExample(), true, 1.0, CanvasPage{6000, 4000, 5800, 3800});
    // Centring would give (5800 - 8840) / 2 = -1520, so the minimum takes over, and no room is
    // left for bands.
    EXPECT_DOUBLE_EQ(drawn.leftMargin, 100);
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(IncomeDrawing, TheWindowStartsTwoLinesDownAndAPrintedCopyOne)
{
    // At 12 points a line is 288 twips, so two give 576; the printed copy moves down by a single
    // 10-point line, 240.
    const double windowTop = Find(Draw(WorkedExample(), true), "Acme")->y;
    const double printedTop = Find(Draw(WorkedExample(), false), "Acme")->y;
    // On the window two lines of the titles' size: the business name
    // stands clear of the 450-twip tool band by more than 5 pixels.
    EXPECT_DOUBLE_EQ(windowTop, 576);
    EXPECT_GE(windowTop, 450 + 5 * 15);
    EXPECT_DOUBLE_EQ(printedTop, 240);
}

TEST_F(IncomeDrawing, PrintedAtOneAndAHalfTimesWithoutWindowPlaces)
{
    const CanvasRecording r = Draw(WorkedExample(), false, 1.5);
    // The titles grow from 12 to 18 points and the other texts from 10 to 15.
    EXPECT_DOUBLE_EQ(Find(r, "Acme")->font.Size, 18);
    EXPECT_DOUBLE_EQ(Find(r, "Income Statement")->font.Size, 18);
    for (const char* text : {"1 January 2024 to 31 December 2024", "REVENUE", "Sales", "(100.00)"})
        EXPECT_DOUBLE_EQ(Find(r, text)->font.Size, 15) << text;
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_TRUE(drawn.rowTop.empty());
    EXPECT_EQ(drawn.contentHeight, 0);
    // The amount column is measured at the printed size: 8 bold characters at 15 points.
    EXPECT_DOUBLE_EQ(drawn.amountColumnWidth, 8 * 15 * 11 + 400);
}

TEST_F(IncomeDrawing, TheAmountColumnIsAsWideAsTheWidestAmountDrawn)
{
    // A 15-character net amount sizes the column, not the rows.
    Draw({{{"Sales", 1}}, {}, {{"Rent", 100000000001}}}, true);
    // 1 - 100,000,000,001 gives a net of twenty characters with its parentheses, two more than the
    // rent's eighteen, so the column is 2600 wide and not 2380.
    EXPECT_EQ(StatementAmountText(lines.net, 2), QStringLiteral("(100,000,000,000.00)"));
    EXPECT_DOUBLE_EQ(drawn.amountColumnWidth, 20 * 110 + 400);
}

TEST_F(IncomeDrawing, RowsOutsideTheWindowAreMeasuredNotDrawn)
{
    IncomeHeld tall;
    for (int i = 0; i < 200; ++i)
        tall.revenue.names.push_back(QStringLiteral("Row %1").arg(i)),
            tall.revenue.amounts.push_back(Currency::fromInt(1));
    // Draw starts from the top, so the scrolled canvas is set up by hand.
    RecordingCanvas canvas(CanvasPage{11906, 6000, 11340, 5000});
    canvas.CurrentY = -20000; // scrolled down by 20000
    lines = tall.lines();
    PrintIncomeSheet(canvas, book, lines, Period, {true, 1.0}, drawn);
    const CanvasRecording& r = canvas.recording();
    for (const RecordedText& t : r.texts) {
        if (t.text.startsWith(QLatin1String("Row"))) {
            // A row may be cut by either edge: it counts as visible while its bottom is below 0
            // and its top above 5000.
            EXPECT_TRUE(t.y + 240 > 0 && t.y < 5000) << t.text.toStdString() << " at " << t.y;
        }
    }
    // Row 90 starts 90 * 240 = 21600 below Row 0, which brings it back into view after the scroll
    // of 20000.
    EXPECT_FALSE(Find(r, "Row 0"));
    EXPECT_TRUE(Find(r, "Row 90"));
    // Every row's place is still recorded, from the origin of the drawing.
    EXPECT_EQ(drawn.rowTop[200] - drawn.rowTop[1], 199 * 240);
    EXPECT_LT(drawn.rowTop[1], 0);
}

} // namespace
