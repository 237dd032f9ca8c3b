/*
 * Checks how dates are written and read in the numbered entry styles on systems with different
 * date orders and separators. FormatEntryDate output is compared with fixed texts and then fed to
 * ParseEntryDate, which must return the same day. The two share a window of years around today:
 * inside it two digits are enough, outside it the writer must use four. Since that window moves
 * with the clock, the tests that depend on it compute their years from the current date. The last
 * tests cover the versions that take a BookSession and the short date of the locales Qt knows.
 */
#include "core/DateStyle.h"
#include "core/BookSession.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct NamedSystem {
    // Shown in failure traces to tell the systems apart.
    const char* name;
    SystemLocale locale;
};

// Day-first, month-first and year-first systems, and a day-first one that
// separates with ".".
const std::vector<NamedSystem>& systems()
{
    // The order matters: the expected texts of the style table are matched to these entries by
    // index.
    static const std::vector<NamedSystem> all = {
        {"day-first", DayFirstLocale()},
        {"month-first", MonthFirstLocale()},
        {"year-first", YearFirstLocale()},
        {"day-first with .", DayFirstLocale(QLatin1Char('.'))},
    };
    return all;
}

DateValue dayOf(int year, int month, int day)
{
    return QDateToDate(QDate(year, month, day));
}

// Turns a date into text so that a failed comparison shows a readable day. Zero, the parser's
// answer for text that is not a date, stays "0" instead of becoming a calendar day.
QString isoOf(DateValue value)
{
    return value == 0 ? QStringLiteral("0") : DateToQDate(value).toString(Qt::ISODate);
}

} // namespace

TEST(FormatEntryDate, WritesEachStyleOnEachSystem)
{
    // 5 January 2026 on the systems in the order of systems().
    struct Case {
        int style;
        QString texts[4];
    };
    // Style 0 follows the system's own short date. Styles 1 to 4 put the day first and 5 to 8 the
    // month first, even on a year-first system. Styles 1, 2, 5 and 6 take the system's separator,
    // while 3, 4, 7 and 8 use "-" everywhere. From 1 to 8, odd styles write two-digit years and
    // even ones four. Numbers outside 0 to 8 give empty text.
    const Case cases[] = {
        {0, {"05/01/2026", "1/5/2026", "2026-01-05", "05.01.2026"}},
        {1, {"05/01/26", "05/01/26", "05-01-26", "05.01.26"}},
        {2, {"05/01/2026", "05/01/2026", "05-01-2026", "05.01.2026"}},
        {3, {"05-01-26", "05-01-26", "05-01-26", "05-01-26"}},
        {4, {"05-01-2026", "05-01-2026", "05-01-2026", "05-01-2026"}},
        {5, {"01/05/26", "01/05/26", "01-05-26", "01.05.26"}},
        {6, {"01/05/2026", "01/05/2026", "01-05-2026", "01.05.2026"}},
        {7, {"01-05-26", "01-05-26", "01-05-26", "01-05-26"}},
        {8, {"01-05-2026", "01-05-2026", "01-05-2026", "01-05-2026"}},
        {9, {"", "", "", ""}},
        {-1, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        for (std::size_t s = 0; s < systems().size(); ++s) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " on " << systems()[s].name);
            EXPECT_EQ(FormatEntryDate(dayOf(2026, 1, 5), c.style, systems()[s].locale), c.texts[s]);
        }
    }
    // Style 1 writes the system's separator: 30.01.00 on a "." system.
    EXPECT_EQ(FormatEntryDate(36555, 1, DayFirstLocale(QLatin1Char('.'))), "30.01.00");
}

TEST(FormatEntryDate, WritesNothingOutsideTheYears100To9999)
{
    // The last day before the range and the first day after it give empty text in each style,
    // while the first and last days inside it are written.
    for (int style = 0; style <= 8; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(FormatEntryDate(dayOf(99, 12, 31), style, DayFirstLocale()), QString());
        EXPECT_EQ(FormatEntryDate(dayOf(10000, 1, 1), style, DayFirstLocale()), QString());
        EXPECT_NE(FormatEntryDate(dayOf(100, 1, 1), style, DayFirstLocale()), QString());
        EXPECT_NE(FormatEntryDate(dayOf(9999, 12, 31), style, DayFirstLocale()), QString());
    }
}

