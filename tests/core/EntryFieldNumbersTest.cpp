#include "core/EntryFieldNumbers.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

Currency Raw(std::int64_t tenThousandths)
{
    return Currency::fromRaw(tenThousandths);
}

const QChar Point = QLatin1Char('.');
const QChar Comma = QLatin1Char(',');

} // namespace

TEST(FolioText, DashPointAndTheSystemDecimalAreAllTheDecimalPoint)
{
    struct Case {
        const char* text;
        QChar decimal;
        std::int64_t raw;
    };
    const Case cases[] = {
        {"110-1", Point, 1101000},  {"110-1", Comma, 1101000}, // the dash reads the same on both systems
        {"110.1", Point, 1101000},  {"110.1", Comma, 1101000}, // "." is always a decimal point
        {"110,1", Comma, 1101000},  {"110,1", Point, 1100000}, // "," only where it is the system's
        {"", Point, 0},             {"abc", Point, 0},         // nothing readable is folio 0
        {"110-1-2", Point, 1101000}, {"0.00005", Point, 0},    // the leading number; halves to even
        {"1.00015", Point, 10002},  {"999", Point, 9990000},
        {"-5", Point, 5000},                                   // a leading dash is a decimal point too
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadFolioText(QString::fromLatin1(c.text), c.decimal), Raw(c.raw)) << c.text << " " << c.decimal.toLatin1();
}

TEST(AmountText, ReadByTheSystemRulesRefusingNegativesAndUnreadableText)
{
    using K = AmountReading;
    struct Case {
        const char* text;
        QChar decimal;
        QChar group;
        K::Kind kind;
        std::int64_t raw;
    };
    const Case cases[] = {
        {"", Point, Comma, K::Amount, 0},              // a cleared box is 0
        {"  ", Point, Comma, K::Amount, 0},
        {"12.5", Point, Comma, K::Amount, 125000},
        {"1,234.50", Point, Comma, K::Amount, 12345000}, // grouping skipped
        {"12,5", Comma, QLatin1Char('.'), K::Amount, 125000},
        {"1.234,5", Comma, QLatin1Char('.'), K::Amount, 12345000},
        {"1 234,5", Comma, QChar(0x00A0), K::Amount, 12345000}, // any blank where the grouping is a blank
        {" 7 ", Point, Comma, K::Amount, 70000},
        {"0.00005", Point, Comma, K::Amount, 0},        // halves to even
        {"0.00015", Point, Comma, K::Amount, 2},
        {"99999999999999", Point, Comma, K::Amount, 999999999999990000},
        {"+3", Point, Comma, K::Amount, 30000},
        {"-5", Point, Comma, K::Negative, 0},           // a pasted minus is refused
        {"-0", Point, Comma, K::Amount, 0},
        {".", Point, Comma, K::Unreadable, 0},          // a lone separator while typing
        {",", Point, Comma, K::Unreadable, 0},
        {"1.2.3", Point, Comma, K::Unreadable, 0},
        {"12a", Point, Comma, K::Unreadable, 0},
        {"1.5,0", Point, Comma, K::Unreadable, 0},      // no grouping after the decimals
        {"9999999999999999", Point, Comma, K::Unreadable, 0}, // beyond the currency range
    };
    for (const Case& c : cases) {
        const AmountReading read = ReadAmountText(QString::fromLatin1(c.text), c.decimal, c.group);
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.value, Raw(c.raw)) << c.text;
    }
}

