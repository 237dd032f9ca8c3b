/*
 * Checks the arithmetic behind a progress bar. ProgressStepFor turns the last line's index into
 * the number of lines per step; each step passes the bar's width through NextProgressWidth, and
 * ProgressPercentText reads the percentage back from that width. The width is the only state
 * carried from step to step.
 */
#include "core/WaitScreenProgress.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WaitScreenProgress, StepIsTheNearestWholeNumberOfLastLineOver99AndAtLeastOne)
{
    // The largest 32-bit value would overflow if anything were added to it in 32 bits before the
    // division.
    const struct {
        std::int32_t lastLine;
        std::int32_t step;
    } cases[] = {
        {-1, 1}, // an empty journal
        {0, 1},
        {1, 1},
        {49, 1},  // 0.49 rounds to 0
        {50, 1},  // 0.505
        {98, 1},
        {99, 1},
        {148, 1}, // 1.49
        {149, 2}, // 1.505
        {1000, 10},
        {1'000'000, 10'101},
        {std::numeric_limits<std::int32_t>::max(), 21'691'754},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressStepFor(c.lastLine), c.step) << "LastLine " << c.lastLine;
}

TEST(WaitScreenProgress, EachStepWidensTheBarBy29TwipsAndShowsTheStepCountUpTo100)
{
    const struct {
        int steps;
        std::int32_t width;
        const char* text;
    } cases[] = {
        {0, 0, "0%"},
        {1, 29, "1%"},
        {2, 58, "2%"},
        {99, 2871, "99%"},
        {100, 2900, "100%"},
        {101, 2900, "100%"},
        {149, 2900, "100%"}, // LastLine 148 steps at every line: 149 steps
        {100'000, 2900, "100%"},
    };
    for (const auto& c : cases) {
        // 100 steps of 29 make 2900, the full width; later steps leave it there, so a journal that
        // takes more than 100 steps still ends at 100%.
        std::int32_t width = 0;
        for (int i = 0; i < c.steps; ++i)
            width = NextProgressWidth(width);
        EXPECT_EQ(width, c.width) << c.steps << " steps";
        EXPECT_EQ(ProgressPercentText(width), QString::fromLatin1(c.text)) << c.steps << " steps";
        EXPECT_LE(width, 3015) << "the bar stays inside its trough";
    }
}

TEST(WaitScreenProgress, AWidthOutsideTheBarIsReadAsTheNearestEnd)
{
    // A width below 0 counts as 0, so -500 gives 0 + 29. The largest value has to be brought into
    // range before 29 is added, or the sum would overflow.
    EXPECT_EQ(NextProgressWidth(-500), 29);
    EXPECT_EQ(NextProgressWidth(std::numeric_limits<std::int32_t>::max()), ProgressFullWidth);
    EXPECT_EQ(ProgressPercentText(-29), QStringLiteral("0%"));
    EXPECT_EQ(ProgressPercentText(1'000'000), QStringLiteral("100%"));
}

TEST(WaitScreenProgress, ActivityWords)
{
    const struct {
        WaitActivity activity;
        const char* word;
    } cases[] = {
        {WaitActivity::Processing, "Processing"},
        {WaitActivity::Loading, "Loading"},
        {WaitActivity::Saving, "Saving"},
        {WaitActivity::Inserting, "Inserting"},
        {WaitActivity::Balancing, "Balancing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaitActivityWord(c.activity), QString::fromLatin1(c.word));
}
