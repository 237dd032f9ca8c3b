/*
 * Turns a journal's last line into a step size, a step into a bar width and that width back into a
 * percentage, and supplies the activity words.
 */
#include "core/WaitScreenProgress.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>

std::int32_t ProgressStepFor(std::int32_t lastLine)
{
    if (lastLine <= 0)
        return 1;
    // lastLine / 99 is never half-way between two whole numbers, so adding
    // 49 before dividing rounds to the nearest. 64 bits keep the sum in range.
    const auto nearest = static_cast<std::int32_t>((std::int64_t(lastLine) + 49) / 99);
    // A last line of 148 gives 197 / 99 = 1 and 149 gives 198 / 99 = 2; up to 49 the quotient is
    // 0, which is no usable step.
    return std::max<std::int32_t>(nearest, 1);
}

std::int32_t NextProgressWidth(std::int32_t progressWidth)
{
    const std::int32_t width = std::clamp<std::int32_t>(progressWidth, 0, ProgressFullWidth);
    return std::min(width + ProgressTwipsPerStep, ProgressFullWidth);
}

QString ProgressPercentText(std::int32_t progressWidth)
{
    // Only whole steps count: a width of 57 gives 57 / 29 = 1, so "1%".
    const std::int32_t steps = std::clamp<std::int32_t>(progressWidth / ProgressTwipsPerStep, 0, ProgressMaxSteps);
    return QString::number(steps) + QLatin1Char('%');
}

QString WaitActivityWord(WaitActivity activity)
{
    switch (activity) {
    case WaitActivity::Loading: return QStringLiteral("Loading");
    case WaitActivity::Saving: return LoadResString(StringId::Saving);
    case WaitActivity::Inserting: return QStringLiteral("Inserting");
    case WaitActivity::Balancing: return QStringLiteral("Balancing");
    case WaitActivity::Processing: break;
    }
    return QStringLiteral("Processing");
}
