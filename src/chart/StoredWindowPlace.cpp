/*
 * Turns the text into a number, then into pixels, and narrows to int only once both tests have
 * passed.
 */
#include "chart/StoredWindowPlace.h"

#include "platform/Twips.h"

#include <cmath>
#include <cstdint>
#include <limits>

std::optional<int> StoredPlaceCoordinate(const QString& storedTwips)
{
    bool ok = false;
    const double twips = storedTwips.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(twips))
        return std::nullopt;
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    // Tested as a double, because converting one too large for int is undefined.
    if (pixels < std::numeric_limits<std::int16_t>::min() || pixels > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(pixels);
}
