#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

SystemLocale numberSystem(QChar decimal, QChar group)
{
    SystemLocale locale;
    locale.decimalChar = decimal;
    locale.groupChar = group;
    return locale;
}

const SystemLocale PointSystem = numberSystem(QLatin1Char('.'), QLatin1Char(','));
const SystemLocale CommaSystem = numberSystem(QLatin1Char(','), QLatin1Char('.'));
const SystemLocale SpaceSystem = numberSystem(QLatin1Char(','), QChar(0x00A0));

} // namespace

TEST(SystemLocaleNumbers, ReadsNumbersWrittenByTheSystemsRules)
{
    const struct {
        const SystemLocale& locale;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {PointSystem, "1,234.56", 1234.56},
        {PointSystem, " -12.5 ", -12.5},
        {PointSystem, "+3", 3},
        {PointSystem, ".5", 0.5},
        {PointSystem, "abc", std::nullopt},
        {PointSystem, "", std::nullopt},
        {PointSystem, "-", std::nullopt},
        {PointSystem, "1.2.3", std::nullopt},
        {PointSystem, "1e5", std::nullopt},
        {PointSystem, "1.234,5", std::nullopt}, // grouping after the decimal point
        {PointSystem, "5-", std::nullopt},
        {CommaSystem, "1.234,56", 1234.56},
        {CommaSystem, "12,5", 12.5},
        {CommaSystem, "12.5", std::nullopt}, // "." groups digits here, but not these: was 125
        {PointSystem, ",5", std::nullopt},
        {SpaceSystem, "1\u00A0234,5", 1234.5},
        {SpaceSystem, "1 234,5", 1234.5},      // a plain space typed for the no-break one
        {SpaceSystem, "1\u202F234,5", 1234.5}, // the narrow no-break space some systems group with
        {CommaSystem, "1 234,5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.locale.parseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Under every locale a grouping character stands only between groups of
// digits of the whole part, as in every amount box: a number written with
// the other mark is not a number, never a figure a hundred times off.
TEST(SystemLocaleNumbers, GroupingOnlyBetweenGroupsOfDigitsUnderEveryLocale)
{
    const struct {
        const char* locale;
        const char* text; // UTF-8
        std::optional<double> value;
    } cases[] = {
        {"de_DE", "1.234,56", 1234.56},        {"de_DE", "1.234.567,5", 1234567.5},
        {"de_DE", "1234.56", std::nullopt},    {"de_DE", "12.5", std::nullopt}, // were 123456 and 125
        {"de_DE", "1.23,5", std::nullopt},     {"de_DE", "1.234.", std::nullopt},
        {"fr_FR", "1\u202F234,56", 1234.56},   {"fr_FR", "1 234 567,5", 1234567.5},
        {"fr_FR", "12 34,5", std::nullopt},
        {"de_CH", "1\u2019234.56", 1234.56},   {"de_CH", "1'234.56", 1234.56}, // the typed apostrophe
        {"de_CH", "1'23.5", std::nullopt},
        {"en_US", "1,234.56", 1234.56},        {"en_US", "1234,56", std::nullopt}, // was 123456
        {"en_US", "1,2,3", std::nullopt},
        {"en_IN", "12,34,567.89", 1234567.89}, {"en_IN", "123,45,678", std::nullopt},
        {"ja_JP", "1,234.56", 1234.56},        {"ja_JP", "1234,56", std::nullopt},
        {"C", "1,234.5", 1234.5},              {"C", "12,34.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamedLocale(c.locale).parseNumber(QString::fromUtf8(c.text)), c.value) << c.locale << " " << c.text;
}

// A grouped whole part never begins with a zero: "0.001" where "." groups
// was 1, "0,250" where "," groups 250.
TEST(SystemLocaleNumbers, AGroupedNumberNeverBeginsWithAZero)
{
    const struct {
        const char* locale;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"de_DE", "0.001", std::nullopt}, {"de_DE", "00.500", std::nullopt}, {"de_DE", "-0.250", std::nullopt},
        {"de_DE", "0,001", 0.001},        {"de_DE", "0500", 500},            {"de_DE", "1.000", 1000},
        {"en_US", "0,001", std::nullopt}, {"en_GB", "0,250", std::nullopt},  {"en_IN", "0,00,001", std::nullopt},
        {"ja_JP", "0,001", std::nullopt}, {"C", "0,250", std::nullopt},      {"en_US", "0.250", 0.25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamedLocale(c.locale).parseNumber(QString::fromLatin1(c.text)), c.value) << c.locale << " " << c.text;
}

TEST(SystemLocaleNumbers, SettingsOfAQtLocale)
{
    const SystemLocale german = SystemLocale::fromQLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.decimalChar, QLatin1Char(','));
    EXPECT_EQ(german.groupChar, QLatin1Char('.'));
    EXPECT_EQ(german.currencySymbol, QStringLiteral("\u20AC"));
    EXPECT_EQ(german.dateOrder(), DateOrder::DayFirst);
    EXPECT_EQ(german.uiLanguage, 1031);

    const struct {
        QLocale locale;
        int id;
    } languages[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 1033},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), 1028},
        {QLocale(QLocale::Chinese, QLocale::China), 2052},
        {QLocale(QLocale::NorwegianNynorsk, QLocale::Norway), 2068},
        {QLocale(QLocale::Spanish, QLocale::Spain), 3082},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), 0}, // no table of its own
    };
    for (const auto& l : languages)
        EXPECT_EQ(windowsLanguageId(l.locale), l.id) << l.locale.name().toStdString();
}
