// The balance sheet's drawing: which lines each layout draws and when, the
// profit row and equity balance, the return on equity, the amount columns,
// the row records of a window drawing and the side bands.

#include "statements/BalanceSheetDrawing.h"

#include "BalanceSheetFixtures.h"
#include "core/Book.h"
#include "platform/RecordingCanvas.h"
#include "reports/StatementCells.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh book and draws sheets onto a recording canvas, which keeps the texts,
// boxes and pages for inspection.
class BalanceSheetDrawingTest : public ::testing::Test {
protected:
    BalanceSheetDrawingTest()
    {
        // The locale member is already in force here, because members are constructed before this
        // body runs. The settings below apply to every test unless it changes its own copy of the
        // book.
        book = LedgerChartBook();
        book.Settings.BusinessName = QStringLiteral("Acme");
        book.Settings.AppFontName = QStringLiteral("Arial");
        book.Settings.BalanceDecimals = 0;
    }
    // The texts drawn after the business name and the title.
    QStringList body(const BalanceSheetResult& sheet, BalanceLayout layout)
    {
        RecordingCanvas canvas;
        // The drawing is kept in the fixture, so a test can read its other results, such as the
        // ratio, after the call. The sheet is drawn as a window at scale 1.
        last = Print_Balance_Sheet(canvas, book, sheet, {layout, true, 1.0});
        QStringList texts = canvas.recording().textsInOrder();
        // value() gives an empty string past the end of the list, so a drawing that produced
        // nothing fails the check and does not crash.
        EXPECT_EQ(texts.value(0), QStringLiteral("Acme"));
        EXPECT_EQ(texts.value(1), QStringLiteral("Financial Position Ending 31 January 2024"));
        return texts.mid(2);
    }

    ScopedLocale locale{DayFirstLocale()};
    Book book;
    // What the latest call of body() returned. It is overwritten by the next call.
    BalanceDrawing last;
};

constexpr auto TA = BalanceLayout::TotalAssetsLayout;
constexpr auto WC = BalanceLayout::WorkingCapitalLayout;

