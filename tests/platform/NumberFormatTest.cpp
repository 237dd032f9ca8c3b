// The system number format over exact digits: places, rounding half away
// from zero, the three switches and a value that rounds to zero.

#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

constexpr auto Off = FormatSwitch::Off;
constexpr auto On = FormatSwitch::On;
constexpr auto Sys = FormatSwitch::System;

TEST(NumberFormatTest, FormatsDigitsByTheSwitches)
{
    struct Case {
        // Sign, whole digits and fraction digits, kept as text so that the row with 24 places
        // loses nothing to a double.
        DecimalDigits value;
        // Places, then the switches for a zero before the point, parentheses around negatives, and
        // grouping.
        NumberFormatStyle style;
        QString expected;
    };
    // A carry runs through the whole number: 1234567.995 to 2 places becomes 1,234,568.00. A
    // negative that rounds to zero drops its sign, so -0.001 gives .00 without parentheses, and
    // with 0 places a 0 is written even when the leading zero is off.
    const Case cases[] = {
        {{false, "", "5"}, {2, Off, On, Sys}, ".50"},
        {{true, "12", ""}, {2, Off, On, Sys}, "(12.00)"},
        {{false, "", "125"}, {2, Off, On, Sys}, ".13"},
        {{true, "", "125"}, {2, Off, Off, Sys}, "-.13"},
        {{true, "", "001"}, {2, Off, On, Sys}, ".00"},
        {{true, "", "004"}, {0, Off, On, Sys}, "0"},
        {{false, "", "5"}, {2, Sys, Sys, Sys}, "0.50"},
        {{false, "1234567", "995"}, {2, Sys, Sys, Sys}, "1,234,568.00"},
        {{false, "1234567", "994"}, {2, Sys, Sys, Off}, "1234567.99"},
        {{false, "999", "5"}, {0, Sys, Sys, On}, "1,000"},
        {{true, "18", ""}, {6, Off, Sys, Sys}, "-18.000000"},
        {{false, "0", ""}, {2, Off, On, Sys}, ".00"},
        {{false, "1", "3333333333333333333333333333"}, {24, Off, On, Sys}, "1.333333333333333333333333"},
    };
    const SystemNumberFormat system;
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.style, system), c.expected) << c.expected.toStdString();
}

TEST(NumberFormatTest, UsesTheSystemCharactersAndSettings)
{
    SystemNumberFormat system{QLatin1Char(','), QLatin1Char('.'), false, true};
    EXPECT_EQ(FormatNumber({true, "1234", "5"}, {2, Sys, Sys, Sys}, system), "(1.234,50)");
    // A null group character means no grouping, even with the switch on.
    system.group = QChar();
    EXPECT_EQ(FormatNumber({false, "1234", "5"}, {2, Sys, Sys, On}, system), "1234,50");
}

} // namespace
