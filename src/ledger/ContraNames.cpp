/*
 * Picks the caption for a contra account: the chart's own name where a slot holds it, otherwise a
 * text worked out from its folio.
 */
#include "ledger/ContraNames.h"

#include "core/Book.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerFolios.h"
#include "ledger/PeriodClose.h"
#include "ledger/TAccountLedger.h"

QString ContraAccountName(const Book& book, int slot, Currency folio)
{
    if (slot >= 0 && std::size_t(slot) < book.AccName.size())
        return book.AccName[std::size_t(slot)];
    return UnknownFolioItemName(folio);
}

QString RunningContraName(const Book& book, const FolioIndex& index, Currency folio)
{
    const int slot = index.accountSlot(folio);
    // Only without a slot; a chart listing this folio shows its own name.
    if (slot < 0 && folio == Currency::fromDouble(BroughtForwardFolio))
        return BroughtForwardText();
    return ContraAccountName(book, slot, folio);
}
