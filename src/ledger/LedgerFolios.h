#pragma once
// Folios as the ledger views show, read and roll them up: the plain text of
// a folio ("0" for 0, "-" for the decimal character when the book asks for
// folio dashes), the one reading of a typed folio, and which journal lines
// belong to a chosen account (a main account takes in its sub-accounts).

#include "core/Currency.h"
#include "core/EntryRules.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

struct Book;
class FolioIndex;

// The folio's plain decimal text: no grouping, only the decimals it has,
// `decimalChar` as the decimal point, and "-" in its place when `folioDash`.
QString LedgerFolioText(Currency folio, QChar decimalChar, bool folioDash);
// The same with the decimal character and folio-dash setting of `rules`.
QString LedgerFolioText(Currency folio, const EntryTextRules& rules);

// A typed folio, read the program's one way: "-", "." and `decimalChar`
// all stand for the decimal point; 0 when nothing reads as a number or the
// number does not fit.
Currency ReadLedgerFolio(const QString& text, QChar decimalChar);

// The account a ledger shows: `folio` when given and an account of the
// chart has it, else the folio of the first account named `name` (0 when
// none). A view that knows which account was chosen gives its folio, so
// two accounts of one name each show their own lines.
Currency ChosenAccountFolio(const Book& book, const std::optional<Currency>& folio, const QString& name);

// The folio of each name of the book's account list, as an account box
// lists them: the n-th time a name is listed, the folio of the n-th chart
// slot of that name (0 when there is none), so that two accounts of one
// name, which an old file may hold, stay two accounts.
std::vector<Currency> AccountListFolios(const Book& book);

// The name under which the statements show the lines of a folio that the
// chart does not hold: "No account" for folio 0, "Not in the chart" for
// any other.
QString UnknownFolioCaption(Currency folio);

// The row name of the lines on a folio that the chart does not hold: the
// caption above with the folio ("Not in the chart: 999"), or alone for
// folio 0 ("No account").
QString UnknownFolioItemName(Currency folio);

// The name of a statement row keyed by `folio`: the name of the first
// chart slot of that folio, or the caption above when no slot holds it
// (folio 0 always).
QString StatementRowName(const Book& book, const FolioIndex& index, Currency folio);

// Whether the journal holds lines on sub-accounts of `folio` (a whole
// folio; 110.1 and 110.25 are sub-accounts of 110): a statement row of
// `folio` that rolls sub-accounts up counts them.
bool HasSubAccountLines(const Book& book, Currency folio);

// The decimals the roll-up keeps for a chosen folio: 4 for a sub-account
// (a folio with a fraction, such as 110.1), 0 for a main account.
int RollUpPlaces(Currency chosenFolio);

// The chosen folio as the roll-up compares it: cut to its roll-up places.
Currency RollUpAccount(Currency chosenFolio);

// Whether a line's folio belongs to the chosen account: both cut to
// `places` decimals (0 or 4) are equal; `account` is already cut. The whole
// part is taken by floor division, which no folio can overflow.
inline bool RollUpMatches(Currency lineFolio, Currency account, int places)
{
    if (places >= 4)
        return lineFolio == account;
    const std::int64_t raw = lineFolio.raw();
    std::int64_t whole = raw / Currency::Scale;
    if (raw % Currency::Scale < 0)
        --whole;
    return whole == account.raw() / Currency::Scale && account.raw() % Currency::Scale == 0;
}