TEST(ParseEntryDate, ReadsBackEveryDateWrittenInEveryStyleOnEverySystem)
{
    // The window is relative to today, so its edges are computed; fixed years would drift out of
    // it.
    const int thisYear = QDate::currentDate().year();
    // Two-digit years read into the window from 79 years back to 20 ahead.
    const std::vector<DateValue> withinWindow = {
        TodayDate(),
        dayOf(thisYear - 79, 1, 1),
        dayOf(thisYear + 20, 12, 31),
        dayOf(thisYear - 30, 2, 28),
        dayOf(thisYear + 1, 11, 30),
        dayOf(2000, 2, 29),
        dayOf(2026, 1, 5),
        dayOf(2026, 12, 13),
    };
    // Adds years that mostly lie outside the window. They come back unchanged only because the
    // writer switches to four digits for them, even in the two-digit styles.
    std::vector<DateValue> anyYear = withinWindow;
    for (DateValue d : {dayOf(100, 1, 1), dayOf(1899, 12, 31), dayOf(1900, 3, 1), dayOf(1752, 9, 14),
                        dayOf(2400, 2, 29), dayOf(9999, 12, 31)})
        anyYear.push_back(d);

    // A system whose short date has two-digit years too.
    std::vector<NamedSystem> all = systems();
    // Added to a local copy, so the shared list and the tables matched to it by index keep their
    // four entries.
    all.push_back({"day-first dd.MM.yy", NamedLocale("de_DE")});
    for (const NamedSystem& system : all) {
        for (int style = 0; style <= 8; ++style) {
            for (DateValue d : anyYear) {
                const QString text = FormatEntryDate(d, style, system.locale);
                SCOPED_TRACE(testing::Message() << system.name << " style " << style << " text " << text.toStdString());
                EXPECT_EQ(isoOf(ParseEntryDate(text, style, system.locale)), isoOf(d));
            }
        }
    }
}

TEST(FormatEntryDate, WritesFourDigitYearsWhereTwoWouldReadAsAnotherCentury)
{
    const int thisYear = QDate::currentDate().year();
    const SystemLocale german = NamedLocale("de_DE"); // dd.MM.yy
    // The last two digits of a year, padded with a zero: 2005 gives "05".
    const auto yy = [](int year) { return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')); };
    struct Case {
        int style;
        SystemLocale system;
        DateValue date;
        QString text;
    };
    // Pairs of years on either side of the window's edges. If today were in 2026, the window would
    // run from 1947 to 2046: 1947 is written "47", but 1946 as "46" would be read as 2046 and so
    // is written in full. A year exactly a century ahead shares its last two digits with the
    // current one and needs four as well.
    const Case cases[] = {
        {0, german, dayOf(thisYear - 79, 1, 15), "15.01." + yy(thisYear - 79)},
        {0, german, dayOf(thisYear - 80, 1, 15), "15.01." + QString::number(thisYear - 80)},
        {0, german, dayOf(thisYear + 21, 1, 15), "15.01." + QString::number(thisYear + 21)},
        {1, DayFirstLocale(), dayOf(thisYear + 20, 1, 15), "15/01/" + yy(thisYear + 20)},
        {1, DayFirstLocale(), dayOf(thisYear - 80, 1, 15), "15/01/" + QString::number(thisYear - 80)},
        {3, DayFirstLocale(), dayOf(1900, 3, 1), "01-03-1900"},
        {5, MonthFirstLocale(), dayOf(thisYear + 100, 3, 1), "03/01/" + QString::number(thisYear + 100)},
        {7, MonthFirstLocale(), dayOf(thisYear, 3, 1), "03-01-" + yy(thisYear)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " " << c.text.toStdString());
        EXPECT_EQ(FormatEntryDate(c.date, c.style, c.system), c.text);
    }
}

TEST(ParseEntryDate, CompletesTwoDigitYearsInTheWindowAroundToday)
{
    const int thisYear = QDate::currentDate().year();
    // The year after the window's end reads as its first year.
    const QString beyond = QStringLiteral("01/06/%1").arg((thisYear + 21) % 100, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(isoOf(ParseEntryDate(beyond, 1, DayFirstLocale())), isoOf(dayOf(thisYear - 79, 6, 1)));
}

TEST(ParseEntryDate, ReadsEachStyleInItsOwnOrderWhateverTheSystem)
{
    struct Case {
        SystemLocale system;
        int style;
        QString text;
    };
    // These texts all mean 5 January 2026. The style alone decides whether "01/05" starts with the
    // month, and only style 0 asks the system. The separator typed need not be the one the style
    // writes, two- and four-digit years are both accepted, and surrounding spaces and missing
    // leading zeros do no harm.
    const Case cases[] = {
        {DayFirstLocale(), 6, "01/05/2026"},
        {MonthFirstLocale(), 2, "05/01/2026"},
        {MonthFirstLocale(), 6, "01/05/2026"},
        {DayFirstLocale(QLatin1Char('.')), 3, "05-01-2026"},
        {DayFirstLocale(QLatin1Char('.')), 6, "01/05/2026"},
        {YearFirstLocale(), 2, "05/01/2026"},
        {YearFirstLocale(), 7, "01.05.26"},
        {YearFirstLocale(QLatin1Char('/')), 0, "2026/01/05"},
        {DayFirstLocale(), 0, "05-01-2026"},
        {MonthFirstLocale(), 0, "01.05.2026"},
        {DayFirstLocale(), 2, " 5/1/2026 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.system.shortDatePattern.toStdString() << " style " << c.style << " "
                                        << c.text.toStdString());
        EXPECT_EQ(isoOf(ParseEntryDate(c.text, c.style, c.system)), "2026-01-05");
    }
}

TEST(ParseEntryDate, TextThatIsNotADateGivesZero)
{
    // Covers impossible days, too few or too many parts, trailing letters and years of three or
    // five digits. Each text must fail in all nine styles on each system, so none may be rescued
    // by reading it in another order.
    const QString texts[] = {"", "abc", "31/02/2026", "05/2026", "32/13/2026", "05/01/2026/7", "5 Jan 2026x",
                             "05/01/20261", "05/01/026",
                             // A year of three digits, a digit short of four, was read as the year 202.
                             "15/01/202", "15.01.202", "01/15/202", "202-01-15", "15 Jan 202"};
    for (const NamedSystem& system : systems()) {
        for (int style = 0; style <= 8; ++style) {
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message() << system.name << " style " << style << " " << text.toStdString());
                EXPECT_EQ(ParseEntryDate(text, style, system.locale), 0);
            }
        }
    }
}

