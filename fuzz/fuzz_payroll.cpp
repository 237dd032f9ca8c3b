// The payroll calculator's boxes: start, end, break, rate, the three
// percentages and deductions 4 to 6 of a period as typed (the input split
// at line feeds), every period recomputed, the time and amount readings.
// The first byte chooses the regional settings (FuzzLocale).

#include "FuzzSupport.h"

#include "calculators/PaySheet.h"
#include "calculators/PayTexts.h"
#include "core/AmountFormat.h"
#include "platform/SystemLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    if (size < 1)
        return 0;
    const SystemLocale& locale = FuzzLocale(data[0]);
    const QStringList boxes = FuzzText(data + 1, size - 1).split(QLatin1Char('\n'));
    PaySheet sheet;
    const int period = boxes.size() > 10 ? int(boxes[10].size() % PayPeriods) : 0;
    const auto p = std::size_t(period);
    sheet.PaySt[p] = boxes.value(0);
    sheet.PayEnd[p] = boxes.value(1);
    sheet.PayBreak[p] = boxes.value(2);
    sheet.PayRate[p] = boxes.value(3);
    for (std::size_t k = 0; k < 3; ++k) {
        sheet.PayP[k] = boxes.value(4 + qsizetype(k));
        sheet.PayDe[3 + k][p] = boxes.value(7 + qsizetype(k));
    }
    for (int i = 0; i < PayPeriods; ++i)
        PayTime(sheet, i, locale);
    for (const QString& box : boxes) {
        (void)ReadPayTime(box, locale);
        (void)ReadPayCurrency(box, locale);
        (void)ReadPayNumber(box, NumberChars{});
        (void)ReadPayNumber(box, LocaleNumberChars(locale));
    }
    return 0;
}
