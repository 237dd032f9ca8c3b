/*
 * Checks how SystemLocale takes the order and separator of dates from a pattern, and how it reads
 * and writes dates by them. Most tests work on a SystemLocale of their own or on a plain function;
 * the last one goes through the installed locale, which is shared state. Refused text is expected
 * as an empty optional, never as an invalid date.
 */
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(SystemLocaleDates, OrderAndSeparatorOfTheShortDatePattern)
{
    // The field that comes first decides the order, and the separator is what follows that field:
    // "MMM d, yyyy" gives a blank, not the comma. Quotes around literal text in a pattern do not
    // count, so "dd'.'MM'.'yyyy" gives a full stop.
    const struct {
        const char* pattern;
        DateOrder order;
        QChar separator;
    } cases[] = {
        {"dd/MM/yyyy", DateOrder::DayFirst, QLatin1Char('/')},
        {"M/d/yyyy", DateOrder::MonthFirst, QLatin1Char('/')},
        {"yyyy-MM-dd", DateOrder::YearFirst, QLatin1Char('-')},
        {"dd.MM.yy", DateOrder::DayFirst, QLatin1Char('.')},
        {"d MMM yyyy", DateOrder::DayFirst, QLatin1Char(' ')},
        {"MMM d, yyyy", DateOrder::MonthFirst, QLatin1Char(' ')},
        {"yyyy/M/d", DateOrder::YearFirst, QLatin1Char('/')},
        {"dd'.'MM'.'yyyy", DateOrder::DayFirst, QLatin1Char('.')},
        {"yy-M-d", DateOrder::YearFirst, QLatin1Char('-')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        SystemLocale locale;
        locale.shortDatePattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(locale.dateOrder(), c.order);
        EXPECT_EQ(locale.dateSeparator(), c.separator);
    }
}

struct DateCase {
    const char* text;
    DateOrder order;
    QDate expected; // invalid: not a date
};

class SystemLocaleParseDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(SystemLocaleParseDate, ReadsOrRefuses)
{
    const DateCase& c = GetParam();
    const std::optional<QDate> date = SystemLocale().parseDate(QString::fromUtf8(c.text), c.order);
    // The message of the second check may dereference the optional because it is evaluated only on
    // failure, when the optional does hold a date.
    if (c.expected.isValid())
        EXPECT_EQ(date, c.expected);
    else
        EXPECT_EQ(date, std::nullopt) << date->toString(Qt::ISODate).toStdString();
}

constexpr auto Day = DateOrder::DayFirst;
constexpr auto Month = DateOrder::MonthFirst;
constexpr auto Year = DateOrder::YearFirst;

// The order settles bare numbers only: "5/1/2020" is 5 January with the day first and 1 May with
// the month first, while a month's name is recognised where it stands, as in "5-JANUARY-2020" read
// month first. Numbers out of range are refused rather than carried over into the next month, and
// so are three-digit years, three-digit days and any count of parts other than three.
INSTANTIATE_TEST_SUITE_P(Table, SystemLocaleParseDate, ::testing::Values(
    DateCase{"5/1/2020", Day, QDate(2020, 1, 5)},
    DateCase{"5/1/2020", Month, QDate(2020, 5, 1)},
    DateCase{"2020-01-05", Year, QDate(2020, 1, 5)},
    DateCase{"05.01.2020", Day, QDate(2020, 1, 5)},
    DateCase{" 5. 1. 2020 ", Day, QDate(2020, 1, 5)},
    DateCase{"29/02/2020", Day, QDate(2020, 2, 29)},
    DateCase{"1/1/99", Day, QDate(1999, 1, 1)},
    DateCase{"5 Jan 2020", Day, QDate(2020, 1, 5)},
    DateCase{"Jan 5, 2020", Month, QDate(2020, 1, 5)},
    DateCase{"2020 january 5", Year, QDate(2020, 1, 5)},
    DateCase{"5-JANUARY-2020", Month, QDate(2020, 1, 5)},
    // not dates
    DateCase{"31/02/2020", Day, QDate()},
    DateCase{"29/02/2021", Day, QDate()},
    DateCase{"02/31/2020", Month, QDate()},
    DateCase{"13/13/2020", Day, QDate()},
    DateCase{"0/1/2020", Day, QDate()},
    DateCase{"2020-13-01", Year, QDate()},
    DateCase{"5/1", Day, QDate()},
    DateCase{"5/1/2020/7", Day, QDate()},
    DateCase{"", Day, QDate()},
    DateCase{"/5/1/2020", Day, QDate()},
    DateCase{"5/1/020", Day, QDate()},
    DateCase{"5/1/0099", Day, QDate()},
    DateCase{"5/001/2020", Day, QDate()},
    DateCase{"5 Foo 2020", Day, QDate()},
    DateCase{"5 Jan Feb", Day, QDate()},
    DateCase{"5 / / 1 / 2020", Day, QDate()}));

TEST(SystemLocaleDates, MonthNamesOfTheLocaleAndOfEnglish)
{
    SystemLocale french;
    // Only the names are French here; the order is passed to parseDate by hand. Capitals and a
    // missing full stop must not matter, as "FÉVR" shows.
    french.names = QLocale(QLocale::French, QLocale::France);
    const struct {
        const char* text;
        QDate expected;
    } cases[] = {
        {"5 janvier 2020", QDate(2020, 1, 5)},
        {"5 janv. 2020", QDate(2020, 1, 5)}, // an abbreviation that ends in a full stop
        {"5 FÉVR 2020", QDate(2020, 2, 5)},
        {"5 Feb 2020", QDate(2020, 2, 5)}, // English is always understood
    };
    for (const auto& c : cases)
        EXPECT_EQ(french.parseDate(QString::fromUtf8(c.text), DateOrder::DayFirst), c.expected) << c.text;
}

// The window runs from 79 years before the current year to 20 years after it. In 2026 that is 1947
// to 2046, so 46 becomes 2046 and 47 becomes 1947; in 2080 it starts at 2001, so 0 becomes 2100.
TEST(SystemLocaleDates, TwoDigitYearsFallInTheWindowAroundTheCurrentYear)
{
    const struct {
        int twoDigits;
        int currentYear;
        int year;
    } cases[] = {
        {0, 2026, 2000},  {46, 2026, 2046}, {47, 2026, 1947}, {99, 2026, 1999},
        {20, 2000, 2020}, {21, 2000, 1921}, {0, 2000, 2000},  {99, 2079, 2099},
        {0, 2079, 2000},  {0, 2080, 2100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completeTwoDigitYear(c.twoDigits, c.currentYear), c.year)
            << c.twoDigits << " in " << c.currentYear;
}

TEST(SystemLocaleDates, ShortDatesOfTheInstalledLocale)
{
    ScopedLocale dayFirst(DayFirstLocale(QLatin1Char('.')));
    EXPECT_EQ(SystemLocale::current().formatShortDate(QDate(2020, 1, 5)), QStringLiteral("05.01.2020"));
    EXPECT_EQ(SystemLocale::current().parseShortDate(QStringLiteral("05.01.2020")), QDate(2020, 1, 5));
    // install() replaces the current locale, so the order matters: each parse below reads 5
    // January 2020 by the locale installed just before it.
    SystemLocale::install(YearFirstLocale());
    EXPECT_EQ(SystemLocale::current().parseShortDate(QStringLiteral("2020-01-05")), QDate(2020, 1, 5));
    SystemLocale::install(MonthFirstLocale());
    EXPECT_EQ(SystemLocale::current().parseShortDate(QStringLiteral("1/5/2020")), QDate(2020, 1, 5));
}
