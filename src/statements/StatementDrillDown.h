#pragma once
// The drill-down of the statement windows: a left click on an account row
// opens the default running-balance ledger of that account, a right click
// its default T-account ledger, each built up to the statement's date.

#include "core/Currency.h"

#include <QString>

#include <optional>

class BookSession;

// For the left (running balance) or right (T-account) button, on the ledger
// of `session`'s book: sets the
// ledger's end date to `endDateText` (left unchanged when there is none)
// and its account box to the account of `folio` (that account, even where
// another has the same name), builds it and shows it. Any other
// button does nothing. A row that rolls lines of sub-accounts up
// (`rolledUpSubAccounts`) opens the T-account for the left button too: the
// running balance lists the account's own lines only, while the T-account
// of a main account takes in its sub-accounts, so it ends at the figure
// clicked.
void DrillDownToLedger(BookSession& session, Qt::MouseButton button, Currency folio,
                       const std::optional<QString>& endDateText, bool rolledUpSubAccounts = false);
