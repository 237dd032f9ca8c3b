// The depreciation calculator's boxes: cost, rate and years as typed (the
// input split at its first two line feeds), the schedule computed under a
// "." and a "," system.

#include "FuzzSupport.h"

#include "calculators/DepreciationSchedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList boxes = FuzzText(data, size).split(QLatin1Char('\n'));
    for (const NumberChars chars : {NumberChars{}, NumberChars{QLatin1Char(','), QLatin1Char('.')}}) {
        const auto schedule = DepreciationSchedule(boxes.value(0), boxes.value(1), boxes.value(2), chars);
        if (!schedule)
            continue;
        FuzzCheck(!schedule->empty(), "a schedule has a first year");
        for (std::size_t i = 0; i + 1 < schedule->size(); ++i)
            FuzzCheck(!(*schedule)[i].overflowed(), "only the last row overflows");
    }
    return 0;
}
