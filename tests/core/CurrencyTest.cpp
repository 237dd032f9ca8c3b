#include "core/Currency.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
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
    for (double value : {922337203685477.6, -922337203685477.6, 1e15, 1e300, -1e300, HUGE_VAL, std::nan("")}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(Currency::fromDouble(value), CurrencyOverflow);
        EXPECT_FALSE(Currency::tryFromDouble(value).has_value());
    }
    EXPECT_EQ(Currency::fromInt(922337203685477).raw(), 9223372036854770000);
    EXPECT_THROW(Currency::fromInt(922337203685478), CurrencyOverflow);
    EXPECT_THROW(Currency::fromInt(-922337203685478), CurrencyOverflow);

    const Currency top = Currency::fromRaw(TopRaw);
    const Currency bottom = Currency::fromRaw(BottomRaw);
    EXPECT_THROW(top + Currency::fromRaw(1), CurrencyOverflow);
    EXPECT_THROW(bottom - Currency::fromRaw(1), CurrencyOverflow);
    EXPECT_THROW(-bottom, CurrencyOverflow);
    Currency sum = top;
    EXPECT_THROW(sum += Currency::fromRaw(1), CurrencyOverflow);
    EXPECT_EQ(sum, top) << "a failed sum leaves the value alone";
    EXPECT_EQ((bottom + top).raw(), -1);
}

TEST(Currency, PlainTextHasNoGroupingAndNoTrailingZeros)
{
    struct Case {
        std::int64_t raw;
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
        int places;
        std::int64_t floored;
    };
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
    EXPECT_THROW(Currency::fromRaw(-5).floorToPlaces(-15), CurrencyOverflow);
}
