/*
 * Checks the line list behind the income statement, and the texts made from it, without a canvas
 * or window. Held rows go through BuildIncomeLines, and Describe flattens the result so that a
 * whole statement is compared as a list of short strings. Further tables cover the percentages and
 * the two margin captions, followed by amounts and dates. Tests that format texts set a
 * month-first locale beforehand, because the expected separators depend on it.
 */
#include "IncomeFixtures.h"

#include "core/AmountFormat.h"
#include "core/DateValue.h"
#include "reports/IncomeLines.h"
#include "reports/StatementCells.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// "kind:label=amount" per line, amounts in their plain form.
QStringList Describe(const IncomeLines& lines)
{
    QStringList out;
    for (const IncomeLine& l : lines.lines) {
        // The kind's numeric value picks the letter, so this order must follow IncomeLineKind; a
        // new kind needs a letter here too.
        static const char* kinds[] = {"H", "R", "T", "N"};
        QString text = QLatin1String(kinds[int(l.kind)]) + QLatin1Char(':') + l.label;
        // A heading carries no figure, so just its label is listed.
        if (l.kind != IncomeLineKind::Heading)
            text += QLatin1Char('=') + l.amount.toPlainText();
        out << text;
    }
    return out;
}

struct SequenceCase {
    const char* name;
    IncomeHeld statement;
    QStringList lines;
    double net;
};

class IncomeLineSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(IncomeLineSequence, ListsSectionsTotalsAndNet)
{
    const SequenceCase& c = GetParam();
    const IncomeLines lines = c.statement.lines();
    EXPECT_EQ(Describe(lines), c.lines);
    EXPECT_EQ(lines.net, Currency::fromDouble(c.net));
    EXPECT_FALSE(lines.overflow);
}

