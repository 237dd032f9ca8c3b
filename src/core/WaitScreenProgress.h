#pragma once
// The arithmetic of the wait window's progress bar: how many journal lines
// make one step, how wide the bar is after a step and the percentage shown,
// and the activity words the window can show.

#include <QString>
#include <cstdint>

constexpr std::int32_t ProgressTwipsPerStep = 29;
constexpr std::int32_t ProgressMaxSteps = 100;
constexpr std::int32_t ProgressFullWidth = ProgressTwipsPerStep * ProgressMaxSteps; // 2900 of the trough's 3015 twips

// Journal lines per step for a journal of lines 0..lastLine: the whole number
// nearest to lastLine / 99, and 1 where that is below 1.
std::int32_t ProgressStepFor(std::int32_t lastLine);

// The bar's width in twips after one more step. It stops growing at 100 steps,
// so the bar stays inside its trough.
std::int32_t NextProgressWidth(std::int32_t progressWidth);

// The percentage text for a bar width: the steps taken, at most 100, and "%".
QString ProgressPercentText(std::int32_t progressWidth);

// The word the wait window shows for the operation that runs.
enum class WaitActivity { Processing, Loading, Saving, Inserting, Balancing };
QString WaitActivityWord(WaitActivity activity);