TEST_F(BalanceSheetDrawingTest, EachLayoutDrawsItsLinesWhenTheirConditionsHold)
{
    // The figures run current assets, current liabilities, non-current assets, non-current
    // liabilities, equity, profit. Sections without rows are left out. In the total assets layout
    // net assets go missing when they come to zero, as in 300 - (100 + 200). In the working
    // capital layout they go missing when the two non-current totals are equal, even though 200
    // remains, since they would only repeat the working capital.
    const struct {
        const char* what;
        BalanceLayout layout;
        SheetFigures figures;
        QStringList drawn;
    } cases[] = {
        {"total assets from non-current assets only", TA, {{}, {}, {{"Plant", 500}}, {}, {{"Capital", 500}}},
         {"NON CURRENT ASSETS", "Plant", "500", "Balance", "500", "TOTAL ASSETS", "500", "NET ASSETS", "500",
          "CAPITAL / EQUITY", "Capital", "500", "Balance", "500"}},
        {"liabilities equal to assets: no net assets", TA, {{{"Cash", 300}}, {{"Loan", 100}}, {}, {{"Mortgage", 200}}, {}},
         {"CURRENT ASSETS", "Cash", "300", "Balance", "300", "TOTAL ASSETS", "300", "CURRENT LIABILITIES", "Loan",
          "100", "Balance", "100", "NON CURRENT LIABILITIES", "Mortgage", "200", "Balance", "200",
          "TOTAL LIABILITIES", "300"}},
        {"a negative non-current amount enters the totals with its sign", TA, {{}, {}, {{"Plant", -20}}, {}, {}},
         {"NON CURRENT ASSETS", "Plant", "(20)", "Balance", "(20)", "TOTAL ASSETS", "(20)", "NET ASSETS", "(20)"}},
        {"NCA = NCL: no net assets, working capital last", WC,
         {{{"Cash", 300}}, {{"Loan", 100}}, {{"Plant", 200}}, {{"Mortgage", 200}}, {}},
         {"CURRENT ASSETS", "Cash", "300", "Balance", "300", "CURRENT LIABILITIES", "Loan", "100", "Balance", "100",
          "WORKING CAPITAL", "200", "NON CURRENT ASSETS", "Plant", "200", "Balance", "200",
          "NON CURRENT LIABILITIES", "Mortgage", "200", "Balance", "200"}},
        {"CA = CL: no working capital", WC, {{{"Cash", 100}}, {{"Loan", 100}}, {{"Plant", 50}}, {}, {}},
         {"CURRENT ASSETS", "Cash", "100", "Balance", "100", "CURRENT LIABILITIES", "Loan", "100", "Balance", "100",
          "NON CURRENT ASSETS", "Plant", "50", "Balance", "50", "NET ASSETS", "50"}},
        {"no equity: no profit row even with a profit", WC, {{{"Cash", 100}}, {}, {}, {}, {}, 40},
         {"CURRENT ASSETS", "Cash", "100", "Balance", "100", "WORKING CAPITAL", "100"}},
        {"a loss", WC, {{{"Cash", 100}}, {}, {}, {}, {{"Capital", 150}}, -50},
         {"CURRENT ASSETS", "Cash", "100", "Balance", "100", "WORKING CAPITAL", "100", "CAPITAL / EQUITY",
          "PROFIT / LOSS", "(50)", "Capital", "150", "Balance", "100"}},
        {"no profit: no profit row", TA, {{{"Cash", 100}}, {}, {}, {}, {{"Capital", 100}}},
         {"CURRENT ASSETS", "Cash", "100", "Balance", "100", "TOTAL ASSETS", "100", "NET ASSETS", "100",
          "CAPITAL / EQUITY", "Capital", "100", "Balance", "100"}},
        {"nothing at all", WC, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(body(MakeSheet(c.figures), c.layout), c.drawn) << c.what;
}

// Balances of type Other and lines outside the chart close both layouts in
// a section of their own, so that the sheet shows every balance.
TEST_F(BalanceSheetDrawingTest, TheOtherSectionEndsBothLayouts)
{
    BalanceSheetResult sheet = MakeSheet({{{"Cash", 130}}, {}, {}, {}, {}});
    // Each item holds its name, its amount and its folio, and the amount is what gets drawn. The
    // second name shows the folio because that account has no name in the chart.
    sheet.OtherItems = {{QStringLiteral("Suspense"), Currency::fromInt(100), Currency::fromInt(700)},
                        {QStringLiteral("Not in the chart: 999"), Currency::fromInt(30), Currency::fromInt(999)}};
    // These items bypass MakeSheet, so the count and the total, 100 + 30, have to be set by hand
    // to agree with them.
    sheet.OtherCount = 2;
    sheet.OtherTotal = Currency::fromInt(130);
    const QStringList other{"Other", "Suspense", "100", "Not in the chart: 999", "30", "Balance", "130"};
    // Working capital and total assets stay at 130, the cash alone. The other balances are shown
    // but not added to either.
    EXPECT_EQ(body(sheet, WC),
              QStringList({"CURRENT ASSETS", "Cash", "130", "Balance", "130", "WORKING CAPITAL", "130"}) + other);
    EXPECT_EQ(body(sheet, TA), QStringList({"CURRENT ASSETS", "Cash", "130", "Balance", "130", "TOTAL ASSETS", "130",
                                            "NET ASSETS", "130"}) +
                                   other);
}

TEST_F(BalanceSheetDrawingTest, ReturnOnEquityShowsOnlyForEquityAboveZero)
{
    // The ratio is the profit over the sum of the equity rows, without the profit itself: 1250 /
    // 10000 gives 12.50%, where including it would give 11.11%. Several rows are added up first,
    // so 4 - 1 = 3 and 3,000,000 / 3 gives 100,000,000.00%. A loss too small to show reads 0.00%
    // without brackets. Equity that is negative or absent gives an empty text.
    const struct {
        SheetFigures figures;
        QString ratio;
    } cases[] = {
        {{{}, {}, {}, {}, {{"Capital", 10000}}, 1250}, QStringLiteral("Return on Equity : 12.50%")},
        {{{}, {}, {}, {}, {{"Capital", 10000}}, -1250}, QStringLiteral("Return on Equity : (12.50%)")},
        {{{}, {}, {}, {}, {{"Capital", 4}, {"Drawings", -1}}, 3000000}, QStringLiteral("Return on Equity : 100,000,000.00%")},
        {{{}, {}, {}, {}, {{"Capital", 1000000}}, -0.01}, QStringLiteral("Return on Equity : 0.00%")},
        {{{}, {}, {}, {}, {{"Capital", -100}}, 50}, QString()},
        {{{{"Cash", 100}}, {}, {}, {}, {}, 50}, QString()},
    };
    for (const auto& c : cases) {
        // The returned texts are not needed here. The call is made for the ratio it leaves in the
        // fixture.
        body(MakeSheet(c.figures), WC);
        EXPECT_EQ(last.ratio, c.ratio);
    }
}

TEST_F(BalanceSheetDrawingTest, AmountColumnsAreAsWideAsTheWidestAmountAndAmountsEndAtTheirEdges)
{
    // Two places instead of the fixture's none, so that the widest amount reaches 18 characters.
    book.Settings.BalanceDecimals = 2;
    RecordingCanvas canvas;
    // 123,456,789,012.34 is 18 characters: 1980 twips in bold at 10 points.
    const BalanceSheetResult sheet =
        MakeSheet({{{"Cash", 0.5}}, {}, {{"Bank", 123456789012.34}}, {}, {}});
    Print_Balance_Sheet(canvas, book, sheet, {TA, true, 1.0});
    const auto& texts = canvas.recording().texts;
    // Finds the right edge of a text from its start and its length, at 110 twips a character in
    // bold and 100 otherwise. nth picks among equal texts, counting from 0, and -1 means there was
    // no such text.
    const auto endOf = [&texts](const QString& text, int nth = 0) {
        for (const RecordedText& t : texts) {
            // The counter goes down only on a match, because the second condition is not evaluated
            // for other texts.
            if (t.text == text && nth-- == 0)
                return t.x + t.text.size() * (t.font.Bold ? 110.0 : 100.0);
        }
        return -1.0;
    };
    // 18 characters at 110 twips, plus 400 twips between columns. The width is taken in bold even
    // for the plain account rows, so that the bold totals fit.
    const double amountColumn = 1980 + 400;
    const double rowEdge = endOf(QStringLiteral(".50"));
    // One text is 300 twips wide and the other 1800, so equal ends prove that amounts are aligned
    // on the right.
    EXPECT_EQ(endOf(QStringLiteral("123,456,789,012.34")), rowEdge);
    EXPECT_EQ(endOf(QStringLiteral("123,456,789,012.34"), 1), rowEdge + amountColumn); // the section total
    // Total assets are 0.50 + 123,456,789,012.34, which makes this text unique and lets it be
    // found without nth.
    EXPECT_EQ(endOf(QStringLiteral("123,456,789,012.84")), rowEdge + 2 * amountColumn); // TOTAL ASSETS
}

TEST_F(BalanceSheetDrawingTest, AWindowDrawingRecordsItsAccountRowsAndAPrintedOneDoesNot)
{
    BalanceSheetResult sheet = MakeSheet({{{"Cash", 100}}, {{"Bank", 40}}, {}, {}, {{"A", 60}}, 5});
    // Each row records the folio its item carries.
    sheet.CurrentAssetItems[0].ItemFolio = Currency::fromInt(110);
    sheet.CurrentLiabilityItems[0].ItemFolio = Currency::fromInt(120);
    sheet.EquityItems[0].ItemFolio = Currency::fromInt(610);
    RecordingCanvas window;
    // A start above the visible area, as in a window scrolled down by 300 twips. The drawing must
    // begin from here and not from 0.
    window.CurrentY = -300;
    const BalanceDrawing drawn = Print_Balance_Sheet(window, book, sheet, {WC, true, 1.0});
    // Three records for four rows: the profit of 5 is drawn as a row but belongs to no account.
    EXPECT_EQ(drawn.RowFolio, (std::vector<Currency>{Currency::fromInt(110), Currency::fromInt(120),
                                                     Currency::fromInt(610)}));
    // Stops the test if records are missing, because the comparison below indexes all three.
    ASSERT_EQ(drawn.RowTop.size(), 3u);
    // Each row's bottom edge is the top of the text drawn next; the profit row has no record.
    QList<double> rowBottoms;
    const auto& texts = window.recording().texts;
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i].text == QStringLiteral("Cash") || texts[i].text == QStringLiteral("Bank") ||
            texts[i].text == QStringLiteral("A"))
            rowBottoms.append(texts[i].y + 240);
    }
    // Despite its name, RowTop holds the position just below each row. Code that maps a click to
    // an account has to read it as the row's lower edge.
    EXPECT_EQ(rowBottoms, (QList<double>{double(drawn.RowTop[0]), double(drawn.RowTop[1]), double(drawn.RowTop[2])}));

    RecordingCanvas printer;
    const BalanceDrawing printed = Print_Balance_Sheet(printer, book, sheet, {WC, false, 1.0});
    EXPECT_TRUE(printed.RowFolio.empty());
    EXPECT_TRUE(printed.RowTop.empty());
    EXPECT_TRUE(printer.recording().boxes.isEmpty());
    // One heading line on the printer, two on the window.
    EXPECT_EQ(printer.recording().texts[0].y, 12 * 24);
    EXPECT_EQ(window.recording().texts[0].y, -300 + 2 * 12 * 24);
}

