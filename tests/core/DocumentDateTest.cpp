// The date writer of documents: four-digit years in every style whatever
// the program's window of two-digit years, the screen's writer untouched,
// and only characters the Windows code page holds.

#include "core/DateStyle.h"
#include "platform/CodePage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

DateValue DocumentDay(int year, int month, int day)
{
    return QDateToDate(QDate(year, month, day));
}

SystemLocale WithPattern(const char* name, const QString& pattern)
{
    SystemLocale locale = NamedLocale(name);
    locale.shortDatePattern = pattern;
    return locale;
}

} // namespace

TEST(FormatDocumentDate, WritesFourDigitYearsInEveryStyle)
{
    const SystemLocale german = NamedLocale("de_DE"); // dd.MM.yy
    const DateValue d = DocumentDay(2046, 12, 31);
    const QString expected[DateStyleCount] = {"31.12.2046", "31.12.2046", "31.12.2046", "31-12-2046", "31-12-2046",
                                              "12.31.2046", "12.31.2046", "12-31-2046", "12-31-2046"};
    for (int style = 0; style < DateStyleCount; ++style)
        EXPECT_EQ(FormatDocumentDate(d, style, german), expected[style]) << style;
    // The screen keeps two digits where the program reads them back.
    EXPECT_EQ(FormatEntryDate(d, 1, german).size(), 8);
    EXPECT_EQ(FormatDocumentDate(DocumentDay(99, 1, 1), 0, german), QString());
    EXPECT_EQ(FormatDocumentDate(d, DateStyleCount, german), QString());
}

TEST(FormatDocumentDate, WritesOnlyCharactersTheCodePageHolds)
{
    const DateValue d = DocumentDay(1946, 1, 15);
    const struct {
        SystemLocale locale;
        const char* text;
    } cases[] = {
        {NamedLocale("ar_EG"), "15/1/1946"},   // direction marks left out, ASCII digits
        {NamedLocale("fa_IR"), "1946/1/15"},   // Persian digits as ASCII
        {NamedLocale("ja_JP"), "1946/01/15"},
        {NamedLocale("ko_KR"), "1946. 1. 15."},
        {NamedLocale("bg_BG"), "15.01.1946"},  // the word for "year" the code page lacks left out
        {WithPattern("ja_JP", QStringLiteral("yyyy'\u5E74'M'\u6708'd'\u65E5'")), "1946/1/15"},
        {WithPattern("ru_RU", QStringLiteral("d MMMM yyyy")), "15 01 1946"}, // a month name it lacks as a number
        {WithPattern("de_DE", QStringLiteral("d. MMMM yyyy")), "15. Januar 1946"},
        {WithPattern("en_US", QStringLiteral("d\u2215M\u2215yy")), "15/1/1946"}, // a separator it lacks as "/"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.shortDatePattern.toStdString());
        EXPECT_EQ(FormatSystemShortDate(d, c.locale), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(FormatDocumentDate(d, 1, NamedLocale("ar_EG")), QStringLiteral("15/01/1946"));
}

TEST(FormatDocumentLongDate, WritesMonthNamesTheCodePageLacksAsNumbers)
{
    const DateValue d = DocumentDay(2046, 12, 5);
    const struct {
        const char* locale;
        LongDateForm form;
        const char* text;
    } cases[] = {
        {"en_US", LongDateForm::DayMonthYear, "05 December 2046"},
        {"de_DE", LongDateForm::MonthYear, "Dez. 2046"},
        {"ja_JP", LongDateForm::DayMonthYear, "2046/12/05"},
        {"ja_JP", LongDateForm::MonthYear, "2046/12"},
        {"ar_EG", LongDateForm::DayMonthYear, "5/12/2046"},
        {"ar_EG", LongDateForm::MonthYear, "12/2046"},
        {"ar_EG", LongDateForm::Year, "2046"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString text = FormatDocumentLongDate(d, c.form, NamedLocale(c.locale));
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_TRUE(CodePage::holdsAll(text));
    }
}
