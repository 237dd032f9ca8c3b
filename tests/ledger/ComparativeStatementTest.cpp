/*
 * Checks the comparative cash flow statement from its period boundaries up to its totals. Most
 * tests build a small book, pass it to FormCashFlow with a period type and either Whole or one
 * account's folio, and compare the inflow and outflow sections through ExpectRows.
 * ComparativeTotals then turns a statement into column totals and running balances. Indexing is
 * shared throughout: periods and section columns count from 1, the column numbered BoundaryCount
 * is the total, and index 0 of the vectors holds nothing that is compared.
 */
#include "core/Book.h"
#include "ledger/ComparativeStatement.h"
#include "support/JournalBuilder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Passed in place of a folio to ask FormCashFlow for the whole book; a real folio such as 110 asks
// for the one-account mode instead.
const Currency Whole = Currency::fromInt(-1);

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Starts at index 1 because boundaries count from 1, so the expected lists hold only real dates.
// An empty boundary vector gives an empty list.
std::vector<QDate> Dates(const std::vector<DateValue>& boundary)
{
    std::vector<QDate> dates;
    for (std::size_t k = 1; k < boundary.size(); ++k)
        dates.push_back(DateToQDate(boundary[k]));
    return dates;
}

struct BoundaryCase {
    // Becomes part of the test's name through the generator below, so it has to be unique in the
    // table and made of letters, digits or underscores only.
    const char* name;
    QDate from, to;
    PeriodType type;
    std::vector<QDate> expected; // the last one is the closing boundary
};

class Boundaries : public ::testing::TestWithParam<BoundaryCase> {};

// Periods start on the first of the month of `from` and step by the period's length; the closing
// boundary is the first of the month after `to`, even when that cuts the last period short.
TEST_P(Boundaries, FollowTheMonthsOfTheRange)
{
    const BoundaryCase& c = GetParam();
    EXPECT_EQ(Dates(PeriodBoundaries(QDateToDate(c.from), QDateToDate(c.to), c.type)), c.expected);
}

