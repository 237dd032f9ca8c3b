/*
 * Turns typed text into bounded numbers by way of LeadingNumber, refusing a copy count out of
 * range but pulling a text size to the nearest limit.
 */
#include "files/PrintformerRules.h"

#include "core/LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<std::int16_t> CopiesFromText(const QString& text)
{
    const double copies = std::nearbyint(LeadingNumber(text));
    // Written as a negated test so that NaN is refused too, before the cast.
    if (!(copies >= std::numeric_limits<std::int16_t>::min() && copies <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return std::int16_t(copies);
}

double TextSizePercent(const QString& text)
{
    return std::clamp(LeadingNumber(text), MinTextSizePercent, MaxTextSizePercent);
}

QString BoundedTextSizeText(const QString& text)
{
    const double percent = LeadingNumber(text);
    if (percent < MinTextSizePercent)
        return QStringLiteral("20%");
    if (percent > MaxTextSizePercent)
        return QStringLiteral("400%");
    return text;
}
