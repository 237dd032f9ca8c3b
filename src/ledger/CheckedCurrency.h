#pragma once
// Wide sums brought back into Currency: the statements add amounts in 128
// bits and raise CurrencyOverflow for a figure they could not show exactly.

#include "core/Currency.h"

#include <limits>

inline Currency CheckedCurrency(__int128 raw)
{
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(std::int64_t(raw));
}