// The total under the cost rows is not their sum but revenue less cost: 1000 - 400 = 600, and with
// a credit of 30, 100 + 30 = 130. The net line is called Net Profit when there is a cost section,
// even for a loss, and PROFIT / LOSS otherwise; a net of zero gets no line. The lambda makes each
// name part of the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Statements, IncomeLineSequence,
    ::testing::Values(
        SequenceCase{"WorkedExample",
                     WorkedExample(),
                     {"H:REVENUE", "R:Sales=1000", "T:Balance=1000", "H:Less Cost of Goods Sold", "R:Purchases=400",
                      "T:Gross Profit=600", "H:EXPENSES", "R:Rent=700", "T:Balance=700", "N:Net Profit=-100"},
                     -100},
        SequenceCase{"WithoutCostOfGoodsSold",
                     {{{"Sales", 1000}}, {}, {{"Rent", 700}, {"Wages", 50}}},
                     {"H:REVENUE", "R:Sales=1000", "T:Balance=1000", "H:EXPENSES", "R:Rent=700", "R:Wages=50",
                      "T:Balance=750", "N:PROFIT / LOSS=250"},
                     250},
        SequenceCase{"NetZeroHasNoNetLine",
                     {{{"Sales", 700}}, {}, {{"Rent", 700}}},
                     {"H:REVENUE", "R:Sales=700", "T:Balance=700", "H:EXPENSES", "R:Rent=700", "T:Balance=700"},
                     0},
        SequenceCase{"CostOfGoodsSoldWithoutRevenue",
                     {{}, {{"Purchases", 400}}, {}},
                     {"H:Less Cost of Goods Sold", "R:Purchases=400", "T:Gross Profit=-400", "N:Net Profit=-400"},
                     -400},
        SequenceCase{"CreditBalanceOnCostOfGoodsSold",
                     {{{"Sales", 100}}, {{"Returns", -30}}, {}},
                     {"H:REVENUE", "R:Sales=100", "T:Balance=100", "H:Less Cost of Goods Sold", "R:Returns=-30",
                      "T:Gross Profit=130", "N:Net Profit=130"},
                     130},
        SequenceCase{"Empty", {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IncomeLines, RowsAreNumberedAcrossTheSections)
{
    const IncomeHeld statement{{{"A", 1}, {"B", 2}}, {{"C", 3}}, {{"D", 4}, {"E", 5}}};
    QList<std::int32_t> rows;
    // The temporary IncomeLines lives through the loop because the loop binds to its data member
    // directly; through an accessor returning a reference it could be gone before the first pass.
    for (const IncomeLine& l : statement.lines().lines) {
        if (l.kind == IncomeLineKind::Row)
            rows << l.row;
    }
    // Numbering starts at 1 and runs on from section to section; headings and totals do not
    // interrupt it.
    EXPECT_EQ(rows, (QList<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST(IncomeLines, ATotalBeyondTheCurrencyRangeShowsNoFigure)
{
    const double big = 900000000000000.0; // the range ends near 922,337,203,685,477
    // The revenue alone, twice 900,000,000,000,000, passes the limit, and the statement comes back
    // without lines, its heading included.
    const IncomeLines revenue = IncomeHeld{{{"A", big}, {"B", big}}, {}, {{"Rent", 5}}}.lines();
    EXPECT_TRUE(revenue.overflow);
    EXPECT_TRUE(revenue.lines.empty()) << Describe(revenue).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(revenue.net.isZero());

    // Here each section fits, and it is the net, 900,000,000,000,000 - (-900,000,000,000,000),
    // that does not; the lines up to the last total stay and the net line is absent.
    const IncomeLines net = IncomeHeld{{{"A", big}}, {}, {{"B", -big}}}.lines();
    EXPECT_TRUE(net.overflow);
    EXPECT_EQ(Describe(net), (QStringList{"H:REVENUE", "R:A=900000000000000", "T:Balance=900000000000000", "H:EXPENSES",
                                          "R:B=-900000000000000", "T:Balance=-900000000000000"}));
    EXPECT_FALSE(IncomeMarginCaptions(net).gross);
    EXPECT_FALSE(IncomeMarginCaptions(net).net);
}

struct PercentCase {
    double part;
    double revenue;
    const char* text; // nullptr: no percentage
};

class MarginPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(MarginPercent, HasTwoDecimalsAndParenthesesForALoss)
{
    ScopedLocale english(MonthFirstLocale());
    const PercentCase& c = GetParam();
    const QString text = FormatPercent(Currency::fromDouble(c.part), Currency::fromDouble(c.revenue),
                                       LocaleNumberChars(SystemLocale::current()));
    // Qt treats a null and an empty string as equal, so either counts as no percentage.
    EXPECT_EQ(text, QString::fromUtf8(c.text ? c.text : ""));
}

// Halves round away from zero: 1 of 20000 is 0.005%, shown as 0.01%, and -1 gives (0.01%), whereas
// 1 of 40000 is 0.0025% and falls to 0.00%. The sign is that of the quotient, so 50 of -100 stands
// in parentheses.
INSTANTIATE_TEST_SUITE_P(Percentages, MarginPercent,
                         ::testing::Values(PercentCase{600, 1000, "60.00%"}, PercentCase{-100, 1000, "(10.00%)"},
                                           PercentCase{1, 3, "33.33%"}, PercentCase{2, 3, "66.67%"},
                                           PercentCase{-2, 3, "(66.67%)"}, PercentCase{1, 20000, "0.01%"},
                                           PercentCase{-1, 20000, "(0.01%)"}, PercentCase{1, 40000, "0.00%"},
                                           PercentCase{0, 500, "0.00%"}, PercentCase{50, -100, "(50.00%)"},
                                           PercentCase{10000000000, 1, "1,000,000,000,000.00%"},
                                           PercentCase{5, 0, nullptr}));

struct MarginCase {
    const char* name;
    IncomeHeld statement;
    const char* gross; // nullptr: hidden
    const char* net;   // nullptr: left as it was
};

class IncomeMarginItems : public ::testing::TestWithParam<MarginCase> {};

TEST_P(IncomeMarginItems, CaptionOrHide)
{
    ScopedLocale english(MonthFirstLocale());
    const MarginCase& c = GetParam();
    const IncomeMargins margins = IncomeMarginCaptions(c.statement.lines());
    // The placeholders make an absent caption differ from an empty one and show up readably on
    // failure.
    EXPECT_EQ(margins.gross.value_or(QStringLiteral("<hidden>")), QString::fromUtf8(c.gross ? c.gross : "<hidden>"));
    EXPECT_EQ(margins.net.value_or(QStringLiteral("<kept>")), QString::fromUtf8(c.net ? c.net : "<kept>"));
}

// The gross caption needs a cost section, and both captions need revenue above zero. A result of
// exactly zero is worded as a loss. For GrossLoss, 100 - 150 = -50 is half the revenue, hence
// (50.00%).
INSTANTIATE_TEST_SUITE_P(
    Statements, IncomeMarginItems,
    ::testing::Values(MarginCase{"WorkedExample", WorkedExample(), "Gross Profit : 60.00%", "Net Loss : (10.00%)"},
                      MarginCase{"WithoutCost", {{{"Sales", 1000}}, {}, {{"Rent", 700}}}, nullptr,
                                 "Net Profit : 30.00%"},
                      MarginCase{"GrossLoss", {{{"Sales", 100}}, {{"Purchases", 150}}, {}}, "Gross Loss : (50.00%)",
                                 "Net Loss : (50.00%)"},
                      MarginCase{"GrossZero", {{{"Sales", 100}}, {{"Purchases", 100}}, {}}, "Gross Loss : 0.00%",
                                 "Net Loss : 0.00%"},
                      MarginCase{"NetZero", {{{"Sales", 700}}, {}, {{"Rent", 700}}}, nullptr, "Net Loss : 0.00%"},
                      MarginCase{"CostWithoutRevenue", {{}, {{"Purchases", 400}}, {}}, nullptr, nullptr},
                      MarginCase{"NegativeRevenue", {{{"Sales", -100}}, {}, {{"Rent", 10}}}, nullptr, nullptr},
                      MarginCase{"Empty", {}, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IncomeTexts, AmountsHaveNoLeadingZeroAndParenthesesForNegatives)
{
    ScopedLocale english(MonthFirstLocale());
    EXPECT_EQ(StatementAmountText(Currency::fromDouble(0.5), 2), QStringLiteral(".50"));
    EXPECT_EQ(StatementAmountText(Currency::fromDouble(-1234), 2), QStringLiteral("(1,234.00)"));
    // 1234.5 separates rounding half up from half to even, which would give 1,234.
    EXPECT_EQ(StatementAmountText(Currency::fromDouble(1234.5), 0), QStringLiteral("1,235"));
}

TEST(IncomeTexts, PeriodEndsShareOneDayForm)
{
    ScopedLocale english(MonthFirstLocale());
    const double date = QDateToDate(QDate(2024, 3, 5));
    // The day keeps its leading zero.
    EXPECT_EQ(IncomeStartText(date), QStringLiteral("05 March 2024"));
    EXPECT_EQ(IncomeEndText(date), QStringLiteral("05 March 2024"));
    EXPECT_EQ(IncomeTitle(), QStringLiteral("Income Statement"));
}

} // namespace
