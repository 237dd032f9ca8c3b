// Row hits and hover tips of the statement windows.

#include "statements/StatementRowHits.h"

#include "core/Lookups.h"
#include "ledger/LedgerFolios.h"

int RowUnder(const std::vector<std::int32_t>& rowTop, double y, double band)
{
    for (std::size_t i = 0; i < rowTop.size(); ++i) {
        if (rowTop[i] - band < y && y < rowTop[i])
            return int(i);
    }
    return -1;
}

QString RowTipText(const Book& book, Currency folio, QChar decimalChar)
{
    // A row of lines outside the chart says so, as the statement's row does.
    const QString name = AccountSlotByFolio(book, folio) >= 0 ? AccountNameByFolio(book, folio) : UnknownFolioCaption(folio);
    return folio.toPlainText(decimalChar) + QStringLiteral(" / ") + name;
}
