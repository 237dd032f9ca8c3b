/*
 * Draws cash-flow grids on a canvas that records its texts and boxes, then checks where they
 * landed. Draw paints a grid on a window-sized page and keeps both the recording and the hits that
 * DrawCashFlowOnWindow returns; the printing tests call PrintCashFlowGrid on pages of their own
 * size. TextsAt and YOf turn a recording into lines of text, so a test can read the grid row by
 * row. With a label width of 3,000, period columns end 1,500 apart unless large amounts widen
 * them.
 */
#include "CashFlowFixtures.h"
#include "platform/RecordingCanvas.h"
#include "reports/CashFlowDocuments.h"
#include "statements/CashFlowDrawing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

constexpr CanvasPage WindowPage{12000, 8000, 12000, 8000};
constexpr double Line = 240; // a line of the recording canvas's 10-point font

// The texts printed on the line at y, left to right.
QStringList TextsAt(const CanvasRecording& r, double y)
{
    QList<RecordedText> line;
    // The comparison is exact, so y should come from the recording itself or be a whole multiple
    // of Line.
    for (const RecordedText& t : r.texts)
        if (t.y == y)
            line.append(t);
    // Sorting by x makes the result independent of the order in which the columns were drawn.
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    QStringList texts;
    for (const RecordedText& t : line)
        texts.append(t.text);
    return texts;
}

// The y of the first text equal to `text`; -1 when none.
double YOf(const CanvasRecording& r, const QString& text)
{
    // The whole text has to match, with its indent and trailing space. A missing text gives -1, a
    // line on which TextsAt normally finds nothing, so the comparison that follows fails.
    for (const RecordedText& t : r.texts)
        if (t.text == text)
            return t.y;
    return -1;
}

// Keeps the canvas alive beside the hits, because the tests go on holding references to its
// recording after the drawing.
struct Drawn {
    RecordingCanvas canvas{WindowPage};
    CashFlowHits hits;
};

// mX and mY shift the drawing: negative values scroll it to the left and up, as the scrolling
// tests below do.
void Draw(Drawn& d, const CashFlowGrid& grid, double mX = 0, double mY = 0)
{
    CashFlowLayout layout;
    layout.LabelWidth = 3000;
    d.canvas.Font.Bold = true;
    d.hits = DrawCashFlowOnWindow(d.canvas, grid, layout, {}, mX, mY);
}

TEST(CashFlowDrawing, LaterFirstPeriodKeepsEarlierPeriodsInTheBalances)
{
    CashFlowGrid grid = GridOf(FlowBook());
    // Periods count from 1 and the book starts in March, so 3 is May.
    grid.FirstShownPeriod = 3;
    Drawn d;
    Draw(d, grid);
    const CanvasRecording& r = d.canvas.recording();
    EXPECT_EQ(TextsAt(r, 3 * Line), (QStringList{"May 2014", "Jun 2014", "Jul 2014", "Total"}));
    // The (800.00) is what hidden March and April left behind. One period's ending is the next
    // one's beginning: May goes from -800 with sales of 300 to -500, and June opens there.
    EXPECT_EQ(TextsAt(r, 4 * Line), (QStringList{"Beginning Balance: ", "(800.00)", "(500.00)", "(550.00)"}));
    const double ending = YOf(r, "Ending Balance: ");
    EXPECT_EQ(TextsAt(r, ending), (QStringList{"Ending Balance: ", "(500.00)", "(550.00)", "(150.00)"}));
    // The shown months add up to 300 + 0 + 400 = 700; the other 300 of the Total fell in the
    // hidden ones.
    EXPECT_EQ(TextsAt(r, YOf(r, "    Sales")), (QStringList{"    Sales", "300.00", "0.00", "400.00", "1,000.00"}));
    EXPECT_EQ(d.hits.EndingBalanceTop, int(ending));
    // The first shown column ends at the label width; the next 1500 further.
    for (const RecordedText& t : r.texts) {
        if (t.text == "(800.00)") {
            EXPECT_DOUBLE_EQ(t.x + RecordingCanvas::FixedTextWidth(t.text, t.font), 3000);
        }
        // May's ending balance is (500.00) too, but in the first column, so the line has to match
        // as well or that text would be measured here.
        if (t.text == "(500.00)" && t.y == 4 * Line) {
            EXPECT_DOUBLE_EQ(t.x + RecordingCanvas::FixedTextWidth(t.text, t.font), 4500);
        }
    }
}

