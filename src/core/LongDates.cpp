/*
 * Builds the date text by hand from day, month name and year, taking only the month names from the
 * locale, so the order and the blanks are the same in every language.
 */
#include "core/LongDates.h"

#include "platform/SystemLocale.h"

QString FormatLongDate(DateValue d, LongDateForm form, const SystemLocale& locale)
{
    const QDate date = DateToQDate(d);
    // Validity is tested first, as an invalid QDate has no usable year.
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return {};
    // Years are padded to four digits: 476 becomes "0476".
    const QString year = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
    const QString day = QString::number(date.day());
    switch (form) {
    case LongDateForm::DayMonthYear:
        return day.rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') +
            locale.names.monthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ') + year;
    case LongDateForm::ShortDayMonthYear:
        return day + QLatin1Char(' ') + locale.names.monthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ') +
            year;
    case LongDateForm::MonthYear:
        return locale.names.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') + year;
    case LongDateForm::Year:
        return year;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString FormatLongDate(DateValue d, LongDateForm form)
{
    return FormatLongDate(d, form, SystemLocale::current());
}
