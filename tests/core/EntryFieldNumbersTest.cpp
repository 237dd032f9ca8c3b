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

TEST(ClipboardNumber, PointOrTheSystemDecimalAndTheLeadingNumber)
{
    struct Case {
        const char* text;
        QChar decimal;
        std::int64_t raw;
    };
    const Case cases[] = {
        {"12.5", Point, 125000}, {"12,5", Comma, 125000}, {"12.5", Comma, 125000},
        {"12,5", Point, 120000}, {"", Point, 0},          {"x", Point, 0},
        {"1e3", Point, 10000},   {"-4", Point, -40000},   {"99999999999999999", Point, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadClipboardNumber(QString::fromLatin1(c.text), c.decimal), Raw(c.raw)) << c.text;
}
