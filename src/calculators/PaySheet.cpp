// PayTime: one period's time worked, gross, six deductions and net, and
// the totals over the seven periods.

#include "calculators/PaySheet.h"

#include "calculators/PayTexts.h"
#include "core/LeadingNumber.h"
#include "platform/SystemLocale.h"

#include <cmath>

namespace {

PayAmount Sum(PayAmount a, PayAmount b)
{
    if (!a || !b)
        return std::nullopt;
    try {
        return *a + *b;
    } catch (const CurrencyOverflow&) {
        return std::nullopt;
    }
}

PayAmount Difference(PayAmount a, PayAmount b)
{
    if (!a || !b)
        return std::nullopt;
    try {
        return *a - *b;
    } catch (const CurrencyOverflow&) {
        return std::nullopt;
    }
}

PayAmount PeriodsTotal(const PerPeriod<PayAmount>& values)
{
    PayAmount sum = Currency();
    for (const PayAmount& value : values)
        sum = Sum(sum, value);
    return sum;
}

// Hours and minutes of a time-worked text: the leading number of the text
// and of its last two characters, in whole minutes ("hh:mm" holds no more).
qint64 WorkedMinutes(const QString& text)
{
    return std::llround(LeadingNumber(text, NumberReading::Wide) * 60 +
                        LeadingNumber(text.right(2), NumberReading::Wide));
}

// "pm" in the start and "am" in the end, each after the first character.
bool PastMidnight(const QString& start, const QString& end)
{
    return start.indexOf(QStringLiteral("pm"), 1) > 0 && end.indexOf(QStringLiteral("am"), 1) > 0;
}

} // namespace

PaySheet::PaySheet()
{
    ShiftGross.fill(Currency());
    for (auto& deduction : ShiftDeduction)
        deduction.fill(Currency());
}

double ShiftSpan(const QString& start, const QString& end, double s, double e, double b)
{
    double span = e - s;
    if (PastMidnight(start, end) || span < 0)
        span += 1;
    return std::max(span - b, 0.0);
}

void PayTime(PaySheet& sheet, int i, const SystemLocale& locale)
{
    const NumberChars chars = LocaleNumberChars(locale);
    // 1. Start and end in the start-and-end form.
    for (QString* box : {&sheet.PaySt[i], &sheet.PayEnd[i]})
        if (const auto time = ReadPayTime(*box, locale))
            *box = StartEndText(*time);
    // 2. The time worked.
    const auto s = ReadPayTime(sheet.PaySt[i], locale);
    const auto e = ReadPayTime(sheet.PayEnd[i], locale);
    const auto b = ReadPayTime(sheet.PayBreak[i], locale);
    if (s && e && b)
        sheet.ShiftHours[i] = ShiftSpan(sheet.PaySt[i], sheet.PayEnd[i], *s, *e, *b);
    // 3. Its text.
    sheet.PayTotal[i] = TimeWorkedText(sheet.ShiftHours[i]);
    // 4. Gross pay for the whole minutes shown: rate x minutes / 60, exact
    // and rounded once to four decimals.
    if (const auto rate = ReadPayCurrency(sheet.PayRate[i], locale))
        sheet.ShiftGross[i] = ScaledBy(*rate, WorkedMinutes(sheet.PayTotal[i]), 60, 4);
    // 5. Gross texts.
    const PayAmount grossTotal = PeriodsTotal(sheet.ShiftGross);
    sheet.PayGross[i] = PayAmountText(sheet.ShiftGross[i], chars);
    sheet.PayGrossT = PayAmountText(grossTotal, chars);
    // 6. Deductions 1 to 3: a percentage of the gross, exact and rounded once
    // to whole cents.
    for (int k = 0; k < 3; ++k) {
        const PayAmount percent = ReadPayNumber(sheet.PayP[std::size_t(k)], chars);
        PayAmount deduction;
        if (sheet.ShiftGross[i] && percent)
            deduction = PercentOf(*sheet.ShiftGross[i], *percent, 2);
        sheet.ShiftDeduction[std::size_t(k)][i] = deduction;
    }
    // 7. Deductions 4 to 6: typed amounts.
    for (int k = 3; k < PayDeductions; ++k)
        sheet.ShiftDeduction[std::size_t(k)][i] = ReadPayNumber(sheet.PayDe[std::size_t(k)][i], chars);
    // 8. Total time, in hours and minutes.
    qint64 wholeMinutes = 0;
    for (const QString& worked : sheet.PayTotal)
        wholeMinutes += WorkedMinutes(worked);
    sheet.PayTotalT = QString::number(wholeMinutes / 60) + QLatin1Char(':') +
                      QStringLiteral("%1").arg(std::abs(wholeMinutes % 60), 2, 10, QLatin1Char('0'));
    // 9. The deductions' texts and totals; the net total.
    PayAmount netTotal = grossTotal;
    PayAmount periodDeductions = Currency();
    for (std::size_t k = 0; k < PayDeductions; ++k) {
        sheet.PayDe[k][i] = PayPlainText(sheet.ShiftDeduction[k][i], chars);
        const PayAmount total = PeriodsTotal(sheet.ShiftDeduction[k]);
        netTotal = Difference(netTotal, total);
        sheet.PayDT[k] = PayAmountText(total, chars);
        periodDeductions = Sum(periodDeductions, sheet.ShiftDeduction[k][i]);
    }
    // 10, 11. Net of the period and in total.
    sheet.PayNet[i] = PayAmountText(Difference(sheet.ShiftGross[i], periodDeductions), chars);
    sheet.PayNetT = PayAmountText(netTotal, chars);
}
