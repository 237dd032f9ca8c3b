// The reducing-balance schedule: its figures, the rows the years give, and
// a cost or year beyond the currency range.

#include "calculators/DepreciationSchedule.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* cost;
    const char* percent;
    const char* years;
    std::vector<double> bookValues; // NaN: "Overflow"
    std::vector<double> depreciation;
};

constexpr double Over = std::numeric_limits<double>::quiet_NaN();

double Shown(const std::optional<Currency>& value)
{
    return value ? value->toDouble() : Over;
}

TEST(DepreciationSchedule, FiguresRowByRow)
{
    const Case cases[] = {
        {"1000", "20", "3", {1000, 800, 640}, {200, 160, 128}},
        {"1000", "20", "1", {1000}, {200}},
        {"1000", "20", "2.5", {1000, 800, 640}, {200, 160, 128}}, // 1.5 rows above: 2
        {"1000", "20", "3.5", {1000, 800, 640}, {200, 160, 128}}, // 2.5 rows above: 2, the even one
        {"1000", "-10", "2", {1000, 1100}, {-100, -110}},         // a negative rate grows the value
        {"0", "20", "2", {0, 0}, {0, 0}},
        {"1000", "0", "2", {1000, 1000}, {0, 0}},
        {"1000.00005", "10", "1", {1000}, {100}},                  // cost to four decimals, halves to even
        {"10.01", "5", "1", {10.01}, {0.5005}},
        {"2.4435", "10", "2", {2.4435, 2.1991}, {0.2444, 0.2199}},  // 0.24435 exactly: the even 0.2444
        {"8.4935", "10", "1", {8.4935}, {0.8494}},                  // 0.84935: not 0.8493 of a double product
        {"100", "12.3456", "2", {100, 87.6544}, {12.3456, 10.8215}}, // a rate of four decimals
        {"900000000000000", "-9", "5", {9e14, Over}, {-8.1e13, Over}}, // year 2 leaves the range
        {"100000000000000000000", "20", "5", {Over}, {Over}},          // so does the cost itself
        {"", "20", "2", {0, 0}, {0, 0}},                                // an empty box is 0
    };
    for (const Case& c : cases) {
        const auto rows = DepreciationSchedule(QString::fromLatin1(c.cost), QString::fromLatin1(c.percent),
                                               QString::fromLatin1(c.years), NumberChars{});
        ASSERT_TRUE(rows.has_value()) << c.cost << " " << c.years;
        ASSERT_EQ(rows->size(), c.bookValues.size()) << c.cost << " " << c.years;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const DepreciationRow& row = (*rows)[i];
            const double book = Shown(row.BookValue);
            const double depreciation = row.BookValue ? Shown(row.YearDepreciation) : Over;
            if (std::isnan(c.bookValues[i]))
                EXPECT_TRUE(std::isnan(book)) << c.cost << " row " << i;
            else
                EXPECT_DOUBLE_EQ(book, c.bookValues[i]) << c.cost << " row " << i;
            if (std::isnan(c.depreciation[i]))
                EXPECT_TRUE(std::isnan(depreciation)) << c.cost << " row " << i;
            else
                EXPECT_DOUBLE_EQ(depreciation, c.depreciation[i]) << c.cost << " row " << i;
        }
    }
}

TEST(DepreciationSchedule, YearsBelowOneGiveNothing)
{
    for (const char* years : {".5", "0", "-3", "", "x"})
        EXPECT_FALSE(DepreciationSchedule(QStringLiteral("1000"), QStringLiteral("20"), QString::fromLatin1(years),
                                          NumberChars{}))
            << years;
}

// The cost and the rate are read as every amount is, under each locale:
// "10.000" is ten thousand where "." groups digits (it was 10), and an
// amount with the other mark is refused with a message (it was a figure
// a hundred times off, or cut at the mark).
TEST(DepreciationSchedule, CostAndRateReadByTheLocalesOneRule)
{
    constexpr double No = -1;
    const struct {
        const char* locale;
        const char* cost; // UTF-8
        const char* percent;
        double firstBookValue; // No: not an amount, nothing computed
        const char* message;
    } cases[] = {
        {"de_DE", "10.000", "20", 10000, ""},   {"de_DE", "1234,56", "20", 1234.56, ""},
        {"de_DE", "1234.56", "20", No, "The cost of the asset is not an amount."},
        {"de_DE", "1000", "7,5", 1000, ""},     {"de_DE", "1000", "7.5", No, "The rate is not an amount."},
        {"fr_FR", "10 000", "20", 10000, ""},   {"fr_FR", "10000.5", "20", No, "The cost of the asset is not an amount."},
        {"de_CH", "10'000", "20", 10000, ""},   {"de_CH", "1234,56", "20", No, "The cost of the asset is not an amount."},
        {"en_US", "1,234.56", "20", 1234.56, ""}, {"en_US", "1234,56", "20", No, "The cost of the asset is not an amount."},
        {"en_IN", "12,34,567", "20", 1234567, ""}, {"ja_JP", "1,000", "20", 1000, ""},
        {"C", "abc", "20", No, "The cost of the asset is not an amount."},
        {"de_DE", "0.500", "20", No, "The cost of the asset is not an amount."}, // was 500
        {"en_US", "1000", "0,250", No, "The rate is not an amount."},            // was 250
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        const QString cost = QString::fromUtf8(c.cost);
        const QString percent = QString::fromLatin1(c.percent);
        const auto rows = DepreciationSchedule(cost, percent, QStringLiteral("2"), chars);
        EXPECT_EQ(UnreadableDepreciationBox(cost, percent, chars).value_or(QString()), QString::fromLatin1(c.message))
            << c.locale << " " << c.cost;
        if (c.firstBookValue == No) {
            EXPECT_FALSE(rows.has_value()) << c.locale << " " << c.cost;
            continue;
        }
        ASSERT_TRUE(rows.has_value()) << c.locale << " " << c.cost;
        EXPECT_EQ((*rows)[0].BookValue, Currency::fromDouble(c.firstBookValue)) << c.locale << " " << c.cost;
    }
}

TEST(DepreciationSchedule, RowsAreCappedAtTheSixteenBitCount)
{
    EXPECT_EQ(ScheduleRowsAbove(99), 98);
    EXPECT_EQ(ScheduleRowsAbove(1e9), 32767);
}

} // namespace