// One reading of amounts under every system locale: the locale's decimal
// character, and a grouping character only between groups of digits of
// the whole part (groups of three, or the lakh grouping). An amount written
// with the other mark is not an amount, never a figure a hundred times off.
TEST(AmountText, OneReadingUnderEveryLocale)
{
    using K = AmountReading;
    constexpr std::int64_t No = -1; // not an amount
    const struct {
        const char* locale;
        const char* text; // UTF-8
        std::int64_t raw;
    } cases[] = {
        {"de_DE", "1.234,56", 12345600},       {"de_DE", "1234,56", 12345600},
        {"de_DE", "1.234.567,89", 12345678900}, {"de_DE", "1.234", 12340000},
        {"de_DE", ",5", 5000},                  {"de_DE", "7,", 70000},
        {"de_DE", "1234.56", No},               {"de_DE", "12.5", No}, // were 123456 and 125
        {"de_DE", "1.23,5", No},                {"de_DE", "1..234", No},
        {"de_DE", ".234", No},                  {"de_DE", "1.234.", No},
        {"de_DE", "1.234,5.6", No},             {"de_DE", "1,234.56", No},
        {"fr_FR", "1\u202F234,56", 12345600},   {"fr_FR", "1\u00A0234,56", 12345600},
        {"fr_FR", "1 234 567,89", 12345678900}, {"fr_FR", "1234,56", 12345600},
        {"fr_FR", "1234.56", No},               {"fr_FR", "12 34,5", No},
        {"fr_FR", "1,234.56", No},
        {"de_CH", "1\u2019234.56", 12345600},   {"de_CH", "1'234.56", 12345600}, // the typed apostrophe
        {"de_CH", "1234.56", 12345600},         {"de_CH", "1.234,56", No}, // was 1.2346
        {"de_CH", "1234,56", No},               {"de_CH", "1'23.5", No},
        {"en_US", "1,234.56", 12345600},        {"en_US", "1,234,567.89", 12345678900},
        {"en_US", "1234.56", 12345600},         {"en_US", "1234,56", No}, // was 123456
        {"en_US", "1.234,56", No},              {"en_US", "12,5", No},
        {"en_US", "1 234.56", No},
        {"en_IN", "12,34,567.89", 12345678900}, {"en_IN", "1,234,567.89", 12345678900},
        {"en_IN", "1,23,45,678", 123456780000}, {"en_IN", "1234,56", No},
        {"en_IN", "123,45,678", No},            {"en_IN", "12,345,67", No},
        {"ja_JP", "1,234.56", 12345600},        {"ja_JP", "1234,56", No},
        {"C", "1234.56", 12345600},             {"C", "1,234.56", 12345600},
        {"C", "1234,56", No},                   {"C", "1e3", No},
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        const QString text = QString::fromUtf8(c.text);
        const AmountReading read = ReadAmountText(text, chars.decimal, chars.group);
        EXPECT_EQ(read.kind, c.raw == No ? K::Unreadable : K::Amount) << c.locale << " " << c.text;
        EXPECT_EQ(read.value, Raw(c.raw == No ? 0 : c.raw)) << c.locale << " " << c.text;
        EXPECT_EQ(ReadAmountDigits(text, chars).has_value(), c.raw != No) << c.locale << " " << c.text;
    }
}

// The characters the table above reads by, as Qt gives them here.
TEST(AmountText, TheLocalesMarksAsQtGivesThem)
{
    const struct {
        const char* locale;
        char16_t decimal, group;
    } cases[] = {
        {"de_DE", u',', u'.'}, {"fr_FR", u',', 0x202F}, {"de_CH", u'.', 0x2019}, {"en_US", u'.', u','},
        {"en_IN", u'.', u','}, {"ja_JP", u'.', u','},    {"C", u'.', u','},
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        EXPECT_EQ(chars.decimal, QChar(c.decimal)) << c.locale;
        EXPECT_EQ(chars.group, QChar(c.group)) << c.locale;
    }
}

TEST(AmountText, SignsForTheCallersThatTakeThem)
{
    const NumberChars english;
    const std::optional<LeadingDecimal> negative = ReadAmountDigits(QStringLiteral(" -1,234.50 "), english);
    ASSERT_TRUE(negative.has_value());
    EXPECT_TRUE(negative->negative);
    EXPECT_EQ(negative->wholeDigits, "1234");
    EXPECT_EQ(negative->fractionDigits, "5");
    EXPECT_FALSE(ReadAmountDigits(QStringLiteral("-"), english).has_value());
    EXPECT_FALSE(ReadAmountDigits(QStringLiteral("5-"), english).has_value());
    EXPECT_FALSE(ReadAmountDigits(QString(), english).has_value());
    EXPECT_EQ(ReadAmountText(QStringLiteral("-1,234"), QLatin1Char('.'), QLatin1Char(',')).kind, AmountReading::Negative);
}
