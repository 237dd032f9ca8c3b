// The reducing-balance schedule: book value times the rate, year by year,
// each depreciation rounded from the double product to four decimals.

#include "calculators/DepreciationSchedule.h"

#include "core/LeadingNumber.h"

#include <cmath>

namespace {

constexpr int MaxRowsAbove = 32767;

double Read(const QString& text)
{
    return LeadingNumber(text, NumberReading::Wide);
}

std::optional<Currency> Product(double rate, Currency bookValue)
{
    return Currency::tryFromDouble(rate * bookValue.toDouble());
}

} // namespace

int ScheduleRowsAbove(double years)
{
    const double rounded = std::nearbyint(years - 1); // the default rounding mode: half to even
    return rounded > MaxRowsAbove ? MaxRowsAbove : int(rounded);
}

std::optional<std::vector<DepreciationRow>> DepreciationSchedule(const QString& cost, const QString& percent,
                                                                 const QString& years)
{
    const double y = Read(years);
    if (!(y >= 1))
        return std::nullopt;
    const int rowsAbove = ScheduleRowsAbove(y);
    const double rate = Read(percent) / 100;

    std::vector<DepreciationRow> rows;
    rows.reserve(std::size_t(rowsAbove) + 1);
    DepreciationRow first;
    first.BookValue = Currency::tryFromDouble(Read(cost));
    if (first.BookValue)
        first.YearDepreciation = Product(rate, *first.BookValue);
    rows.push_back(first);
    for (int i = 1; i <= rowsAbove && !rows.back().overflowed(); ++i) {
        const DepreciationRow& before = rows.back();
        DepreciationRow row;
        try {
            row.BookValue = *before.BookValue - *before.YearDepreciation;
        } catch (const CurrencyOverflow&) {
        }
        if (row.BookValue)
            row.YearDepreciation = Product(rate, *row.BookValue);
        rows.push_back(row);
    }
    return rows;
}