TEST(EntryDate, OpenBookVersionsUseItsStyleAndRecordTheSeparator)
{
    // The session versions take no locale argument, so the system's locale is replaced while this
    // object lives.
    const ScopedLocale dotted(DayFirstLocale(QLatin1Char('.')));
    BookSession session;
    // Style 6 puts the month first with a four-digit year, which is why 5 January is written
    // 01.05.2026.
    session.changeSettings()->Settings.DateStyleIndex = 6;
    // Starts with a different separator from the system's, so that the last check can tell the
    // calls have recorded the new one.
    session.state().DateSep = QStringLiteral("/");

    EXPECT_EQ(FormatEntryDate(dayOf(2026, 1, 5), session), "01.05.2026");
    // Dashes are read although the system's separator is a point.
    EXPECT_EQ(isoOf(ParseEntryDate(QStringLiteral("01-05-2026"), session)), "2026-01-05");
    EXPECT_EQ(session.state().DateSep.text(), ".");
}

// The system short date of every locale the toolkit knows reads back as the
// date it wrote: native digits, direction marks, quoted words and a closing
// separator included.
TEST(ParseEntryDate, ReadsBackTheShortDateOfEveryKnownLocale)
{
    // Includes a day above 12, which cannot pass for a month, and the years 1900 and 2150, which
    // need four digits even where the locale's pattern has two.
    const QList<QDate> dates = {QDate(2001, 2, 3), QDate(2026, 1, 5), QDate(2030, 12, 31), QDate(1900, 3, 1),
                                QDate(2150, 7, 8)};
    int checked = 0;
    for (const QLocale& qt : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const SystemLocale locale = SystemLocale::fromQLocale(qt);
        for (const QDate& date : dates) {
            const QString text = FormatEntryDate(QDateToDate(date), 0, locale);
            EXPECT_EQ(ParseEntryDate(text, 0, locale), QDateToDate(date))
                << qt.name().toStdString() << " wrote " << text.toStdString() << " with "
                << locale.shortDatePattern.toStdString();
            // Counts dates, five for each locale.
            ++checked;
        }
    }
    // Without this an empty list of locales would let the test pass with nothing compared.
    EXPECT_GT(checked, 300);
}
