// The reducing-balance schedule: book value times the rate, year by year,
// each depreciation the exact product rounded once to four decimals.

#include "calculators/DepreciationSchedule.h"

#include "core/CurrencyDigits.h"
#include "core/EntryFieldNumbers.h"
#include "core/LeadingNumber.h"

#include <cmath>

namespace {

constexpr int MaxRowsAbove = 32767;

double Read(const QString& text)
{
    return LeadingNumber(text, NumberReading::Wide);
}

// A box's amount; an empty box is 0. Nothing when the text is not an
// amount; an amount beyond the currency range gives an empty value.
std::optional<std::optional<Currency>> ReadBoxAmount(const QString& text, NumberChars chars)
{
    if (text.trimmed().isEmpty())
        return std::optional<Currency>(Currency());
    const std::optional<LeadingDecimal> digits = ReadAmountDigits(text, chars);
    if (!digits)
        return std::nullopt;
    return CurrencyFromDecimal(*digits);
}


} // namespace

int ScheduleRowsAbove(double years)
{
    const double rounded = std::nearbyint(years - 1); // the default rounding mode: half to even
    return rounded > MaxRowsAbove ? MaxRowsAbove : int(rounded);
}

std::optional<QString> UnreadableDepreciationBox(const QString& cost, const QString& percent, NumberChars chars)
{
    if (!ReadBoxAmount(cost, chars))
        return QStringLiteral("The cost of the asset is not an amount.");
    if (!ReadBoxAmount(percent, chars))
        return QStringLiteral("The rate is not an amount.");
    return std::nullopt;
}

std::optional<std::vector<DepreciationRow>> DepreciationSchedule(const QString& cost, const QString& percent,
                                                                 const QString& years, NumberChars chars)
{
    const double y = Read(years);
    const auto costAmount = ReadBoxAmount(cost, chars);
    const auto percentAmount = ReadBoxAmount(percent, chars);
    if (!(y >= 1) || !costAmount || !percentAmount || !*percentAmount)
        return std::nullopt;
    const int rowsAbove = ScheduleRowsAbove(y);
    const Currency rate = **percentAmount;

    std::vector<DepreciationRow> rows;
    rows.reserve(std::size_t(rowsAbove) + 1);
    DepreciationRow first;
    first.BookValue = *costAmount;
    if (first.BookValue)
        first.YearDepreciation = PercentOf(*first.BookValue, rate, 4);
    rows.push_back(first);
    for (int i = 1; i <= rowsAbove && !rows.back().overflowed(); ++i) {
        const DepreciationRow& before = rows.back();
        DepreciationRow row;
        try {
            row.BookValue = *before.BookValue - *before.YearDepreciation;
        } catch (const CurrencyOverflow&) {
        }
        if (row.BookValue)
            row.YearDepreciation = PercentOf(*row.BookValue, rate, 4);
        rows.push_back(row);
    }
    return rows;
}
