#pragma once
// The one rule for the name a ledger gives the account on the other side of
// a row: the T-account, the running balance (on screen, in print, in its
// exports and in the e-mailed statement of account) and the one-account
// comparative name a contra outside the chart as the statements do.

#include "core/Currency.h"

#include <QString>

struct Book;
class FolioIndex;

// The name of chart slot `slot` (the slot the ledger finds the contra folio
// in); when there is none, the statements' caption of a folio outside the
// chart: "No account" for a line without an account (folio 0), "Not in the
// chart: 999" for any other.
QString ContraAccountName(const Book& book, int slot, Currency folio);

// The name of a running-balance row's contra folio: as above, the slot
// found by `index`; folio 1 outside the chart stands for the balance
// brought forward (the brought-forward row and the rows of lines without a
// contra line) and is "Balance b/f", as the T-account names those rows.
QString RunningContraName(const Book& book, const FolioIndex& index, Currency folio);
