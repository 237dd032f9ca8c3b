/*
 * Works out which day falls in which of the calendar's cells, with weeks starting on Sunday.
 */
#include "controls/CalendarGrid.h"

bool IsLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 0 also tells BuildCalendarGrid to return a grid without days.
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return lengths[month - 1];
}

int WeekdayColumn(QDate date)
{
    return date.dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
}

int FirstWeekday(int year, int month)
{
    return WeekdayColumn(QDate(year, month, 1));
}

CalendarGrid BuildCalendarGrid(int year, int month, int selectedDay, QDate today)
{
    CalendarGrid grid{};
    const int days = DaysInMonth(year, month);
    if (days == 0)
        return grid;
    const int first = FirstWeekday(year, month);
    const bool thisMonth = today.year() == year && today.month() == month;
    for (int day = 1; day <= days; ++day) {
        // A month starting on Wednesday has first = 3, so day 31 lands in cell 33. The latest
        // possible cell is 6 + 31 - 1 = 36, within the 42.
        CalendarCell& cell = grid[first + day - 1];
        cell.day = day;
        cell.enabled = true;
        cell.today = thisMonth && today.day() == day;
        cell.selected = day == selectedDay;
    }
    return grid;
}