TEST_F(BalanceSheetDrawingTest, SideBandsOnlyWhenTheMarginIsWiderThan900Twips)
{
    const BalanceSheetResult sheet = MakeSheet({{{"Cash", 100}}, {}, {}, {}, {}});
    RecordingCanvas wide;
    Print_Balance_Sheet(wide, book, sheet, {WC, true, 1.0});
    // One band on each side. Stops here if they are missing, since both are indexed below, the
    // left one starting at 0 and the right one ending at the page's width.
    ASSERT_EQ(wide.recording().boxes.size(), 2);
    EXPECT_EQ(wide.recording().boxes[0].fill, QColor(0xEF, 0xEF, 0xEF));
    EXPECT_EQ(wide.recording().boxes[0].x1, 0);
    EXPECT_EQ(wide.recording().boxes[1].x2, RecordedA4Page.scaleWidth);

    RecordingCanvas narrow({6000, 6000, 5800, 5800});
    Print_Balance_Sheet(narrow, book, sheet, {WC, true, 1.0});
    EXPECT_TRUE(narrow.recording().boxes.isEmpty());
    const auto& texts = narrow.recording().texts;
    const auto cash = std::find_if(texts.begin(), texts.end(), [](const RecordedText& t) { return t.text == "Cash"; });
    // Needed before the iterator is dereferenced.
    ASSERT_NE(cash, texts.end());
    EXPECT_EQ(cash->x, 100); // the block keeps a 100-twip margin
}