// Quarterly from 15 March to 20 November steps 1 March, 1 June, 1 September and closes on 1
// December. Bimonthly reaches 1 November, and its next step would be 1 January, but it too closes
// on 1 December. A `to` that falls on the first of a month still takes in that whole month: 2
// March to 1 May closes on 1 June, with May as a period of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, Boundaries,
    ::testing::Values(
        BoundaryCase{"Monthly", D(2014, 3, 15), D(2014, 11, 20), PeriodType::Monthly,
                     {D(2014, 3, 1), D(2014, 4, 1), D(2014, 5, 1), D(2014, 6, 1), D(2014, 7, 1), D(2014, 8, 1),
                      D(2014, 9, 1), D(2014, 10, 1), D(2014, 11, 1), D(2014, 12, 1)}},
        // The last period ends with the last date's month: no period of one stray day.
        BoundaryCase{"Bimonthly", D(2014, 3, 15), D(2014, 11, 20), PeriodType::Bimonthly,
                     {D(2014, 3, 1), D(2014, 5, 1), D(2014, 7, 1), D(2014, 9, 1), D(2014, 11, 1), D(2014, 12, 1)}},
        BoundaryCase{"Quarterly", D(2014, 3, 15), D(2014, 11, 20), PeriodType::Quarterly,
                     {D(2014, 3, 1), D(2014, 6, 1), D(2014, 9, 1), D(2014, 12, 1)}},
        BoundaryCase{"Yearly", D(2014, 3, 15), D(2014, 11, 20), PeriodType::Yearly, {D(2014, 3, 1), D(2014, 12, 1)}},
        BoundaryCase{"YearlyOverTwoYears", D(2014, 3, 15), D(2015, 3, 31), PeriodType::Yearly,
                     {D(2014, 3, 1), D(2015, 3, 1), D(2015, 4, 1)}},
        BoundaryCase{"QuarterEndingOnItsLastDay", D(2026, 1, 1), D(2026, 3, 31), PeriodType::Quarterly,
                     {D(2026, 1, 1), D(2026, 4, 1)}},
        BoundaryCase{"OneDayMonthly", D(2014, 3, 1), D(2014, 3, 1), PeriodType::Monthly, {D(2014, 3, 1), D(2014, 4, 1)}},
        BoundaryCase{"OneDayYearly", D(2014, 3, 1), D(2014, 3, 1), PeriodType::Yearly, {D(2014, 3, 1), D(2014, 4, 1)}},
        BoundaryCase{"LastDayOnABoundary", D(2014, 3, 2), D(2014, 5, 1), PeriodType::Bimonthly,
                     {D(2014, 3, 1), D(2014, 5, 1), D(2014, 6, 1)}},
        BoundaryCase{"LastDayFirstOfMonth", D(2014, 3, 2), D(2014, 4, 1), PeriodType::Quarterly,
                     {D(2014, 3, 1), D(2014, 5, 1)}},
        BoundaryCase{"AcrossTheYear", D(2013, 12, 31), D(2014, 1, 1), PeriodType::Monthly,
                     {D(2013, 12, 1), D(2014, 1, 1), D(2014, 2, 1)}},
        BoundaryCase{"DayZero", D(1899, 12, 30), D(1900, 1, 2), PeriodType::Monthly,
                     {D(1899, 12, 1), D(1900, 1, 1), D(1900, 2, 1)}},
        BoundaryCase{"EndOfTheCalendar", D(9999, 12, 31), D(9999, 12, 31), PeriodType::Yearly,
                     {D(9999, 12, 1), D(10000, 1, 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComparativeStatement, ExtremeDatesStayInsideTheCalendar)
{
    Book book = BookBuilder().account(400, "Sales", AccountType::Revenue).account(110, "Cash").build();
    AppendEntry(book, "1", {Dr(110, 5), Cr(400, 5)}, "a", 0);
    // A day number far beyond the calendar. The last boundary must stop at 1 January 10000, the
    // same closing date as in the EndOfTheCalendar case, while day 0 is 30 December 1899 and so
    // opens the first period on 1 December.
    AppendEntry(book, "2", {Dr(110, 5), Cr(400, 5)}, "b", 1.0e12);
    const ComparativeStatement s = FormCashFlow(book, PeriodType::Monthly, Whole);
    ASSERT_GE(s.BoundaryCount, 2);
    EXPECT_EQ(DateToQDate(s.PeriodBoundary[1]), D(1899, 12, 1));
    EXPECT_EQ(DateToQDate(s.PeriodBoundary[std::size_t(s.BoundaryCount)]), D(10000, 1, 1));
    // Reads the total column: 5 from the entry on day 0 and 5 from the far one, so neither amount
    // is lost when its date lies at or past the edge.
    EXPECT_EQ(s.inflows.at(1, s.BoundaryCount), Currency::fromInt(10));
}

// Sales and a sub-account, an unused revenue account, expenses, cost of
// goods sold and three capital accounts of which only one is a drawing.
Book WholeBookChart()
{
    // Several tests depend on these figures. Sales nets 100 - 10 = 90 in March. April's outflows
    // are Rent 40 and Owner Drawings 15; the 7 on folio 320 stays out because its name differs in
    // case, and the 50 of Capital is no inflow. In May the petty cash sub-account 110.1, typed as
    // revenue, brings in 3 and Purchases cost 20.
    return BookBuilder()
        .account(110, "Cash")
        .sub(1, "Petty cash", AccountType::Revenue)
        .account(300, "Capital", AccountType::CapitalEquity)
        .account(310, "Owner Drawings", AccountType::CapitalEquity)
        .account(320, "owner drawings", AccountType::CapitalEquity)
        .account(400, "Sales", AccountType::Revenue)
        .account(410, "Fees", AccountType::Revenue)
        .account(500, "Purchases", AccountType::CostOfGoodsSold)
        .account(600, "Rent", AccountType::Expense)
        .entry("1", Day(2014, 3, 15), {Dr(110, 100), Cr(400, 100)})
        .entry("2", Day(2014, 3, 20), {Dr(400, 10), Cr(110, 10)}) // a refund lowers the inflow
        .entry("3", Day(2014, 4, 2), {Dr(600, 40), Cr(110, 40)})
        .entry("4", Day(2014, 4, 3), {Dr(310, 15), Cr(110, 15)})
        .entry("5", Day(2014, 4, 4), {Dr(320, 7), Cr(110, 7)})
        .entry("6", Day(2014, 4, 5), {Dr(110, 50), Cr(300, 50)})
        .entry("7", Day(2014, 5, 6), {Dr(110, 3), Cr(110.1, 3)})
        .entry("8", Day(2014, 5, 7), {Dr(500, 20), Cr(110, 20)})
        .build();
}

// Plain doubles stand in for Currency so that expected rows can be written as short brace lists.
struct Row {
    QString name;
    std::vector<double> amounts; // periods 1 .. count - 1, then the total
};

std::vector<Row> Rows(const FlowSection& section)
{
    std::vector<Row> rows;
    // Rows count from 1 in at() but from 0 in names, hence the r - 1 below.
    for (int r = 1; r <= section.count(); ++r) {
        Row row{section.names[r - 1], {}};
        // The section has one column more than BoundaryCount, since column 0 is skipped here.
        // Three periods give columns = 5 and the amounts 1 to 4, the fourth being the total.
        for (int j = 1; j < section.columns; ++j)
            row.amounts.push_back(section.at(r, j).toDouble());
        rows.push_back(row);
    }
    return rows;
}

// Order counts as well as content, and amounts are compared exactly, with no tolerance.
void ExpectRows(const FlowSection& section, const std::vector<Row>& expected)
{
    const std::vector<Row> rows = Rows(section);
    // Must come before the loop, which indexes both lists by the same i. A failure here leaves
    // only this helper; the calling test carries on with its next statement.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].amounts, expected[i].amounts);
    }
}

TEST(ComparativeStatement, WholeBookListsRevenuesAgainstCostsExpensesAndDrawings)
{
    const ComparativeStatement s = FormCashFlow(WholeBookChart(), PeriodType::Monthly, Whole);
    ASSERT_EQ(s.BoundaryCount, 4); // March, April, May, closing 1 June
    // Rows follow the order of the chart, so Petty cash stands before Sales. Fees has no entries
    // and still gets a row of zeros, as revenue accounts do in the whole-book mode.
    ExpectRows(s.inflows, {{"Petty cash", {0, 0, 3, 3}}, {"Sales", {90, 0, 0, 90}}, {"Fees", {0, 0, 0, 0}}});
    // Neither Capital nor the second drawings account appears, which pins down that a capital
    // account is listed only under the exact name "Owner Drawings".
    ExpectRows(s.outflows, {{"Owner Drawings", {0, 15, 0, 15}}, {"Purchases", {0, 0, 20, 20}}, {"Rent", {0, 40, 0, 40}}});
}

TEST(ComparativeStatement, TotalsAndBalancesRunFromTheFirstPeriod)
{
    const ComparativeStatement s = FormCashFlow(WholeBookChart(), PeriodType::Monthly, Whole);
    const FlowTotals t = ComparativeTotals(s);
    // `from` skips the unused index 0, so the expected lists begin with the first period.
    auto values = [](const std::vector<Currency>& v, std::size_t from) {
        std::vector<double> out;
        for (std::size_t j = from; j < v.size(); ++j)
            out.push_back(v[j].toDouble());
        return out;
    };
    // Totals carry a last figure for the whole range: 90 + 0 + 3 = 93 in, and 0 + 55 + 20 = 75
    // out, where 55 is Rent 40 plus drawings 15.
    EXPECT_EQ(values(t.InflowTotals, 1), (std::vector<double>{90, 0, 3, 93}));
    EXPECT_EQ(values(t.OutflowTotals, 1), (std::vector<double>{0, 55, 20, 75}));
    // Balances have one figure per period and no total. Each period opens with the ending before
    // it: 0 + 90 - 0 = 90, then 90 + 0 - 55 = 35, then 35 + 3 - 20 = 18.
    EXPECT_EQ(values(t.beginning, 1), (std::vector<double>{0, 90, 35}));
    EXPECT_EQ(values(t.ending, 1), (std::vector<double>{90, 35, 18}));
}

// The one-account mode of Cash (110) against Sales, Rent, Bank and Tax.
Book OneAccountBook()
{
    return BookBuilder()
        .account(110, "Cash")
        .account(120, "Bank")
        .account(400, "Sales", AccountType::Revenue)
        .account(500, "Tax", AccountType::Expense)
        .account(600, "Rent", AccountType::Expense)
        // Bank gives Cash 100 in March and takes 30 back in April.
        .entry("1", Day(2014, 3, 2), {Dr(110, 100), Cr(120, 100)})
        .entry("2", Day(2014, 4, 2), {Dr(120, 30), Cr(110, 30)})
        // One debit of Cash against two credits: shared by their amounts.
        .entry("3", Day(2014, 3, 3), {Dr(110, 90), Cr(400, 60), Cr(500, 30)})
        // Two debits against one credit of Cash.
        .entry("4", Day(2014, 4, 4), {Dr(600, 10), Dr(500, 30), Cr(110, 40)})
        // Sales pays and takes back the same in April: nets to nothing.
        .entry("5", Day(2014, 4, 5), {Dr(110, 5), Cr(400, 5)})
        .entry("6", Day(2014, 4, 6), {Dr(400, 5), Cr(110, 5)})
        .build();
}

TEST(ComparativeStatement, OneAccountListsEachContraAccountBySignOfItsNet)
{
    const ComparativeStatement s = FormCashFlow(OneAccountBook(), PeriodType::Monthly, Currency::fromInt(110));
    ASSERT_EQ(s.BoundaryCount, 3);
    // The sign is taken period by period, so one contra account can stand in both sections. Bank
    // is +100 in March and -30 in April, giving totals of 100 and 30 instead of a single net 70.
    // Tax does the same with 30 each way, and Sales, netting to 0 in April, gets no outflow row.
    ExpectRows(s.inflows, {{"Bank", {100, 0, 100}}, {"Sales", {60, 0, 60}}, {"Tax", {30, 0, 30}}});
    ExpectRows(s.outflows, {{"Bank", {0, 30, 30}}, {"Tax", {0, 30, 30}}, {"Rent", {0, 10, 10}}});
}

TEST(ComparativeStatement, OneAccountSharesUnevenSidesToFourDecimals)
{
    Book book = BookBuilder().account(110, "Cash").account(400, "Sales", AccountType::Revenue).account(500, "Tax").build();
    // The sides differ on purpose: 10 of Cash against 1 + 2. The credits serve as weights, so
    // Sales gets 10 * 1 / 3 = 3.3333 and Tax 10 * 2 / 3 = 6.6667, which together still make 10.
    AppendEntry(book, "1", {Dr(110, 10), Cr(400, 1), Cr(500, 2)}, "a", Day(2014, 3, 1));
    const ComparativeStatement s = FormCashFlow(book, PeriodType::Monthly, Currency::fromInt(110));
    ExpectRows(s.inflows, {{"Sales", {3.3333, 3.3333}}, {"Tax", {6.6667, 6.6667}}});
}

TEST(ComparativeStatement, EntryWithoutAnotherSideContributesNothing)
{
    Book book = BookBuilder().account(110, "Cash").account(400, "Sales", AccountType::Revenue).build();
    AppendEntry(book, "1", {Dr(400, 7), Dr(110, 7)}, "both debits", Day(2014, 3, 1));
    // Debits and credits Cash by the same 7 in the same month, so the two entries net to zero and
    // leave no row. They belong together: changing one amount or month would change what the
    // statement lists.
    AppendEntry(book, "2", {Cr(110, 7), Cr(400, 7)}, "both credits", Day(2014, 3, 2));
    const ComparativeStatement s = FormCashFlow(book, PeriodType::Monthly, Currency::fromInt(110));
    EXPECT_EQ(s.inflows.count(), 0);
    EXPECT_EQ(s.outflows.count(), 0);
    // The period comes from the dates of the entries, so March is there even with both sections
    // empty.
    EXPECT_EQ(s.BoundaryCount, 2);
}

TEST(ComparativeStatement, SubAccountLinesBelongOnlyToTheirOwnFolio)
{
    Book book = BookBuilder().account(110, "Cash").sub(1, "Petty cash").account(400, "Sales", AccountType::Revenue).build();
    AppendEntry(book, "1", {Dr(110.1, 4), Cr(400, 4)}, "a", Day(2014, 3, 1));
    // Asking for 110 does not roll up its sub-account: the line on 110.1 shows only when that
    // folio itself is asked for.
    EXPECT_EQ(FormCashFlow(book, PeriodType::Monthly, Currency::fromInt(110)).inflows.count(), 0);
    const ComparativeStatement sub = FormCashFlow(book, PeriodType::Monthly, Currency::fromDouble(110.1));
    ExpectRows(sub.inflows, {{"Sales", {4, 4}}});
}

TEST(ComparativeStatement, EmptyJournalHasNoPeriods)
{
    const ComparativeStatement s = FormCashFlow(ChartOnlyBook(), PeriodType::Monthly, Whole);
    EXPECT_EQ(s.BoundaryCount, 0);
    const FlowTotals t = ComparativeTotals(s);
    // Only the unused index 0 remains, so code that loops from 1 finds nothing to read.
    EXPECT_EQ(t.InflowTotals.size(), 1u);
}

struct HeadingCase {
    PeriodType type;
    std::vector<QDate> expected;
};

class Headings : public ::testing::TestWithParam<HeadingCase> {};

// Never a month after the period: the month `type` months on, or the month
// of the period's last day when that comes first.
TEST_P(Headings, NameAMonthInsideThePeriod)
{
    // Debit and credit fall on the same account because only the dates matter: they span March to
    // November 2014.
    Book book = BookBuilder().account(110, "Cash").build();
    AppendEntry(book, "1", {Dr(110, 1), Cr(110, 1)}, "a", Day(2014, 3, 15));
    AppendEntry(book, "2", {Dr(110, 1), Cr(110, 1)}, "b", Day(2014, 11, 20));
    const ComparativeStatement s = FormCashFlow(book, GetParam().type, Whole);
    std::vector<QDate> headings;
    // One heading per period; the boundary numbered BoundaryCount only closes the last one.
    for (int j = 1; j < s.BoundaryCount; ++j)
        headings.push_back(PeriodHeadingMonth(s, j, GetParam().type));
    EXPECT_EQ(headings, GetParam().expected);
}

// Bimonthly headings lie one month after the start of the period. The last period starts on 1
// November, and 1 December would fall outside it, so its last day, 30 November, is returned.
// Quarterly headings lie two months on, and the yearly one is the starting month itself.
INSTANTIATE_TEST_SUITE_P(
    Table, Headings,
    ::testing::Values(HeadingCase{PeriodType::Quarterly, {D(2014, 5, 1), D(2014, 8, 1), D(2014, 11, 1)}},
                      HeadingCase{PeriodType::Bimonthly,
                                  {D(2014, 4, 1), D(2014, 6, 1), D(2014, 8, 1), D(2014, 10, 1), D(2014, 11, 30)}},
                      HeadingCase{PeriodType::Yearly, {D(2014, 3, 1)}}));

} // namespace

namespace {

// The two ends are not symmetric: LeastRaw is one further from zero than MostRaw, so negating it
// does not fit in 64 bits.
const std::int64_t MostRaw = std::numeric_limits<std::int64_t>::max();
const std::int64_t LeastRaw = std::numeric_limits<std::int64_t>::min();

Book SalesAndRentBook()
{
    return BookBuilder()
        .account(110, "Cash")
        .account(400, "Sales", AccountType::Revenue)
        .account(600, "Rent", AccountType::Expense)
        .build();
}

} // namespace

TEST(ComparativeStatement, TheLastDayBelongsToItsPeriod)
{
    Book book = SalesAndRentBook();
    AppendEntry(book, "1", {Dr(110, 5), Cr(400, 5)}, "a", Day(2026, 1, 15));
    // The closing boundary is 1 April, so 31 March must still fall in the first quarter: 5 + 7 =
    // 12 in one period.
    AppendEntry(book, "2", {Dr(110, 7), Cr(400, 7)}, "b", Day(2026, 3, 31));
    const ComparativeStatement s = FormCashFlow(book, PeriodType::Quarterly, Whole);
    ASSERT_EQ(s.BoundaryCount, 2); // one quarter and the Total column
    ExpectRows(s.inflows, {{"Sales", {12, 12}}});
}

// An inflow is credits less debits. Crediting LeastRaw gives LeastRaw, which fits; debiting it
// needs the negation, which does not. MostRaw + 10000 - 20000 leaves the range midway but ends at
// MostRaw - 10000 and is accepted, while MostRaw + 10000 alone is refused.
TEST(ComparativeStatement, SumsRunWideAndOnlyFiguresOutOfRangeAreRefused)
{
    const struct {
        const char* name;
        std::vector<std::pair<LineShape, std::int64_t>> lines; // a line and its raw amount
        bool refused;
        std::int64_t sales; // Sales' inflow in its one period, when not refused
    } cases[] = {
        {"the least amount is shown as it is", {{Cr(400, 0), LeastRaw}, {Dr(110, 0), LeastRaw}}, false, LeastRaw},
        {"its negation does not fit", {{Dr(400, 0), LeastRaw}, {Cr(110, 0), LeastRaw}}, true, 0},
        {"out of range on the way, in range at the end",
         {{Cr(400, 0), MostRaw}, {Cr(400, 0), 10000}, {Dr(400, 0), 20000}, {Dr(110, 0), MostRaw - 10000}}, false,
         MostRaw - 10000},
        {"out of range at the end", {{Cr(400, 0), MostRaw}, {Cr(400, 0), 10000}, {Dr(110, 0), 0}}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = SalesAndRentBook();
        std::vector<LineShape> lines;
        for (const auto& line : c.lines)
            lines.push_back(line.first);
        AppendEntry(book, "1", lines, "a", Day(2014, 3, 1));
        // The book was built without entries, so line i of the case is book.Lines[i]. Writing the
        // raw amounts here puts the exact 64-bit figures into the ledger.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            book.Lines[i].LineAmount = Currency::fromRaw(c.lines[i].second);
        if (c.refused) {
            // Wraps both calls, so the overflow may be raised while forming the statement or while
            // totalling it.
            EXPECT_THROW(ComparativeTotals(FormCashFlow(book, PeriodType::Monthly, Whole)), CurrencyOverflow);
            continue;
        }
        const ComparativeStatement s = FormCashFlow(book, PeriodType::Monthly, Whole);
        // With one month, the period and the total column must agree. Sales is row 1 as the only
        // revenue account, and Rent has no lines, so the ending balance below equals it too.
        EXPECT_EQ(s.inflows.at(1, 1), Currency::fromRaw(c.sales));
        EXPECT_EQ(s.inflows.at(1, 2), Currency::fromRaw(c.sales));
        const FlowTotals t = ComparativeTotals(s);
        EXPECT_EQ(t.ending[1], Currency::fromRaw(c.sales));
    }
}

TEST(ComparativeStatement, TwoSlotsOnOneFolioCountItsLinesOnce)
{
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .account(400, "Sales again", AccountType::Revenue)
                    .build();
    AppendEntry(book, "1", {Dr(110, 100), Cr(400, 100)}, "a", Day(2014, 3, 1));
    // The first slot on the folio takes the lines and gives the name; the second gets no row at
    // all, not even one of zeros. Counting by slot would show 100 twice.
    ExpectRows(FormCashFlow(book, PeriodType::Monthly, Whole).inflows, {{"Sales", {100, 100}}});
    ExpectRows(FormCashFlow(book, PeriodType::Monthly, Currency::fromInt(110)).inflows, {{"Sales", {100, 100}}});
}

TEST(ComparativeStatement, OneAccountLineAgainstContraLinesOfZeroKeepsItsAmount)
{
    Book book = SalesAndRentBook();
    AppendEntry(book, "1", {Dr(600, 50), Cr(110, 0)}, "a", Day(2014, 3, 1));
    // The contra lines add up to 0, so they cannot serve as weights. The full 50 must still appear
    // under Cash instead of being lost or divided by zero.
    ExpectRows(FormCashFlow(book, PeriodType::Monthly, Currency::fromInt(600)).inflows, {{"Cash", {50, 50}}});
    EXPECT_EQ(FormCashFlow(book, PeriodType::Monthly, Currency::fromInt(110)).outflows.count(), 0); // its line is 0
}

// Every line of the account counts, as its ledgers count it: a line with
// no other side under "Balance b/f", a contra on a folio outside the chart
// under "Not in the chart", a contra without an account under "No account",
// so the rows end at the account's movement.
TEST(ComparativeStatement, OneAccountCountsOneSidedLinesAndContrasOutsideTheChart)
{
    // In the first case the inflows 100 + 20 + 50 + 30 add up to Cash's debits of 200, with the
    // rows outside the chart after those in it. In the second, folio 1 is in the chart, so the
    // one-sided credit of 30 takes that account's own name, "Opening", and leaves a movement of
    // 100 - 30 = 70.
    const struct {
        const char* name;
        Book book;
        std::vector<Row> inflows, outflows;
    } cases[] = {
        {"one-sided and outside the chart, folio 1 not in the chart",
         BookBuilder()
             .account(110, "Cash")
             .account(400, "Sales", AccountType::Revenue)
             .entry("1", Day(2014, 3, 2), {Dr(110, 100), Cr(400, 100)})
             .entry("2", Day(2014, 3, 3), {Dr(110, 30)})
             .entry("3", Day(2014, 3, 4), {Dr(110, 50), Cr(450, 50)})
             .entry("4", Day(2014, 3, 5), {Dr(110, 20), Cr(0, 20)})
             .build(),
         {{"Sales", {100, 100}}, {"No account", {20, 20}}, {"Not in the chart: 450", {50, 50}}, {"Balance b/f", {30, 30}}},
         {}},
        {"a one-sided credit against folio 1 of the chart",
         BookBuilder()
             .account(1, "Opening", AccountType::Other)
             .account(110, "Cash")
             .account(400, "Sales", AccountType::Revenue)
             .entry("1", Day(2014, 3, 2), {Dr(110, 100), Cr(400, 100)})
             .entry("2", Day(2014, 3, 3), {Cr(110, 30)})
             .build(),
         {{"Sales", {100, 100}}},
         {{"Opening", {30, 30}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComparativeStatement s = FormCashFlow(c.book, PeriodType::Monthly, Currency::fromInt(110));
        ExpectRows(s.inflows, c.inflows);
        ExpectRows(s.outflows, c.outflows);
    }
}
