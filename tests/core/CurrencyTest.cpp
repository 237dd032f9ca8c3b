/*
 * Pins down the arithmetic of Currency, a 64-bit count of ten-thousandths. Tables of raw values
 * cover conversion from double, plain text, flooring, scaling by a fraction and percentages, with
 * ties going to the even step. Results that do not fit raise CurrencyOverflow from the operators,
 * fromDouble, fromInt and floorToPlaces, while tryFromDouble, ScaledBy and PercentOf return an
 * empty optional instead. The percentage test also checks a grid of inputs against an exact
 * 128-bit product, independently of the table.
 */
#include "core/Currency.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// The range is lopsided by one step: the lowest raw has no positive counterpart, which the
// negation and flooring checks rely on.
constexpr std::int64_t TopRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t BottomRaw = std::numeric_limits<std::int64_t>::min();
} // namespace

TEST(Currency, FromDoubleRoundsToFourDecimalsHalvesToEven)
{
    struct Case {
        double value;
        std::int64_t raw;
    };
    // The double is taken as the decimal it prints as: 0.00015 is a half
    // even though its binary value lies just below it.
    const Case cases[] = {
        {0.00005, 0},       {0.00015, 2},        {0.00025, 2},           {0.00035, 4},
        {-0.00005, 0},      {-0.00015, -2},      {-0.00025, -2},         {-0.00035, -4},
        {1.13, 11300},      {4.02, 40200},       {-4.02, -40200},        {110.1, 1101000},
        {2.50005, 25000},   {123.45675, 1234568}, {1.000051, 10001},     {0.000049999, 0},
        {0.1 + 0.2, 3000},  {1e-300, 0},         {-0.0, 0},              {98.5, 985000},
        {922337203685477.0, 9223372036854770000}, {-922337203685477.5, -9223372036854775000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw);
    }
}

TEST(Currency, OutOfRangeRaisesCurrencyOverflow)
{
    // The limit is 922337203685477.5807, so a final .6 is already too large. Infinity and NaN must
    // be refused in the same way as large finite values.
    for (double value : {922337203685477.6, -922337203685477.6, 1e15, 1e300, -1e300, HUGE_VAL, std::nan("")}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(Currency::fromDouble(value), CurrencyOverflow);
        EXPECT_FALSE(Currency::tryFromDouble(value).has_value());
    }
    EXPECT_EQ(Currency::fromInt(922337203685477).raw(), 9223372036854770000);
    // 922337203685478 times 10000 is 9223372036854780000, above the largest raw
    // 9223372036854775807. One unit less still fits.
    EXPECT_THROW(Currency::fromInt(922337203685478), CurrencyOverflow);
    EXPECT_THROW(Currency::fromInt(-922337203685478), CurrencyOverflow);

    const Currency top = Currency::fromRaw(TopRaw);
    const Currency bottom = Currency::fromRaw(BottomRaw);
    EXPECT_THROW(top + Currency::fromRaw(1), CurrencyOverflow);
    EXPECT_THROW(bottom - Currency::fromRaw(1), CurrencyOverflow);
    // Negating the lowest raw would need 9223372036854775808, one more than the largest.
    EXPECT_THROW(-bottom, CurrencyOverflow);
    // A copy is used because += changes its left side; after the throw it must still equal top.
    Currency sum = top;
    EXPECT_THROW(sum += Currency::fromRaw(1), CurrencyOverflow);
    EXPECT_EQ(sum, top) << "a failed sum leaves the value alone";
    // The two extremes nearly cancel: opposite signs cannot overflow, and the lowest raw is one
    // step further from zero.
    EXPECT_EQ((bottom + top).raw(), -1);
}

