#include "core/DateValue.h"

#include <cmath>

namespace {
const QDate& epoch()
{
    static const QDate day0(1899, 12, 30);
    return day0;
}
} // namespace

QDate DateToQDate(DateValue value)
{
    // Negative values count the fraction away from day 0 as well (-1.25 is
    // 29 December 1899, 06:00), so the day is the value cut toward zero.
    if (!std::isfinite(value) || std::fabs(value) > 1.0e9)
        return {};
    return epoch().addDays(static_cast<qint64>(std::trunc(value)));
}

DateValue QDateToDate(QDate date)
{
    if (!date.isValid())
        return 0;
    return static_cast<DateValue>(epoch().daysTo(date));
}

DateValue TodayDate()
{
    return QDateToDate(QDate::currentDate());
}
