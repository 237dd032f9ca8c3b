/*
 * Checks the text a day number gets in each long form. The first test turns calendar dates into
 * day numbers and formats them with the month names of a chosen language. The second covers dates
 * that have no text.
 */
#include "core/LongDates.h"
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(LongDates, EachFormInTheSystemLanguage)
{
    struct Case {
        QDate date;
        LongDateForm form;
        QLocale::Language language;
        QString text;
    };
    const Case cases[] = {
        {{2024, 3, 5}, LongDateForm::DayMonthYear, QLocale::English, "05 March 2024"},
        {{2024, 12, 31}, LongDateForm::DayMonthYear, QLocale::English, "31 December 2024"},
        {{2024, 3, 5}, LongDateForm::ShortDayMonthYear, QLocale::English, "5 March 2024"},
        {{2024, 3, 15}, LongDateForm::ShortDayMonthYear, QLocale::English, "15 March 2024"},
        {{2024, 3, 5}, LongDateForm::MonthYear, QLocale::English, "Mar 2024"},
        {{2024, 3, 5}, LongDateForm::Year, QLocale::English, "2024"},
        {{812, 1, 9}, LongDateForm::Year, QLocale::English, "0812"},
        {{2024, 3, 5}, LongDateForm::DayMonthYear, QLocale::German, QStringLiteral("05 M\u00E4rz 2024")},
        {{2024, 10, 1}, LongDateForm::MonthYear, QLocale::German, "Okt. 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SystemLocale locale;
        // The month names follow the language of the case, so the same form gives March in one row
        // and its German name in another.
        locale.names = QLocale(c.language);
        EXPECT_EQ(FormatLongDate(QDateToDate(c.date), c.form, locale), c.text);
    }
}

TEST(LongDates, DatesOutsideTheYearsOfTheCalendarAreBlank)
{
    const SystemLocale locale;
    // The last day of year 99 and the first of year 10000; year 812 above still gets a text,
    // padded to 0812.
    for (const QDate date : {QDate(99, 12, 31), QDate(10000, 1, 1)}) {
        for (const LongDateForm form : {LongDateForm::DayMonthYear, LongDateForm::Year})
            EXPECT_EQ(FormatLongDate(QDateToDate(date), form, locale), QString());
    }
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2 and day 100 falls 98 days later, on 9
    // April.
    EXPECT_EQ(FormatLongDate(100, LongDateForm::DayMonthYear, locale), QStringLiteral("09 April 1900"));
}