TEST_F(BalanceSheetDrawingTest, APrintedSheetLongerThanAPageGoesOnOverPages)
{
    BalanceSheetResult sheet = MakeSheet({{}, {}, {}, {}, {{"Capital", 1}}});
    // At 240 twips a row, 150 rows take 36,000 twips, more than two A4 pages of about 16,800, so a
    // third page is needed.
    for (int i = 0; i < 150; ++i)
        sheet.CurrentAssetItems.push_back({QStringLiteral("Cash"), Currency::fromInt(1), Currency::fromInt(110)});
    // The rows were added behind MakeSheet's back, so the total has to be brought in line with
    // them: 150 times 1.
    sheet.CurrentAssetTotal = Currency::fromInt(150);
    RecordingCanvas printer;
    // Has to be set before the drawing starts.
    printer.AutoPageBreak = true;
    Print_Balance_Sheet(printer, book, sheet, {WC, false, 1.0});
    EXPECT_GE(printer.recording().pages, 3);
    // The lower edge of each text is tested, not its top, so that a line cut through by the end of
    // the page also fails.
    for (const RecordedText& t : printer.recording().texts)
        EXPECT_LE(t.y + 240, RecordedA4Page.scaleHeight) << t.text.toStdString() << " on page " << t.page;
    // The equity balance of 1 is the last thing on the sheet, so finding it at the end shows that
    // the drawing ran through to its close.
    EXPECT_EQ(printer.recording().texts.back().text, QStringLiteral("1"));
}

TEST_F(BalanceSheetDrawingTest, AmountsHaveNoLeadingZeroAndGroupDigits)
{
    // The cases cover a missing leading zero, rounding, brackets for negatives and grouping. A
    // half rounds up here: 1234.5 gives 1,235, where rounding to even would give 1,234. With three
    // places, 1234567.8915 becomes 1,234,567.892.
    const struct {
        int places;
        double amount;
        const char* text;
    } cases[] = {{2, 0.5, ".50"}, {0, 1234.5, "1,235"}, {2, -1234, "(1,234.00)"}, {3, 1234567.8915, "1,234,567.892"}};
    for (const auto& c : cases)
        EXPECT_EQ(StatementAmountText(Currency::fromDouble(c.amount), c.places), QString::fromLatin1(c.text));
}

} // namespace
