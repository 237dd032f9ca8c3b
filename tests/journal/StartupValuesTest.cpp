/*
 * Checks the small functions that work out the main window's starting values: separators and
 * currency label from a locale, window width to and from its stored text, the path on the command
 * line, and the captions. Each test passes its inputs in directly and compares the results, mostly
 * from a table of cases, so no window is opened.
 */
#include "journal/StartupValues.h"

#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(StartupValues, SeparatorsAndCurrencyLabelComeFromTheLocale)
{
    struct Case {
        QChar group;
        QChar decimal;
        QString symbol;
        QString label;
    };
    const Case cases[] = {
        {QLatin1Char(','), QLatin1Char('.'), QStringLiteral("$"), QStringLiteral("$ :")},
        {QLatin1Char('.'), QLatin1Char(','), QStringLiteral("€"), QStringLiteral("€ :")},
        {QChar(0xA0), QLatin1Char(','), QStringLiteral("kr"), QStringLiteral("kr :")}, // the whole symbol
        {QLatin1Char('\''), QLatin1Char('.'), QStringLiteral("CHF"), QStringLiteral("CHF :")},
        {QLatin1Char(','), QLatin1Char('.'), QString(), QString()}, // no symbol: no label
    };
    for (const Case& c : cases) {
        // The locale is filled in field by field, so the result does not depend on the machine's
        // regional settings.
        SystemLocale locale;
        locale.groupChar = c.group;
        locale.decimalChar = c.decimal;
        locale.currencySymbol = c.symbol;
        const LocaleSeparators separators = SeparatorsFromLocale(locale);
        EXPECT_EQ(separators.thousand, c.group);
        EXPECT_EQ(separators.decimal, c.decimal);
        EXPECT_EQ(CurrencyLabel(locale), c.label);
    }
}

// A stored width counts 15 units to the pixel: 11130 / 15 = 742, and 30000 / 15 = 2000 is wider
// than the 1280 given as the screen. Text that is not wholly a positive, finite number gives no
// width, and WindowSizeSetting multiplies back, 742 * 15 = 11130.
TEST(StartupValues, StoredWidthIsTakenAsStoredWhenItIsANumberThatFitsTheScreen)
{
    struct Case {
        const char* stored;
        std::optional<int> pixels;
    };
    const Case cases[] = {
        {"11130", 742},  {"15000.5", 1000}, {" 9000 ", 600}, // as stored, no scaling
        {"", std::nullopt}, {"wide", std::nullopt}, {"12abc", std::nullopt},
        {"0", std::nullopt}, {"-3000", std::nullopt}, {"30000", std::nullopt}, // 2000 pixels: off the screen
        {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredWindowWidth(QString::fromLatin1(c.stored), 1280), c.pixels) << c.stored;
    EXPECT_EQ(WindowSizeSetting(742), "11130");
}

// The program name is dropped, the remaining arguments are joined with one blank and quotes are
// removed wherever they stand, so an unquoted path with blanks comes out whole.
TEST(StartupValues, CommandLineIsOnePathWithoutQuotes)
{
    EXPECT_EQ(CommandLinePath({QStringLiteral("norvale")}), "");
    EXPECT_EQ(CommandLinePath({QStringLiteral("norvale"), QStringLiteral("\"/home/a b/books.acc\"")}),
              "/home/a b/books.acc");
    EXPECT_EQ(CommandLinePath({QStringLiteral("norvale"), QStringLiteral("one.acc"), QStringLiteral("two\".acc")}),
              "one.acc two.acc");
}

TEST(StartupValues, Captions)
{
    EXPECT_EQ(BaseCaption(), "Norvale V7.5 : ");
    EXPECT_EQ(FileCaption(QStringLiteral("/b/books.acc")), "Norvale V7.5 : /b/books.acc    ");
    EXPECT_EQ(FileCaption(QString()), "Norvale V7.5 : " "    ");
}
