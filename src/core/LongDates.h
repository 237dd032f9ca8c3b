#pragma once
// Dates written out with their month's name in the system language, as the
// statements title and head their columns: "dd mmmm yyyy" (05 March 2024),
// "d mmmm yyyy" (5 March 2024), "mmm yyyy" (Mar 2024) and "yyyy" (2024).

#include "core/DateValue.h"

#include <QString>

struct SystemLocale;

enum class LongDateForm {
    DayMonthYear,      // "dd mmmm yyyy": two-digit day, full month name
    ShortDayMonthYear, // "d mmmm yyyy": day without a leading zero
    MonthYear,         // "mmm yyyy": abbreviated month name
    Year,              // "yyyy"
};

// The date in the form, month names from the locale's language; "" for a
// date outside the years 100 to 9999.
QString FormatLongDate(DateValue d, LongDateForm form, const SystemLocale& locale);
// The same in the system locale in force.
QString FormatLongDate(DateValue d, LongDateForm form);
