#pragma once
// The lowest and the highest line date of the journal (lines 0 .. LastLine),
// whatever the order of the lines: the default periods of the statements.

#include "core/DateValue.h"

#include <optional>

struct Book;

struct JournalDateRange {
    DateValue lowest = 0;
    DateValue highest = 0;
};

// None when the journal holds no line.
std::optional<JournalDateRange> JournalDates(const Book& book);
