/*
 * Turns a computed statement into the headings and amount texts that its drawing and documents
 * share. MakeCashFlowGrid fills the grid once, and the const methods then format from it. amount()
 * also keeps the text of zero inside the grid.
 */
#include "reports/CashFlowGrid.h"

#include "core/DateStyle.h"
#include "platform/CodePage.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <algorithm>

int CashFlowGrid::firstShown() const
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the statement has no boundaries.
    return std::clamp(FirstShownPeriod, 1, std::max(1, statement.BoundaryCount));
}

QString CashFlowGrid::amount(Currency value) const
{
    // The kept text is tied to `places` alone, so the separators must be set before the first
    // amount is written.
    if (value.isZero() && zeroPlaces == places)
        return zeroText;
    AmountStyle style;
    style.places = std::clamp(places, 0, 4);
    style.leadingZero = true;
    style.parentheses = true;
    style.grouping = true;
    if (value.isZero()) {
        zeroText = FormatAmount(value, style, chars);
        zeroPlaces = places;
        return zeroText;
    }
    return FormatAmount(value, style, chars);
}

QString CashFlowGrid::heading(int k) const
{
    if (k >= statement.BoundaryCount)
        return LoadResString(StringId::Total);
    const QDate month = PeriodHeadingMonth(statement, k, type);
    return names.toString(month, type == PeriodType::Yearly ? QStringLiteral("yyyy") : QStringLiteral("MMM yyyy"));
}

QString CashFlowGrid::documentHeading(int k) const
{
    const QString shown = heading(k);
    // "Total" is never rewritten, even where the code page lacks its letters.
    if (k >= statement.BoundaryCount || CodePage::holdsAll(shown))
        return shown;
    SystemLocale locale = SystemLocale::current();
    locale.names = names;
    const DateValue month = QDateToDate(PeriodHeadingMonth(statement, k, type));
    return FormatDocumentLongDate(month, type == PeriodType::Yearly ? LongDateForm::Year : LongDateForm::MonthYear, locale);
}

CashFlowGrid MakeCashFlowGrid(ComparativeStatement statement, PeriodType type, int places, NumberChars chars,
                              const QLocale& names)
{
    CashFlowGrid grid;
    grid.statement = std::move(statement);
    // Reads the grid's copy, as the parameter has just been moved from.
    grid.totals = ComparativeTotals(grid.statement);
    grid.type = type;
    grid.places = places;
    grid.chars = chars;
    grid.names = names;
    return grid;
}
