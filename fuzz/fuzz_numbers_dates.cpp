// Numbers and dates as typed or pasted into the entry window and the ledger
// selectors: folios, amounts, clipboard numbers, exact decimals, leading
// numbers, and dates in every date style on three systems.

#include "FuzzSupport.h"

#include "calculators/RollingTape.h"
#include "core/DateStyle.h"
#include "core/EntryClipboardText.h"
#include "core/EntryFieldNumbers.h"
#include "core/LeadingNumber.h"
#include "core/ExactDecimal.h"
#include "platform/SystemLocale.h"

// Puts one input, as text, through the number readers under both separator pairings, then through
// the date reader in styles 0 to 8 under two locales. A call whose result is cast to void only has
// to return. FuzzCheck holds the other results to a rule: an amount is not negative, an exact
// decimal reads back equal, and a date that can be shown reads as a date again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    const QString text = FuzzText(data, size);
    for (const QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
        // The group character is the other of the pair, so the two never coincide: "1.234,5" is
        // tried once with "." as the decimal and once with ",".
        const QChar group = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        (void)ReadFolioText(text, decimal);
        const AmountReading amount = ReadAmountText(text, decimal, group);
        if (amount.kind == AmountReading::Amount)
            FuzzCheck(!(amount.value < Currency()), "an amount read is not negative");
        (void)ReadEntryClipboardNumber(text, decimal);
        if (const auto value = ParseExactDecimal(text, decimal))
            FuzzCheck(ParseExactDecimal(value->toPlainString(decimal), decimal) == value, "a decimal reads back");
        (void)ReadRollAmount(text, {decimal, group});
    }
    (void)LeadingNumber(text, NumberReading::Plain);
    (void)LeadingNumber(text, NumberReading::Wide);
    (void)ReadLeadingDecimal(text);

    static const SystemLocale systems[] = {SystemLocale{}, SystemLocale::current()};
    for (const SystemLocale& locale : systems) {
        (void)locale.parseNumber(text);
        for (int style = 0; style <= 8; ++style) {
            const DateValue date = ParseEntryDate(text, style, locale);
            if (date == 0)
                continue;
            // The check below asks only for a nonzero date, not for the same one.
            const QString shown = FormatEntryDate(date, style, locale);
            if (!shown.isEmpty())
                FuzzCheck(ParseEntryDate(shown, style, locale) != 0, "a date shown reads again");
        }
    }
    return 0;
}
