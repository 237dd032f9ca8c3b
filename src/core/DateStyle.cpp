#include "core/DateStyle.h"

#include "core/BookSession.h"
#include "platform/SystemLocale.h"

namespace {

bool dayFirstStyle(int style)
{
    return style >= 1 && style <= 4;
}

bool fourDigitYear(int style)
{
    return style % 2 == 0;
}

bool slashStyle(int style)
{
    return style == 1 || style == 2 || style == 5 || style == 6;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Whether the year written with two digits reads back as itself: a year
// outside the window of two-digit years would come back in another century.
bool twoDigitsReadBack(int year)
{
    return completeTwoDigitYear(year % 100, QDate::currentDate().year()) == year;
}

} // namespace

QString FormatEntryDate(DateValue d, int style, const SystemLocale& locale)
{
    if (style < 0 || style >= DateStyleCount)
        return {};
    // Only dates of years 100 to 9999, the range of the date type, have a
    // text: every text written must read back, and reading takes four-digit
    // years from 100 up.
    const QDate date = DateToQDate(d);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return {};
    // A date that two digits of its year would move to another century is
    // written with all four, so that every box and page shows the date kept.
    const bool shortYearReadsBack = twoDigitsReadBack(date.year());
    if (style == 0) {
        if (shortYearReadsBack)
            return locale.formatShortDate(date);
        SystemLocale fullYear = locale;
        fullYear.shortDatePattern = WithFourDigitYear(locale.shortDatePattern);
        return fullYear.formatShortDate(date);
    }

    const QChar sep = slashStyle(style) ? locale.dateSeparator() : QLatin1Char('-');
    const QString year = fourDigitYear(style) || !shortYearReadsBack ? QString::number(date.year()).rightJustified(4, QLatin1Char('0'))
                                              : twoDigits(date.year() % 100);
    const QString day = twoDigits(date.day());
    const QString month = twoDigits(date.month());
    return dayFirstStyle(style) ? day + sep + month + sep + year : month + sep + day + sep + year;
}

QString FormatSystemShortDate(DateValue d, const SystemLocale& locale)
{
    return FormatEntryDate(d, 0, locale);
}

DateValue ParseEntryDate(const QString& text, int style, const SystemLocale& locale)
{
    std::optional<QDate> date;
    if (style >= 1 && style < DateStyleCount) {
        QString t = text;
        const QChar sep = locale.dateSeparator();
        if (!sep.isLetterOrNumber() && sep != QLatin1Char(' '))
            t.replace(sep, QLatin1Char('/'));
        // Only the separators a style can be written with divide its fields.
        for (QChar c : t) {
            if (!c.isDigit() && c != QLatin1Char('/') && c != QLatin1Char('-') && c != QLatin1Char('.')
                && c != QLatin1Char(' '))
                return 0;
        }
        date = locale.parseDate(t, dayFirstStyle(style) ? DateOrder::DayFirst : DateOrder::MonthFirst);
    } else {
        date = locale.parseShortDate(text);
    }
    return date ? QDateToDate(*date) : 0;
}

QString FormatEntryDate(DateValue d, const BookSession& session)
{
    return FormatEntryDate(d, session.book().Settings.DateStyleIndex, SystemLocale::current());
}

DateValue ParseEntryDate(const QString& text, BookSession& session)
{
    const SystemLocale& locale = SystemLocale::current();
    session.state().DateSep = QString(locale.dateSeparator());
    return ParseEntryDate(text, session.book().Settings.DateStyleIndex, locale);
}
