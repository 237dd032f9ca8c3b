#include "core/EntryFieldNumbers.h"

#include "support/TestSupport.h"

#include <QStringList>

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

// A folio box reads as an amount box does: "-", "." and the system's
// decimal character are the decimal point; the other locale's mark is no
// folio ("110,1" under a "." system was 1101 once its "," was dropped).
TEST(FolioText, ABoxHoldsAFolioOrNothing)
{
    constexpr std::int64_t No = -1; // not a folio
    const struct {
        const char* text;
        QChar decimal;
        std::int64_t raw;
    } cases[] = {
        {"110-1", Point, 1101000}, {"110.1", Point, 1101000}, {"110.1", Comma, 1101000},
        {"110,1", Comma, 1101000}, {"110,1", Point, No},      {" 450 ", Point, 4500000},
        {"", Point, 0},            {"  ", Comma, 0},          {"-5", Point, 5000},
        {"110-1-2", Point, No},    {"1.2.3", Comma, No},      {"12a", Point, No},
        {"-", Point, No},          {".", Comma, No},          {"1,234", Point, No},
        {"1/2", Point, No},        {"99999999999999999", Point, No},
    };
    for (const auto& c : cases) {
        const std::optional<Currency> folio = ReadFolioBox(QString::fromLatin1(c.text), c.decimal);
        EXPECT_EQ(folio.has_value(), c.raw != No) << c.text << " " << c.decimal.toLatin1();
        EXPECT_EQ(folio.value_or(Raw(0)), Raw(c.raw == No ? 0 : c.raw)) << c.text << " " << c.decimal.toLatin1();
    }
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
        {"0.00005", Point, Comma, K::Unreadable, 0},    // a fifth decimal the book cannot hold
        {"0.00015", Point, Comma, K::Unreadable, 0},    // was rounded to 0.0002
        {"1,00005", Comma, QLatin1Char('.'), K::Unreadable, 0}, // was stored as 1
        {"1.23450", Point, Comma, K::Amount, 12345},    // a fifth decimal 0 changes nothing
        {"2.0000000", Point, Comma, K::Amount, 20000},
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

// A grouped whole part never begins with a zero: "0.001" where "." groups
// was read as 1, "00.500" as 500, "0,250" where "," groups as 250.
TEST(AmountText, AGroupedNumberNeverBeginsWithAZero)
{
    constexpr std::int64_t No = -1; // not an amount
    const struct {
        const char* locale;
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"de_DE", "0.001", No},    {"de_DE", "0.500", No},    {"de_DE", "0.250", No},
        {"de_DE", "00.500", No},   {"de_DE", "01.500", No},   {"de_DE", "0.001,5", No},
        {"de_DE", "0,001", 10},    {"de_DE", "0500", 5000000}, {"de_DE", "1.000", 10000000},
        {"en_US", "0,001", No},    {"en_US", "0,250", No},    {"en_US", "0.250", 2500},
        {"en_GB", "0,001", No},    {"en_GB", "0,250", No},    {"en_IN", "0,001", No},
        {"en_IN", "0,00,001", No}, {"ja_JP", "0,001", No},    {"ja_JP", "0,250", No},
        {"C", "0,001", No},        {"C", "0,250", No},        {"C", "000", 0},
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        const AmountReading read = ReadAmountText(QString::fromLatin1(c.text), chars.decimal, chars.group);
        EXPECT_EQ(read.kind, c.raw == No ? AmountReading::Unreadable : AmountReading::Amount) << c.locale << " " << c.text;
        EXPECT_EQ(read.value, Raw(c.raw == No ? 0 : c.raw)) << c.locale << " " << c.text;
    }
}

namespace {

// A written number's digits before and after its decimal character, the
// grouping characters left out.
struct WrittenDigits {
    QString whole, fraction;
    bool grouped = false;
};

WrittenDigits DigitsOf(const QString& text, NumberChars chars)
{
    WrittenDigits digits;
    bool afterPoint = false;
    for (QChar c : text.trimmed()) { // blanks around are no grouping
        if (c == chars.decimal)
            afterPoint = true;
        else if (c.isDigit())
            (afterPoint ? digits.fraction : digits.whole) += c;
        else
            digits.grouped = true;
    }
    return digits;
}

QString SignificantDigits(const QString& digits)
{
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

// Every text of up to `length` characters made of "0", "1" and the
// locale's two marks.
QStringList TextsOf(NumberChars chars, int length)
{
    const QString alphabet = QStringLiteral("01") + chars.decimal + chars.group;
    QStringList texts{QString()};
    QStringList all;
    for (int n = 1; n <= length; ++n) {
        QStringList longer;
        for (const QString& text : texts)
            for (QChar c : alphabet)
                longer << text + c;
        all << longer;
        texts = longer;
    }
    return all;
}

} // namespace

// The one rule checked against the locale's own writing: any text accepted
// as an amount reads to a value that the same locale writes back with the
// same digits (a grouped whole part digit for digit, an ungrouped one but
// for leading zeros), never a figure a thousand times off.
TEST(AmountText, WhatALocaleAcceptsItWritesBackWithTheSameDigits)
{
    for (const char* name : {"de_DE", "de_CH", "fr_FR", "en_US", "en_GB", "en_IN", "ja_JP", "C"}) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(name));
        int accepted = 0;
        for (const QString& text : TextsOf(chars, 8)) {
            const std::optional<LeadingDecimal> read = ReadAmountDigits(text, chars);
            if (!read)
                continue;
            ++accepted;
            const WrittenDigits typed = DigitsOf(text, chars);
            AmountStyle style;
            style.places = int(typed.fraction.size());
            style.rounding = AmountRounding::HalfToEven;
            const WrittenDigits written = DigitsOf(FormatDecimal(*read, style, chars), chars);
            EXPECT_EQ(written.fraction, typed.fraction) << name << " " << text.toStdString();
            const QString whole = typed.grouped ? typed.whole : SignificantDigits(typed.whole);
            const QString wholeWritten = typed.grouped ? written.whole : SignificantDigits(written.whole);
            EXPECT_EQ(wholeWritten, whole) << name << " " << text.toStdString();
        }
        EXPECT_GT(accepted, 1000) << name;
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
