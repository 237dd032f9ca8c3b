// The payroll sheet's text forms: times read and written, amount texts and
// the readings of rates, percentages and deductions.

#include "calculators/PayTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Feeds texts and values straight to the payroll text functions and compares what comes back, with
// no window involved. Times are fractions of a day, so 21.5 * Hour stands for 9:30 pm. Locale
// rules go in as an argument, either a whole SystemLocale or just its NumberChars. The readers
// return an optional that is empty when the text is refused, except that ReadPayNumber turns text
// that is no amount into 0 and is empty for a number out of range.
constexpr double Hour = 1.0 / 24;

TEST(PayTexts, TimesOfDayRead)
{
    const SystemLocale english = MonthFirstLocale();
    // Seconds count too: 36 seconds are 0.01 of an hour, so 9:30:36 PM is 21.51 hours.
    const std::pair<const char*, double> readable[] = {
        {"9:30 pm", 21.5 * Hour}, {"21:30", 21.5 * Hour},   {"09:00 am", 9 * Hour},  {"12:00am", 0},
        {"12:00 pm", 12 * Hour},  {"9:30:36 PM", (21.5 + 0.01) * Hour}, {"00:30", 0.5 * Hour},
        {"10:00AM", 10 * Hour},   {" 7:05 Pm ", (19 + 5.0 / 60) * Hour}, {"10 pm", 22 * Hour},
    };
    for (const auto& [text, days] : readable) {
        const auto time = ReadPayTime(QString::fromLatin1(text), english);
        ASSERT_TRUE(time.has_value()) << text;
        EXPECT_NEAR(*time, days, 1e-12) << text;
    }
    // A bare "9" is refused although "10 pm" is read: an hour alone needs its designator. An hour
    // that contradicts its designator, such as 13 pm or 0 am, is refused rather than corrected.
    for (const char* text : {"abc", "25:00", "13:00 pm", "0:00 am", "9:60", "9", "", "9:30 xm", "9:30:61"})
        EXPECT_FALSE(ReadPayTime(QString::fromLatin1(text), english).has_value()) << text;
}

TEST(PayTexts, TheLocalesOwnDesignatorsAreRead)
{
    SystemLocale korean = DayFirstLocale();
    korean.names = QLocale(QLocale::Korean);
    const auto time = ReadPayTime(QStringLiteral("9:00 ") + korean.names.pmText(), korean);
    ASSERT_TRUE(time.has_value());
    EXPECT_NEAR(*time, 21 * Hour, 1e-12);
    EXPECT_TRUE(ReadPayTime(QStringLiteral("12:00am"), korean).has_value()) << "the program's own form";
}

TEST(PayTexts, TimeForms)
{
    // Whole days are dropped, so 1.375 shows as 0.375 does. A value a hair under ten o'clock must
    // round to the minute; cutting it off would show 09:59.
    const std::pair<double, const char*> startEnd[] = {
        {0, "12:00 am"}, {0.375, "09:00 am"}, {0.5, "12:00 pm"}, {21.5 * Hour, "09:30 pm"},
        {1.375, "09:00 am"}, {10 * Hour - 1e-9, "10:00 am"},
    };
    for (const auto& [days, text] : startEnd)
        EXPECT_EQ(StartEndText(days), QString::fromLatin1(text)) << days;
    // A negative span loses its sign and is not wrapped round midnight: -2 hours gives 02:00, not
    // 22:00. The 1e-12 stands for the error that subtracting times leaves behind.
    const std::pair<double, const char*> worked[] = {
        {0, "00:00"},  {8 * Hour, "08:00"}, {-2 * Hour, "02:00"}, {1 + 8 * Hour, "08:00"},
        {(17.5 - 9 - 0.5) * Hour - 1e-12, "08:00"}, {22 * Hour, "22:00"},
    };
    for (const auto& [days, text] : worked)
        EXPECT_EQ(TimeWorkedText(days), QString::fromLatin1(text)) << days;
}

TEST(PayTexts, AmountTexts)
{
    const NumberChars english;
    const NumberChars comma{QLatin1Char(','), QLatin1Char('.')};
    EXPECT_EQ(PayAmountText(Currency::fromInt(1000), english), "1,000.00");
    EXPECT_EQ(PayAmountText(Currency::fromInt(-12), english), "(12.00)");
    EXPECT_EQ(PayAmountText(Currency(), english), "0.00");
    EXPECT_EQ(PayAmountText(std::nullopt, english), "Overflow");
    // Raw values count ten-thousandths, so 12345000 is 1234.5.
    EXPECT_EQ(PayAmountText(Currency::fromRaw(12345000), comma), "1.234,50");
    EXPECT_EQ(PayPlainText(Currency::fromRaw(125000), english), "12.5");
    EXPECT_EQ(PayPlainText(Currency::fromRaw(125000), comma), "12,5");
    EXPECT_EQ(PayPlainText(Currency(), english), "0");
    EXPECT_EQ(PayPlainText(Currency::fromInt(-3), english), "-3");
}

