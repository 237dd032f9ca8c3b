#pragma once
// The month grid of the drop-down calendar as plain values: which cell holds
// which day, which cells are usable, and the marks of today and of the
// selected day. Gregorian calendar throughout.

#include <QDate>

#include <array>

constexpr int CalendarCellCount = 42; // six rows of seven, Sunday first

struct CalendarCell {
    int day = 0;           // day of the month; 0 for a cell without a day
    bool enabled = false;  // only cells with a day can be picked
    bool today = false;    // the cell is today's date
    bool selected = false; // the cell is the selected day (wins over today)

    bool operator==(const CalendarCell&) const = default;
};

using CalendarGrid = std::array<CalendarCell, CalendarCellCount>;

bool IsLeapYear(int year);
// Days of month 1..12 of the year; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Column of the month's first day: 0 Sunday .. 6 Saturday.
int FirstWeekday(int year, int month);
// Column of a date: 0 Sunday .. 6 Saturday.
int WeekdayColumn(QDate date);

// The grid of the month: its days fill the cells from the column of its
// first day onward; the cells before and after carry no day. selectedDay
// 0 marks no day.
CalendarGrid BuildCalendarGrid(int year, int month, int selectedDay, QDate today);
