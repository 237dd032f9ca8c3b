#pragma once
// The lowest and the highest line date of the journal (lines 0 .. LastLine),
// whatever the order of the lines: the default periods of the statements;
// and the whole day by which every statement and ledger takes a line.

#include "core/DateValue.h"

#include <cmath>
#include <optional>

// The calendar day of a date value, its time of day dropped: a line dated
// 5 January at noon belongs to 5 January in every period that holds that
// day. Cut toward zero, as the calendar reads negative values; an unreadable
// value (not a number) is day 0.
inline DateValue WholeDay(DateValue date)
{
    return std::isnan(date) ? 0 : std::trunc(date);
}

struct Book;

struct JournalDateRange {
    DateValue lowest = 0;
    DateValue highest = 0;
};

// Whole days: a period from the lowest to the highest day holds every line,
// whatever time of day a date holds. None when the journal holds no line.
std::optional<JournalDateRange> JournalDates(const Book& book);
