/*
 * Checks how amounts, long decimals and percentages become text. Most cases are table rows that
 * build a Currency from its raw count of ten-thousandths, format it with a style and a pair of
 * separator characters, and compare the whole string. Rounding comes before the decisions about
 * sign and blanks, so a value that rounds to zero shows no minus or parentheses. One test goes the
 * other way and parses the formatted text back to the number.
 */
#include "core/AmountFormat.h"
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The ends of the 64-bit raw count, about plus and minus 922 trillion in whole units. MinRaw has a
// magnitude one larger than MaxRaw, so it can't be negated in 64 bits.
constexpr std::int64_t MaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinRaw = std::numeric_limits<std::int64_t>::min();

// The decimal character comes first, the group character second. The group character of Space is
// the no-break space, U+00A0.
const NumberChars Point{QLatin1Char('.'), QLatin1Char(',')};
const NumberChars Comma{QLatin1Char(','), QLatin1Char('.')};
const NumberChars Space{QLatin1Char(','), QChar(0x00A0)};

constexpr AmountRounding Even = AmountRounding::HalfToEven;
constexpr AmountRounding Away = AmountRounding::HalfAwayFromZero;

// Sets only places and rounding; grouping, leading zero and the sign keep the defaults of
// AmountStyle.
AmountStyle Places(int places, AmountRounding rounding = Away)
{
    return {.places = places, .rounding = rounding};
}

// Takes ten-thousandths: 12345 is 1.2345.
Currency Raw(std::int64_t raw)
{
    return Currency::fromRaw(raw);
}

} // namespace

