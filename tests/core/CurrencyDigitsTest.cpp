/*
 * Converts digit strings to Currency and back, and compares both directions with tables of raw
 * counts. The first test gives CurrencyFromDigits a sign, whole digits and fraction digits, and
 * expects a rounded raw value or none at all. The second splits raw values with DecimalOfCurrency
 * and joins them again with CurrencyFromDecimal, so the two functions must agree with each other
 * as well as with the table.
 */
#include "core/CurrencyDigits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// A raw counts ten-thousandths, so the largest amount is 922337203685477.5807 and the smallest
// ends in .5808.
constexpr std::int64_t LargestRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t SmallestRaw = std::numeric_limits<std::int64_t>::min();
} // namespace

TEST(CurrencyDigits, ReadsDigitsExactlyRoundingExtraDecimalsHalfToEven)
{
    struct Case {
        bool negative;
        const char* whole;
        const char* fraction;
        // Empty means the digits must be refused because the rounded amount does not fit 64 bits.
        std::optional<std::int64_t> raw;
    };
    const Case cases[] = {
        {false, "", "", 0},
        {true, "", "", 0},
        {false, "110", "1", 1101000},
        {false, "0000000000000000000000012", "", 120000},   // leading zeros never overflow
        {false, "", "00005", 0},                            // a half goes to the even neighbour
        {false, "", "00015", 2},
        {false, "", "00025", 2},
        {true, "", "00015", -2},
        {false, "", "000050000000000000000000001", 1},     // anything beyond the half rounds up
        {false, "", "00004999999999999999", 0},
        {false, "1", "99995", 20000},                       // the carry reaches the whole part
        {false, "900719925474", "0993", 9007199254740993},  // more digits than a double keeps
        {false, "922337203685477", "5807", LargestRaw},
        {true, "922337203685477", "5808", SmallestRaw},
        {false, "922337203685477", "5808", std::nullopt},
        {false, "922337203685477", "58075", std::nullopt},  // rounding up past the top
        {true, "922337203685477", "58086", std::nullopt},
        {true, "922337203685477", "58085", SmallestRaw},          // a half stays on the even lowest value
        {false, "922337203685478", "", std::nullopt},
        {false, "18446744073709551616", "", std::nullopt}, // 2^64 would wrap to 0 in 64 bits
        {false, "99999999999999999999999999999999999999", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.negative ? "-" : "") + c.whole + "." + c.fraction);
        const std::optional<Currency> value
            = CurrencyFromDigits(c.negative, QString::fromLatin1(c.whole), QString::fromLatin1(c.fraction));
        // Stops the test on a mismatch, so that *c.raw below is read only when the case has one.
        ASSERT_EQ(value.has_value(), c.raw.has_value());
        if (value) {
            EXPECT_EQ(value->raw(), *c.raw);
        }
    }
}

TEST(CurrencyDigits, ALeadingDecimalAndACurrencysOwnDigitsReadBack)
{
    // 12.34567 is 123456.7 steps and rounds to 123457; the letters after the number are ignored.
    EXPECT_EQ(CurrencyFromDecimal(ReadLeadingDecimal(QStringLiteral("-12.34567abc"))), Currency::fromRaw(-123457));
    // Text without a leading number counts as zero.
    EXPECT_EQ(CurrencyFromDecimal(ReadLeadingDecimal(QStringLiteral("x"))), Currency());

    struct Case {
        std::int64_t raw;
        bool negative;
        const char* whole;
        const char* fraction;
    };
    // Zero parts come back as empty strings, and trailing zeros are dropped: 1101000 gives "110"
    // and "1", not "1000".
    const Case cases[] = {
        {0, false, "", ""},
        {1101000, false, "110", "1"},
        {1, false, "", "0001"},
        {-5000, true, "", "5"},
        {-50000, true, "5", ""},
        {LargestRaw, false, "922337203685477", "5807"},
        {SmallestRaw, true, "922337203685477", "5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const LeadingDecimal digits = DecimalOfCurrency(Currency::fromRaw(c.raw));
        EXPECT_EQ(digits.negative, c.negative);
        EXPECT_EQ(digits.wholeDigits, QString::fromLatin1(c.whole));
        EXPECT_EQ(digits.fractionDigits, QString::fromLatin1(c.fraction));
        EXPECT_EQ(CurrencyFromDecimal(digits), Currency::fromRaw(c.raw));
    }
}