TEST(Currency, PlainTextHasNoGroupingAndNoTrailingZeros)
{
    struct Case {
        std::int64_t raw;
        // Expected text with the default point, then with a comma passed as the decimal separator.
        QString point;
        QString comma;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {1101000, "110.1", "110,1"},
        {-30000, "-3", "-3"},
        {5, "0.0005", "0,0005"},
        {-5, "-0.0005", "-0,0005"},
        {12345678, "1234.5678", "1234,5678"},
        {10000000000, "1000000", "1000000"},
        {TopRaw, "922337203685477.5807", "922337203685477,5807"},
        {BottomRaw, "-922337203685477.5808", "-922337203685477,5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Currency::fromRaw(c.raw).toPlainText(), c.point);
        EXPECT_EQ(Currency::fromRaw(c.raw).toPlainText(QLatin1Char(',')), c.comma);
    }
}

TEST(Currency, FloorToPlacesRoundsTowardMinusInfinity)
{
    struct Case {
        std::int64_t raw;
        // Decimals to keep. Above four nothing changes, and negative counts floor to tens,
        // hundreds and so on.
        int places;
        std::int64_t floored;
    };
    // With 2 places the step is 100 raws, so -12345 goes down to -12400 and not to the nearer
    // -12300. With -1 places the step is 100000 raws, ten whole units, and 1234567 becomes
    // 1200000. With -15 the step is 10^19 raws, beyond 64 bits, yet a positive value still floors
    // to 0.
    const Case cases[] = {
        {1101000, 0, 1100000},   {-1101000, 0, -1110000}, {1101000, 4, 1101000}, {1101000, 9, 1101000},
        {-1100000, 0, -1100000}, {-1, 0, -10000},         {12345, 2, 12300},     {-12345, 2, -12400},
        {-12300, 2, -12300},     {1234567, -1, 1200000},  {-1234567, -1, -1300000},
        {TopRaw, 0, 9223372036854770000}, {5, -15, 0},    {TopRaw, -20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " to " << c.places << " places");
        EXPECT_EQ(Currency::fromRaw(c.raw).floorToPlaces(c.places).raw(), c.floored);
    }
    // The step below the lowest value does not fit.
    EXPECT_THROW(Currency::fromRaw(BottomRaw).floorToPlaces(0), CurrencyOverflow);
    // Any negative value would floor to -10^19 raws here, which does not fit, even though the
    // value itself is tiny.
    EXPECT_THROW(Currency::fromRaw(-5).floorToPlaces(-15), CurrencyOverflow);
}

TEST(Currency, ScaledByIsExactAndRoundedOnceHalvesToEven)
{
    struct Case {
        std::int64_t base, numerator, denominator; // base as a raw
        int places;
        // Empty where the result does not fit or the denominator is zero or negative.
        std::optional<std::int64_t> result;
    };
    // The product must be kept exact until the division. Taking 999999 x 70 / 60 gives 1166665.5,
    // a tie that goes to the even 1166666. With 0 places, two thirds of 1.0000 rounds to a whole
    // 1, raw 10000.
    const Case cases[] = {
        {3, 30, 60, 4, 2},            // 0.00015: the even 0.0002
        {1, 30, 60, 4, 0},            // 0.00005: the even 0
        {999999, 70, 60, 4, 1166666}, // 99.9999 for 70 minutes, 116.66655: the even 116.6666
        {-45, 42, 60, 4, -32},        // -0.00315: the even -0.0032
        {10000, 1, 3, 4, 3333},
        {10000, 2, 3, 4, 6667},
        {10000, 2, 3, 0, 10000},
        {TopRaw, 1, 1, 4, TopRaw},
        {TopRaw, 2, 1, 4, std::nullopt},
        {BottomRaw, 1, 1, 4, BottomRaw}, // the lowest value itself fits
        {BottomRaw, 2, 1, 4, std::nullopt},
        {TopRaw, 1439, 1439, 4, TopRaw}, // a wide product, divided back exactly
        {10000, 1, 0, 4, std::nullopt},
        {10000, 1, -2, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " x " << c.numerator << " / " << c.denominator << " to "
                                        << c.places);
        const std::optional<Currency> got = ScaledBy(Currency::fromRaw(c.base), c.numerator, c.denominator, c.places);
        // Presence is compared first and ends the test on a mismatch, so neither optional is read
        // while empty.
        ASSERT_EQ(got.has_value(), c.result.has_value());
        if (got) {
            EXPECT_EQ(got->raw(), *c.result);
        }
    }
}

TEST(Currency, PercentOfIsExactAndRoundedOnceHalvesToEven)
{
    struct Case {
        // The percentage is a Currency too: raw 100000 means 10 % and raw 1000000 means 100 %.
        std::int64_t base, percent; // raws
        int places;
        std::optional<std::int64_t> result;
    };
    // Rounding once matters: 7.65 % of 0.85 is 0.065025, whose nearest cent is 0.07. Cutting it to
    // 0.0650 first would make a false tie and give the even 0.06.
    const Case cases[] = {
        {12500, 100000, 2, 1200},     // 10 % of 1.25 is 0.125: the even cent 0.12
        {13500, 100000, 2, 1400},     // 0.135: the even cent 0.14
        {8500, 76500, 2, 700},        // 7.65 % of 0.85 is 0.065025, above the half: never 0.06
        {-8500, 76500, 2, -700},      // a negative gross, by its magnitude
        {24435, 100000, 4, 2444},     // 10 % of 2.4435 is 0.24435: the even 0.2444
        {24425, 100000, 4, 2442},     // 0.24425: the even 0.2442
        {10000000, -100000, 4, -1000000},
        {0, 100000, 2, 0},
        {TopRaw, 1000000, 4, TopRaw}, // 100 % of the largest value
        {TopRaw, 2000000, 4, std::nullopt},
        {BottomRaw, 2000000, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " x " << c.percent << " to " << c.places);
        const std::optional<Currency> got = PercentOf(Currency::fromRaw(c.base), Currency::fromRaw(c.percent), c.places);
        ASSERT_EQ(got.has_value(), c.result.has_value());
        if (got) {
            EXPECT_EQ(got->raw(), *c.result);
        }
    }
    // Over a grid of cents and rates the result is the step nearest to the
    // exact product, a tie on the even step.
    __extension__ typedef __int128 Wide;
    // Failures are counted and asserted once at the end, since the grid has 63007 combinations.
    int wrong = 0;
    // Starts below zero so that negative amounts are rounded too; a step of 7 runs through all
    // final digits of the cents.
    for (std::int64_t cents = -3000; cents <= 60000; cents += 7) {
        for (const std::int64_t percent : {76500, 14500, 125000, 333300, 25000, 100000, 1}) {
            const std::int64_t got = PercentOf(Currency::fromRaw(cents * 100), Currency::fromRaw(percent), 2)->raw();
            // exact product in units of 10^-10; the result in units of 10^-2
            const Wide exact = Wide(cents * 100) * percent, step = Wide(100000000);
            // Distance from the result to the exact product. For 1.25 at 10 % the product is
            // 1250000000 and the result of 12 cents is 1200000000, so the distance is 50000000.
            const Wide off = exact - Wide(got / 100) * step;
            // Doubling the distance compares it with half a step without a division that could
            // lose a remainder. In the example above it equals the step, a tie, and is accepted
            // because 12 is even.
            const Wide twiceOff = 2 * (off < 0 ? -off : off);
            if (got % 100 != 0 || twiceOff > step || (twiceOff == step && (got / 100) % 2 != 0))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}