TEST(AmountFormat, EachSwitch)
{
    struct Case {
        std::int64_t raw;
        AmountStyle style;
        const char* text;
    };
    // As the rows show, the defaults are two places, a leading zero, grouping and a minus sign,
    // with halves rounded away from zero.
    const AmountStyle system; // the system's own format
    const AmountStyle noLeadingZero{.leadingZero = false};
    const AmountStyle parentheses{.parentheses = true};
    const AmountStyle ungrouped{.grouping = false};
    // The blank depends on the rounded value, not the raw one: 49 is 0.0049, rounds to 0.00 and
    // leaves an empty string, while 50 is 0.0050 and shows as 0.01.
    const AmountStyle blank{.blankAtZero = true};
    const Case cases[] = {
        {5000, system, "0.50"},
        {5000, noLeadingZero, ".50"},
        {15000, noLeadingZero, "1.50"},
        {-5000, noLeadingZero, "-.50"},
        {0, noLeadingZero, ".00"},
        {4000, {.places = 0, .leadingZero = false}, ""},  // no digit at all to show
        {6000, {.places = 0, .leadingZero = false}, "1"},
        {4000, {.places = 0}, "0"},
        {-120000, system, "-12.00"},
        {-120000, parentheses, "(12.00)"},
        {-5000, {.leadingZero = false, .parentheses = true}, "(.50)"},
        {12345000, parentheses, "1,234.50"},
        {12345678900, system, "1,234,567.89"},
        {12345678900, ungrouped, "1234567.89"},
        {1234000, system, "123.40"},                       // three digits need no group
        {0, system, "0.00"},
        {0, blank, ""},
        {49, blank, ""},                                   // shows as zero at two places
        {-49, blank, ""},
        {50, blank, "0.01"},
        {-50, {.parentheses = true, .blankAtZero = true}, "(0.01)"},
        {10000, blank, "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(FormatAmount(Raw(c.raw), c.style, Point), QString::fromLatin1(c.text));
    }
}

// Each row gives the text for both roundings. They differ only on an exact half: 1250 at two
// places is 12.5 hundredths, which goes to the even 12 or away to 13, while 1249 gives 12 either
// way. The sign must not change this, so halves appear with both signs.
TEST(AmountFormat, HalvesAtEveryPlaceCountInBothRoundings)
{
    struct Case {
        std::int64_t raw;
        int places;
        const char* even;
        const char* away;
    };
    // A carry can lengthen the number: 9999995 is 999.9995, which rounds at two places to 1000.00
    // and then needs a group separator.
    const Case cases[] = {
        {25000, 0, "2", "3"},          {35000, 0, "4", "4"},
        {-25000, 0, "-2", "-3"},       {-35000, 0, "-4", "-4"},
        {5000, 0, "0", "1"},           {-5000, 0, "0", "-1"}, // a half to the even zero shows no sign
        {25001, 0, "3", "3"},          {24999, 0, "2", "2"},
        {2500, 1, "0.2", "0.3"},       {3500, 1, "0.4", "0.4"},
        {-2500, 1, "-0.2", "-0.3"},    {2501, 1, "0.3", "0.3"},
        {1250, 2, "0.12", "0.13"},     {1350, 2, "0.14", "0.14"},
        {-1250, 2, "-0.12", "-0.13"},  {1249, 2, "0.12", "0.12"},
        {125, 3, "0.012", "0.013"},    {135, 3, "0.014", "0.014"},
        {-125, 3, "-0.012", "-0.013"}, {126, 3, "0.013", "0.013"},
        {1, 4, "0.0001", "0.0001"},    {-12345, 4, "-1.2345", "-1.2345"}, // four places are exact
        {999950, 2, "100.00", "100.00"}, // the carry runs into the whole part
        {9999999, 3, "1,000.000", "1,000.000"},
        {9999995, 2, "1,000.00", "1,000.00"},
        {15000, 6, "1.500000", "1.500000"}, // more places than a Currency holds are zeros
        {15000, -1, "2", "2"},            // places below 0 are 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " at " << c.places);
        EXPECT_EQ(FormatAmount(Raw(c.raw), Places(c.places, Even), Point), QString::fromLatin1(c.even));
        EXPECT_EQ(FormatAmount(Raw(c.raw), Places(c.places, Away), Point), QString::fromLatin1(c.away));
    }
}

TEST(AmountFormat, ValuesAtTheEndsOfTheCurrencyRange)
{
    struct Case {
        std::int64_t raw;
        // Only labels the trace; the places used for formatting are those in style, which for the
        // rows with parentheses is the default of two.
        int places;
        AmountStyle style;
        const char* text;
    };
    const AmountStyle parentheses{.parentheses = true};
    // Rounding MaxRaw to whole units gives 922,337,203,685,478, which as a raw count would be past
    // MaxRaw, so the rounded result can't go back into a Currency. MinRaw and MinRaw + 1 end in
    // .5808 and .5807 and so look the same at two places.
    const Case cases[] = {
        {MaxRaw, 4, Places(4), "922,337,203,685,477.5807"},
        {MaxRaw, 3, Places(3), "922,337,203,685,477.581"},
        {MaxRaw, 2, Places(2), "922,337,203,685,477.58"},
        {MaxRaw, 0, Places(0), "922,337,203,685,478"}, // rounds beyond the range without harm
        {MaxRaw, 0, Places(0, Even), "922,337,203,685,478"},
        {MinRaw, 4, Places(4), "-922,337,203,685,477.5808"},
        {MinRaw, 1, Places(1), "-922,337,203,685,477.6"},
        {MinRaw, 0, Places(0), "-922,337,203,685,478"},
        {MinRaw, 2, parentheses, "(922,337,203,685,477.58)"},
        {MinRaw + 1, 2, parentheses, "(922,337,203,685,477.58)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " at " << c.places);
        EXPECT_EQ(FormatAmount(Raw(c.raw), c.style, Point), QString::fromLatin1(c.text));
    }
}

TEST(AmountFormat, SeparatorsAreTheSystemsCharacters)
{
    // Only the two separators are changed, to show that LocaleNumberChars takes each from its own
    // field.
    SystemLocale german;
    german.decimalChar = QLatin1Char(',');
    german.groupChar = QLatin1Char('.');
    const NumberChars fromLocale = LocaleNumberChars(german);
    EXPECT_EQ(fromLocale.decimal, QLatin1Char(','));
    EXPECT_EQ(fromLocale.group, QLatin1Char('.'));

    struct Case {
        NumberChars chars;
        std::int64_t raw;
        AmountStyle style;
        const char* text;
    };
    // A null group character turns grouping off even though the style asks for it, hence 1234.5 in
    // the last row. Grouping runs from the decimal character leftwards: 100000 becomes 100,000 and
    // 999 stays whole.
    const Case cases[] = {
        {Point, 12345678910, Places(2), "1,234,567.89"},
        {Point, 12345000, {.places = 2, .grouping = false}, "1234.50"},
        {Point, -12342600, Places(1), "-1,234.3"},
        {Point, 9990000, Places(2), "999.00"},
        {Point, 1000000000, Places(0), "100,000"},
        {Point, -10, Places(2), "0.00"}, // no sign on a rounded zero
        {Point, 0, Places(3), "0.000"},
        {Comma, 12345678910, Places(2), "1.234.567,89"},
        {Comma, -5000, Places(1), "-0,5"},
        {Space, 12345000, Places(1), "1\u00A0234,5"},
        {{QLatin1Char('.'), QChar()}, 12345000, Places(1), "1234.5"}, // a system that does not group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // UTF-8 because one expected text holds a no-break space, which takes two bytes there;
        // reading it as Latin-1 would give two characters.
        EXPECT_EQ(FormatAmount(Raw(c.raw), c.style, c.chars), QString::fromUtf8(c.text));
    }
}

TEST(AmountFormat, WhatIsFormattedReadsBackThroughTheSystemsParsing)
{
    for (const NumberChars& chars : {Point, Comma, Space}) {
        SystemLocale locale;
        locale.decimalChar = chars.decimal;
        locale.groupChar = chars.group;
        // The style shows two places, so only values with at most two decimals can come back
        // unchanged. These are also exact in binary, which allows a plain comparison of doubles.
        for (double value : {0.0, 1.25, -1234567.5, 1e12}) {
            for (bool grouped : {true, false}) {
                const QString text = FormatAmount(Currency::fromDouble(value), {.grouping = grouped}, chars);
                EXPECT_EQ(locale.parseNumber(text), value) << text.toStdString();
            }
        }
    }
}

TEST(AmountFormat, ExactDecimalsBeyondFourPlaces)
{
    // The calculators' value format: no leading digit, parentheses, grouping.
    const auto calculator = [](int places) {
        return AmountStyle{.places = places, .leadingZero = false, .parentheses = true};
    };
    // The value is text because a double keeps only about 17 significant digits and would spoil
    // the long rows before they were formatted.
    struct Case {
        const char* value;
        AmountStyle style;
        const char* text;
    };
    // Here too the sign follows the rounded value: -0.001 shows as .00 without parentheses. In the
    // row of nines the carry runs through to the whole part and gives 1, still with 28 places.
    const Case cases[] = {
        {"0.5", calculator(2), ".50"},
        {"-12", calculator(2), "(12.00)"},
        {"0.125", calculator(2), ".13"},
        {"-0.001", calculator(2), ".00"},
        {"3.3333333333333333333333333333", calculator(28), "3.3333333333333333333333333333"},
        {"6.6666666666666666666666666667", calculator(24), "6.666666666666666666666667"},
        {"79228162514264337593543950335", calculator(0), "79,228,162,514,264,337,593,543,950,335"},
        {"0.99999999999999999999999999995", calculator(28), "1.0000000000000000000000000000"},
        {"1.5", calculator(40), "1.5000000000000000000000000000"}, // at most 28 places
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatDecimal(ReadLeadingDecimal(QString::fromLatin1(c.value)), c.style, Point),
                  QString::fromLatin1(c.text));
    }
}

TEST(AmountFormat, PercentHasTwoDecimalsRoundedHalfAwayFromZero)
{
    struct Case {
        // Both are in the same unit, so it cancels out: 1 of 800 is 0.125 %, shown as 0.13%. A
        // whole of zero gives an empty string instead of a division.
        std::int64_t part, whole; // ten-thousandths
        NumberChars chars;
        const char* text;
    };
    const Case cases[] = {
        {6000000, 10000000, Point, "60.00%"},        // gross profit 600 of 1,000
        {-1000000, 10000000, Point, "(10.00%)"},     // a loss in parentheses, the sign inside
        {12500000, 100000000, Point, "12.50%"},
        {1, 800, Point, "0.13%"},                  // 0.125 % rounds away from zero
        {-1, 800, Point, "(0.13%)"},
        {1, 1200, Point, "0.08%"},                 // 0.0833... rounds down
        {10000, 30000, Point, "33.33%"},
        {20000, 30000, Point, "66.67%"},
        {1, 8000000, Point, "0.00%"},                // 0.00125 % shows no sign
        {-1, 8000000, Point, "0.00%"},
        {0, 10000, Point, "0.00%"},
        {1000000000, 10000, Point, "10,000,000.00%"}, // grouped
        {1000000000, 10000, Comma, "10.000.000,00%"},
        {-50000, -100000, Point, "50.00%"},          // both negative: a positive share
        {5, 0, Point, ""},                           // no share of nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatPercent(Raw(c.part), Raw(c.whole), c.chars), QString::fromUtf8(c.text));
    }
    // The largest share the program can meet stays exact.
    EXPECT_EQ(FormatPercent(Raw(MaxRaw), Raw(1), {QLatin1Char('.'), QChar()}), QStringLiteral("922337203685477580700.00%"));
    // The magnitude is one more than for MaxRaw, so the digits end in 800 instead of 700.
    // Multiplied by 100 it no longer fits 64 bits, and the text must still have each digit right.
    EXPECT_EQ(FormatPercent(Raw(MinRaw), Raw(1), {QLatin1Char('.'), QChar()}), QStringLiteral("(922337203685477580800.00%)"));
}
