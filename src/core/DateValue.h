#pragma once
// Book dates: a double counting days since 30 December 1899, the fraction
// being the time of day (book dates are whole days).

#include <QDate>

using DateValue = double;

// The calendar day of a date value (its whole-day part); invalid outside QDate's range.
QDate DateToQDate(DateValue value);
DateValue QDateToDate(QDate date);
// Today's date at midnight.
DateValue TodayDate();