TEST(PayTexts, RatesPercentagesAndDeductionsRead)
{
    const SystemLocale english = MonthFirstLocale();
    EXPECT_EQ(ReadPayCurrency(QStringLiteral("1,000"), english), Currency::fromInt(1000));
    // The fifth decimal is rounded, not cut: 123456.7 ten-thousandths become 123457.
    EXPECT_EQ(ReadPayCurrency(QStringLiteral("12.34567"), english), Currency::fromRaw(123457));
    for (const char* text : {"", "-", "abc", "12abc", "1e30"})
        EXPECT_FALSE(ReadPayCurrency(QString::fromLatin1(text), english).has_value()) << text;

    const NumberChars dot;
    const NumberChars comma{QLatin1Char(','), QLatin1Char('.')};
    EXPECT_EQ(ReadPayNumber(QStringLiteral("12,5"), comma), Currency::fromRaw(125000));
    EXPECT_EQ(ReadPayNumber(QStringLiteral("-1.234,5"), comma), Currency::fromRaw(-12345000));
    EXPECT_EQ(ReadPayNumber(QString(), dot), Currency());
    // Text that is no amount counts as 0: never its leading number (2 for
    // "2,5" where "," groups), nor a figure a skipped mark made (125 for "12.5").
    for (const char* text : {"12abc", "2,5", "-"})
        EXPECT_EQ(ReadPayNumber(QString::fromLatin1(text), dot), Currency()) << text;
    EXPECT_EQ(ReadPayNumber(QStringLiteral("12.5"), comma), Currency());
    // A well-formed number that is too large stays distinct from text that is no amount: the first
    // gives no value, the second gives 0.
    EXPECT_FALSE(ReadPayNumber(QStringLiteral("99999999999999999999"), dot).has_value());
}

// A rate, percentage or deduction under each locale: its own form is read,
// the other mark is not an amount (a rate of "12.5" or "12,5" was 125).
TEST(PayTexts, RatesReadByTheLocalesOneRule)
{
    const struct {
        const char* locale;
        const char* text; // UTF-8
        double rate;      // -1: not an amount
    } cases[] = {
        {"de_DE", "12,5", 12.5},        {"de_DE", "12.5", -1},         {"de_DE", "1.234,5", 1234.5},
        {"fr_FR", "1 234,5", 1234.5}, {"fr_FR", "12.5", -1},
        {"de_CH", "1'234.5", 1234.5},   {"de_CH", "12,5", -1},
        {"en_US", "12.5", 12.5},        {"en_US", "12,5", -1},         {"en_IN", "1,23,456.5", 123456.5},
        {"ja_JP", "12,5", -1},          {"C", "12.5", 12.5},
    };
    for (const auto& c : cases) {
        const SystemLocale locale = NamedLocale(c.locale);
        const QString text = QString::fromUtf8(c.text);
        const std::optional<Currency> rate = ReadPayCurrency(text, locale);
        // The two readers refuse differently, so a refused text is checked against both: no value
        // from one, 0 from the other.
        if (c.rate < 0) {
            EXPECT_FALSE(rate.has_value()) << c.locale << " " << c.text;
            EXPECT_EQ(ReadPayNumber(text, LocaleNumberChars(locale)), Currency()) << c.locale << " " << c.text;
            continue;
        }
        EXPECT_EQ(rate, Currency::fromDouble(c.rate)) << c.locale << " " << c.text;
        EXPECT_EQ(ReadPayNumber(text, LocaleNumberChars(locale)), Currency::fromDouble(c.rate)) << c.locale << " " << c.text;
    }
}

TEST(PayTexts, CentsRoundHalfToEven)
{
    // A cent is 100 raw units. 1250 is 12.5 cents and goes to the even 12, 1350 is 13.5 and goes
    // to 14; 1251 is past the half and rounds up to 13.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {1250, 1200}, {1350, 1400}, {-1250, -1200}, {1251, 1300}, {1249, 1200}, {0, 0}, {-1351, -1400}};
    for (const auto& [raw, rounded] : cases)
        EXPECT_EQ(RoundToCents(Currency::fromRaw(raw)), Currency::fromRaw(rounded)) << raw;
}

} // namespace