TEST(CashFlowDrawing, SectionWithoutRowsShowsItsTotalOfZeros)
{
    const Book book = BookBuilder()
                          .account(110, "Cash")
                          .account(400, "Sales", AccountType::Revenue)
                          .entry("1", Day(2014, 3, 10), {Dr(110, 100), Cr(400, 100)})
                          .build();
    Drawn d;
    Draw(d, GridOf(book));
    const CanvasRecording& r = d.canvas.recording();
    // With no rows in the section, its total stands on the line right after the heading.
    const double outflows = YOf(r, "Outflows:");
    EXPECT_EQ(TextsAt(r, outflows + Line), (QStringList{"Total Outflows: ", "0.00", "0.00"}));
    EXPECT_EQ(d.hits.RowTop.size(), 2u);
}

struct NegativeCase {
    int places;
    QString text;
};

// Runs one drawing for each number of decimal places, since the parentheses must enclose the
// amount however it is rounded.
class NegativeAmounts : public ::testing::TestWithParam<NegativeCase> {};

TEST_P(NegativeAmounts, StandInParentheses)
{
    Drawn d;
    Draw(d, GridOf(FlowBook(), PeriodType::Monthly, GetParam().places));
    const CanvasRecording& r = d.canvas.recording();
    // Index 0 is the label, so value(1) is the first period's ending balance, here -1,000.
    EXPECT_EQ(TextsAt(r, YOf(r, "Ending Balance: ")).value(1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, NegativeAmounts,
                         ::testing::Values(NegativeCase{2, "(1,000.00)"}, NegativeCase{0, "(1,000)"},
                                           NegativeCase{3, "(1,000.000)"}));

TEST(CashFlowDrawing, QuarterlyHeadingsNameAMonthOfTheirPeriod)
{
    Book book = BookBuilder().account(400, "Sales", AccountType::Revenue).account(110, "Cash").build();
    // Quarters run from the first month of the book and not from January: March to May, June to
    // August and September to November, each named by its last month.
    AppendEntry(book, "1", {Dr(110, 1), Cr(400, 1)}, "a", Day(2014, 3, 15));
    AppendEntry(book, "2", {Dr(110, 1), Cr(400, 1)}, "b", Day(2014, 11, 20));
    Drawn d;
    Draw(d, GridOf(book, PeriodType::Quarterly));
    EXPECT_EQ(TextsAt(d.canvas.recording(), 3 * Line),
              (QStringList{"May 2014", "Aug 2014", "Nov 2014", "Total"}));
}

// One period table heads the columns of the screen, the copy, the CSV file
// and the page alike: each period once, by its last month (its year when
// Yearly), with no column for the last day alone.
TEST(CashFlowDrawing, TheScreenAndEveryDocumentHeadTheSameColumns)
{
    // The book runs from March to July, so the last period may be a short one, still headed by
    // July. Bimonthly takes March with April and May with June and leaves July alone; Quarterly
    // takes March to May and leaves June and July.
    const struct {
        PeriodType type;
        QStringList headings;
    } cases[] = {
        {PeriodType::Monthly, {"Mar 2014", "Apr 2014", "May 2014", "Jun 2014", "Jul 2014", "Total"}},
        {PeriodType::Bimonthly, {"Apr 2014", "Jun 2014", "Jul 2014", "Total"}},
        {PeriodType::Quarterly, {"May 2014", "Jul 2014", "Total"}},
        {PeriodType::Yearly, {"2014", "Total"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        const CashFlowGrid grid = GridOf(FlowBook(), c.type);
        Drawn d;
        Draw(d, grid);
        EXPECT_EQ(TextsAt(d.canvas.recording(), 3 * Line), c.headings);
        EXPECT_EQ(CashFlowPtable(grid).split("\r\n").value(2), "\t" + c.headings.join('\t'));
        EXPECT_EQ(CashFlowCsv(grid).split("\r\n").value(2), "," + c.headings.join(','));
        const QString page = CashFlowWebTable(grid, 800);
        // section counts from 0, and field 0 is the text before the first row, so field 2 is the
        // second row of the page, the one with the headings.
        const QString headingRow = page.section("<tr>", 2, 2);
        QStringList pageHeadings;
        for (const QRegularExpressionMatch& m : QRegularExpression("<b>([^<]*)</b>").globalMatch(headingRow))
            pageHeadings.append(m.captured(1));
        EXPECT_EQ(pageHeadings, c.headings);
    }
}

TEST(CashFlowDrawing, ScrollPastTheEndLeavesOnlyStripesWhileHitsCoverEveryRow)
{
    Drawn d;
    // A shift of 100,000 up moves all the lines off the page. The row positions are still worked
    // out, which is why they come out negative.
    Draw(d, GridOf(FlowBook()), 0, -100000);
    const CanvasRecording& r = d.canvas.recording();
    EXPECT_TRUE(r.texts.isEmpty());
    EXPECT_EQ(d.hits.RowTop.size(), 3u);
    EXPECT_LT(d.hits.RowTop[2], 0);
    // Stripes from the top of the target to its foot, then the header band.
    int stripes = 0;
    // These start values lie beyond any box, so if no stripe is found, both checks on top and foot
    // fail.
    double top = 1e9, foot = -1e9;
    for (const RecordedBox& b : r.boxes) {
        if (b.filled && b.x1 == 0 && b.x2 == WindowPage.scaleWidth) {
            ++stripes;
            top = std::min(top, b.y1);
            foot = std::max(foot, b.y2);
        }
    }
    EXPECT_LE(top, 0);
    EXPECT_GE(foot, WindowPage.scaleHeight);
    // 8,000 / 240 holds 33 whole lines, so at most 35 bands are allowed. Painting the distance
    // scrolled off as well would take more than 400.
    EXPECT_LE(stripes, int(WindowPage.scaleHeight / Line) + 2);
}

TEST(CashFlowDrawing, PaintsOnlyTheColumnsInsideTheTarget)
{
    Book book = BookBuilder().account(400, "Sales", AccountType::Revenue).account(110, "Cash").build();
    AppendEntry(book, "1", {Dr(110, 1), Cr(400, 1)}, "a", Day(2000, 1, 15));
    AppendEntry(book, "2", {Dr(110, 1), Cr(400, 1)}, "b", Day(2020, 1, 15));
    const CashFlowGrid grid = GridOf(book);
    // January 2000 to January 2020 is 241 months, 242 boundaries with the closing one. The heading
    // end expected below is therefore 3,000 - 60,000 + 1,500 x 242 = 306,000, although the target
    // is just 12,000 wide.
    ASSERT_GT(grid.BoundaryCount(), 200);
    Drawn d;
    Draw(d, grid, -60000, 0);
    const CanvasRecording& r = d.canvas.recording();
    for (const RecordedText& t : r.texts) {
        EXPECT_LT(t.x, WindowPage.scaleWidth) << t.text.toStdString();
        EXPECT_GT(t.x + RecordingCanvas::FixedTextWidth(t.text, t.font), 0) << t.text.toStdString();
    }
    EXPECT_LT(r.texts.size(), 100);
    // The scroll range measures every column whatever is painted.
    EXPECT_DOUBLE_EQ(d.hits.headingEndX, 3000 - 60000 + 1500.0 * grid.BoundaryCount());
}

TEST(CashFlowDrawing, PrintedGridWiderThanThePaperGoesOnWithItsHeadings)
{
    Book book = BookBuilder().account(400, "Sales", AccountType::Revenue).account(110, "Cash").build();
    AppendEntry(book, "1", {Dr(110, 1), Cr(400, 1)}, "a", Day(2014, 1, 15));
    AppendEntry(book, "2", {Dr(110, 1), Cr(400, 1)}, "b", Day(2014, 12, 15));
    const CashFlowGrid grid = GridOf(book); // 12 months and the Total
    RecordingCanvas printer(CanvasPage{9000, 3000, 9000, 3000});
    CashFlowLayout layout;
    layout.LabelWidth = 3000;
    ASSERT_TRUE(PrintCashFlowGrid(printer, grid, layout, 0));
    const CanvasRecording& r = printer.recording();
    // Five columns a page (3000 + 4 x 1500 = 9000): three column pages.
    EXPECT_EQ(r.pages, 3);
    // The headings are picked out by their grey, in the order they were printed.
    QStringList headings;
    for (const RecordedText& t : r.texts)
        if (t.colour == QColor(0x80, 0x80, 0x80))
            headings.append(t.text);
    EXPECT_EQ(headings.first(), "Jan 2014");
    EXPECT_TRUE(headings.contains("Jun 2014"));
    EXPECT_EQ(headings.last(), "Total");
    // The 13 columns are spread as 5, 5 and 3, so June opens the second page. A column repeated or
    // dropped at a page break would change the count.
    EXPECT_EQ(headings.size(), 13);
    for (const RecordedText& t : r.texts) {
        // A line takes 240 from its y downwards, so it is whole on the paper while y + 240 stays
        // within 3,000.
        EXPECT_LE(t.y + Line, 3000);
        EXPECT_LE(t.x, 9000);
    }
    // Each page writes its row labels.
    int labels = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const RecordedText& t : r.texts)
        labels += t.text == "Ending Balance: ";
    EXPECT_EQ(labels, 3);
}

TEST(CashFlowDrawing, PrintedGridTallerThanThePaperRepeatsTheHeadingRow)
{
    BookBuilder builder;
    builder.account(110, "Cash");
    for (int a = 0; a < 30; ++a)
        builder.account(400 + a, QStringLiteral("Revenue %1").arg(a), AccountType::Revenue);
    Book book = builder.build();
    // Thirty rows need 30 x 240 = 7,200 against a page height of 3,000, hence more than two pages.
    // The entry touches a single revenue account, so the others must keep their rows without any
    // movement.
    AppendEntry(book, "1", {Dr(110, 1), Cr(400, 1)}, "a", Day(2014, 1, 15));
    RecordingCanvas printer(CanvasPage{9000, 3000, 9000, 3000});
    CashFlowLayout layout;
    layout.LabelWidth = 3000;
    ASSERT_TRUE(PrintCashFlowGrid(printer, GridOf(book), layout, 0));
    const CanvasRecording& r = printer.recording();
    EXPECT_GT(r.pages, 2);
    int headingRows = 0;
    for (const RecordedText& t : r.texts) {
        // One month and the Total fit across the paper, so the grid breaks downwards alone and a
        // page has one grey Total, which makes it a count of heading rows.
        headingRows += t.text == "Total" && t.colour == QColor(0x80, 0x80, 0x80);
        EXPECT_LE(t.y + Line, 3000);
    }
    EXPECT_EQ(headingRows, r.pages);
}

} // namespace

// No two figures of a line touch, on the window and on paper, whatever
// size the amounts are: a 12-digit amount widens every period column.
TEST(CashFlowDrawing, TwelveDigitAmountsKeepClearOfTheNextColumn)
{
    Book book = BookBuilder().account(400, "Sales", AccountType::Revenue).account(110, "Cash").build();
    AppendEntry(book, "1", {Dr(110, 123456789012.34), Cr(400, 123456789012.34)}, "a", Day(2014, 1, 15));
    AppendEntry(book, "2", {Dr(110, 1), Cr(400, 1)}, "b", Day(2014, 2, 15));
    const CashFlowGrid grid = GridOf(book);
    // Makes sure the amount is printed in full with its grouping; a shortened text would not put
    // the column widths to the test.
    ASSERT_NE(grid.amount(Currency::fromDouble(123456789012.34)).indexOf(QStringLiteral("123,456,789,012.34")), -1);

    Drawn window;
    Draw(window, grid);
    RecordingCanvas printer(CanvasPage{30000, 9000, 30000, 9000});
    CashFlowLayout layout;
    layout.LabelWidth = 3000;
    ASSERT_TRUE(PrintCashFlowGrid(printer, grid, layout, 0));
    const struct {
        const char* where;
        const CanvasRecording& r;
    } cases[] = {{"window", window.canvas.recording()}, {"paper", printer.recording()}};
    for (const auto& c : cases) {
        // Lines are gathered by y without regard to the page, so the paper is made large enough
        // for this short grid to stay on one page. Otherwise texts of different pages would mix in
        // one line.
        QMap<double, QList<RecordedText>> lines;
        for (const RecordedText& t : c.r.texts)
            lines[t.y].append(t);
        for (QList<RecordedText>& line : lines) {
            std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            // The figures of each line, past its label (the labels' room is
            // the label width the window measures from the names).
            const qsizetype firstFigure = line.first().x < layout.LabelWidth / 2 ? 1 : 0;
            // Each figure is compared with its left neighbour, starting from the second one, so
            // the label is left out and a line with one figure has nothing to compare.
            for (qsizetype i = firstFigure + 1; i < line.size(); ++i) {
                const RecordedText& left = line[i - 1];
                EXPECT_LT(left.x + RecordingCanvas::FixedTextWidth(left.text, left.font), line[i].x)
                    << c.where << ": \"" << left.text.toStdString() << "\" runs into \"" << line[i].text.toStdString()
                    << "\"";
            }
        }
    }
}
