#include "ledger/LedgerFolios.h"

#include "core/EntryFieldNumbers.h"
#include "core/Tmain.h"

QString LedgerFolioText(Currency folio, QChar decimalChar, bool folioDash)
{
    QString text = folio.toPlainText(decimalChar);
    if (folioDash)
        text.replace(decimalChar, QLatin1Char('-'));
    return text;
}

QString LedgerFolioText(Currency folio)
{
    const EntryTextRules rules = CurrentEntryTextRules();
    return LedgerFolioText(folio, rules.decimalChar, rules.folioDash);
}

Currency ReadLedgerFolio(const QString& text, QChar decimalChar)
{
    return ReadFolioText(text, decimalChar);
}

int RollUpPlaces(Currency chosenFolio)
{
    return chosenFolio.raw() % Currency::Scale != 0 ? 4 : 0;
}

Currency RollUpAccount(Currency chosenFolio)
{
    try {
        return chosenFolio.floorToPlaces(RollUpPlaces(chosenFolio));
    } catch (const CurrencyOverflow&) {
        return chosenFolio; // only the lowest folios of all have no whole part in range
    }
}
