/*
 * Checks how a number is read from the start of a text, stopping at the first character that does
 * not fit. One test reads each text in both the Plain and the Wide way and compares the doubles.
 * The other checks the digits kept as text, where no double rounds them.
 */
#include "core/LeadingNumber.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText)
{
    struct Case {
        QString text;
        double plain;
        double wide;
    };
    // In the Wide reading, &H digits that fill 16 or 32 bits come out signed: &HFFFF and
    // &HFFFFFFFF both give -1, while &H10000 needs more than 16 bits and gives 65536.
    const Case cases[] = {
        {"12A", 12, 12},
        {" 1 2", 12, 12},
        {"-3", -3, -3},
        {"- 3", -3, -3},
        {"+4.5", 4.5, 4.5},
        {".5", 0.5, 0.5},
        {"1.2.3", 1.2, 1.2},
        {"2,5", 2, 2},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"1e3", 1, 1000},
        {"1.5e-2", 1.5, 0.015},
        {"2D2", 2, 200},
        {"1e", 1, 1},
        {"&HFF", 0, 255},
        {"&hff", 0, 255},
        {"&HFFFF", 0, -1},
        {"&H10000", 0, 65536},
        {"&HFFFFFFFF", 0, -1},
        {"&O17", 0, 15},
        {"&17", 0, 15},
        {"&18", 0, 1},
        {"&H", 0, 0},
        {"\t7", 0, 7},
        {"1\n2", 1, 12},
        {"1\r\n2", 1, 1},
        {"\xef\xbc\x91", 0, 0}, // a full-width 1 is no digit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text, NumberReading::Plain), c.plain);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text, NumberReading::Wide), c.wide);
    }
}

TEST(LeadingNumber, KeepsThePlainNumberAsExactDigits)
{
    struct Case {
        QString text;
        bool negative;
        QString whole;
        QString fraction;
    };
    // Leading zeros of the whole part and trailing zeros of the fraction are dropped. Zero keeps
    // no digits and no sign, so -0.0 gives two empty strings.
    const Case cases[] = {
        {"007.500x", false, "7", "5"},
        {"-.25", true, "", "25"},
        {"-0.0", false, "", ""},
        {"12345678901234567890", false, "12345678901234567890", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        const LeadingDecimal d = ReadLeadingDecimal(c.text);
        EXPECT_EQ(d.negative, c.negative);
        EXPECT_EQ(d.wholeDigits, c.whole);
        EXPECT_EQ(d.fractionDigits, c.fraction);
    }
}
