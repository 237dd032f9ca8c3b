// The ledgers' and the comparative statement's folio box (ReadLedgerFolio)
// with either decimal character, and the folio's text as the box shows it
// again: a folio read shows as a text that reads back as the same folio.

#include "FuzzSupport.h"

#include "ledger/LedgerFolios.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString typed = FuzzText(data, size);
    for (const QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
        const Currency folio = ReadLedgerFolio(typed, decimal);
        for (const bool dash : {false, true}) {
            const QString shown = LedgerFolioText(folio, decimal, dash);
            FuzzCheck(ReadLedgerFolio(shown, decimal) == folio, "a folio shown reads back the same");
        }
    }
    return 0;
}
