// The calendar's month grid and month lengths, apart from any widget.
#include "controls/CalendarGrid.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks the month grid as plain data: a year, month, selected day and today's date go in, and an
// array of cells comes out. One table-driven test ties each cell's day number to the month's first
// column and length, and the plain tests cover the sixth row, month lengths, leap years, the two
// day marks and out-of-range months. Columns count from 0 for Sunday, so day d sits in cell
// firstColumn + d - 1.
struct MonthCase {
    int year;
    int month;
    int firstColumn;
    int days;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// MonthCase; without it a failing case is printed as raw bytes.
void PrintTo(const MonthCase& c, std::ostream* out)
{
    *out << c.year << "-" << c.month;
}

class CalendarGridMonths : public ::testing::TestWithParam<MonthCase> {};

TEST_P(CalendarGridMonths, DaysFillTheCellsFromTheFirstWeekdayAndNothingElse)
{
    const MonthCase c = GetParam();
    EXPECT_EQ(FirstWeekday(c.year, c.month), c.firstColumn);
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days);

    // Selected day 0 selects nothing, and a today in 1999 falls outside every month in the table,
    // so neither mark may appear on any cell.
    const CalendarGrid grid = BuildCalendarGrid(c.year, c.month, 0, QDate(1999, 1, 1));
    for (int n = 0; n < CalendarCellCount; ++n) {
        // For August 2026 (column 6, 31 days) cell 6 gives day 1, cell 36 gives 31, and cell 37
        // gives 32, which is past the end and must read 0.
        const int day = n - c.firstColumn + 1;
        const bool inMonth = day >= 1 && day <= c.days;
        SCOPED_TRACE(n);
        EXPECT_EQ(grid[n].day, inMonth ? day : 0);
        EXPECT_EQ(grid[n].enabled, inMonth);
        EXPECT_FALSE(grid[n].today);
        EXPECT_FALSE(grid[n].selected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CalendarGridMonths,
                         ::testing::Values(MonthCase{2026, 8, 6, 31},  // Saturday start, 31 days: ends on cell 36
                                           MonthCase{2022, 1, 6, 31},  // the same shape
                                           MonthCase{2015, 2, 0, 28},  // Sunday start, four full rows
                                           MonthCase{2100, 2, 1, 28},  // not a leap year
                                           MonthCase{2000, 2, 2, 29},  // leap year by the 400 rule
                                           MonthCase{1900, 2, 4, 28},  // not a leap year
                                           MonthCase{2200, 2, 6, 28},  // not a leap year
                                           MonthCase{2024, 2, 4, 29},  // leap year by the 4 rule
                                           MonthCase{2026, 4, 3, 30}));

TEST(CalendarGrid, LastCellUsedIsAtMostThirtySix)
{
    // The last row the design shows whole is the fifth; a month never needs
    // more than cells 35 and 36 of the sixth.
    for (int year = 2000; year < 2028; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const CalendarGrid grid = BuildCalendarGrid(year, month, 0, QDate());
            // The latest start is column 6 and the longest month has 31 days, so the last cell is
            // 6 + 31 - 1 = 36. These 28 years run through a full cycle of weekdays and leap years,
            // so every such pairing occurs.
            for (int n = 37; n < CalendarCellCount; ++n)
                EXPECT_EQ(grid[n].day, 0) << year << "-" << month;
        }
    }
}

TEST(CalendarGrid, MonthLengths)
{
    // Entry 0 is filler that lets the month number index the array directly.
    const int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(DaysInMonth(2023, month), lengths[month]) << month;
    EXPECT_EQ(DaysInMonth(2023, 0), 0);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(CalendarGrid, LeapYearsFollowTheGregorianRule)
{
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : {Case{1600, true}, Case{1700, false}, Case{1900, false}, Case{2000, true}, Case{2023, false},
                         Case{2024, true}, Case{2100, false}, Case{2200, false}, Case{2400, true}}) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
}

TEST(CalendarGrid, MarksTodayAndTheSelectedDaySelectedWinning)
{
    struct Case {
        const char* what;
        int selectedDay;
        QDate today;
        // Day 5 belongs in cell 6 + 4 = 10 and day 31 in cell 36.
        int todayCell; // -1 for none
        int selectedCell;
    };
    // August 2026 starts in column 6.
    const Case cases[] = {
        {"both marks", 20, QDate(2026, 8, 5), 6 + 4, 6 + 19},
        {"same day: selected only", 5, QDate(2026, 8, 5), -1, 6 + 4},
        {"today in another month", 20, QDate(2026, 9, 5), -1, 6 + 19},
        {"today in another year", 20, QDate(2025, 8, 5), -1, 6 + 19},
        {"no selected day", 0, QDate(2026, 8, 31), 36, -1},
        {"selected day beyond the month", 32, QDate(), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CalendarGrid grid = BuildCalendarGrid(2026, 8, c.selectedDay, c.today);
        for (int n = 0; n < CalendarCellCount; ++n) {
            EXPECT_EQ(grid[n].selected, n == c.selectedCell) << n;
            // A selected cell counts as not showing today, whatever its today flag holds, which is
            // why the same-day row expects -1.
            EXPECT_EQ(grid[n].today && !grid[n].selected, n == c.todayCell) << n;
        }
    }
}

TEST(CalendarGrid, MonthOutsideOneToTwelveGivesAnEmptyGrid)
{
    for (int month : {0, 13, -1}) {
        // Day 1 exists in every real month, so a month number clamped or wrapped into range would
        // fill cells and fail here.
        const CalendarGrid grid = BuildCalendarGrid(2026, month, 1, QDate(2026, 1, 1));
        for (const CalendarCell& cell : grid)
            EXPECT_EQ(cell, CalendarCell{});
    }
}

} // namespace
