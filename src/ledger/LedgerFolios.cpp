/*
 * Turns folios into text and back, settles which account a view means, and names the folios that
 * the chart lacks. A chosen folio's fraction decides how the roll-up works: a folio with a
 * fraction stands for itself alone, while a whole one takes in its sub-accounts. Nothing here
 * changes the book.
 */
#include "ledger/LedgerFolios.h"

#include "core/EntryFieldNumbers.h"
#include "core/Book.h"
#include "core/Lookups.h"
#include "ledger/FolioIndex.h"

#include <QHash>

#include <algorithm>

QString LedgerFolioText(Currency folio, QChar decimalChar, bool folioDash)
{
    QString text = folio.toPlainText(decimalChar);
    if (folioDash)
        text.replace(decimalChar, QLatin1Char('-'));
    return text;
}

QString LedgerFolioText(Currency folio, const EntryTextRules& rules)
{
    return LedgerFolioText(folio, rules.decimalChar, rules.folioDash);
}

Currency ReadLedgerFolio(const QString& text, QChar decimalChar)
{
    return ReadFolioText(text, decimalChar);
}

int RollUpPlaces(Currency chosenFolio)
{
    // Raw values count ten-thousandths: 110.1 is 1101000, which leaves 1000 and keeps 4 places;
    // 110 leaves 0 and keeps none.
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

Currency ChosenAccountFolio(const Book& book, const std::optional<Currency>& folio, const QString& name)
{
    // A folio that the chart doesn't hold is passed over, and the name decides instead.
    if (folio && AccountSlotByFolio(book, *folio) >= 0)
        return *folio;
    return FolioByAccountName(book, name);
}

std::vector<Currency> AccountListFolios(const Book& book)
{
    // Bounded by the shorter of the two arrays, as both are read by slot; an empty one gives -1
    // and the loop is skipped.
    const int top = std::min<int>(book.AccountTop, int(std::min(book.AccName.size(), book.AccFolio.size())) - 1);
    QHash<QString, std::vector<int>> slotsByName; // each name's slots, in chart order
    for (int slot = 0; slot <= top; ++slot)
        slotsByName[book.AccName[std::size_t(slot)]].push_back(slot);
    QHash<QString, std::size_t> listed; // how often each name was listed so far
    std::vector<Currency> folios;
    folios.reserve(std::size_t(book.AccountList.size()));
    for (const QString& name : book.AccountList) {
        // Counts from 0: with "Cash" in slots 3 and 7, its first listing takes slot 3, its second
        // slot 7, and a third gets folio 0.
        const std::size_t nth = listed[name]++;
        const auto found = slotsByName.constFind(name);
        folios.push_back(found != slotsByName.cend() && nth < found->size()
                             ? book.AccFolio[std::size_t((*found)[nth])]
                             : Currency());
    }
    return folios;
}

QString UnknownFolioCaption(Currency folio)
{
    return folio.isZero() ? QStringLiteral("No account") : QStringLiteral("Not in the chart");
}

QString UnknownFolioItemName(Currency folio)
{
    if (folio.isZero())
        return UnknownFolioCaption(folio);
    return UnknownFolioCaption(folio) + QStringLiteral(": ") + folio.toPlainText();
}

QString StatementRowName(const Book& book, const FolioIndex& index, Currency folio)
{
    const int slot = index.firstSlot(folio);
    return slot >= 0 ? book.AccName[std::size_t(slot)] : UnknownFolioCaption(folio);
}

bool HasSubAccountLines(const Book& book, Currency folio)
{
    // A folio with a fraction is itself a sub-account and has none below it.
    if (folio.raw() % Currency::Scale != 0)
        return false;
    const std::int32_t count = std::min<std::int32_t>(book.LastLine + 1, std::int32_t(book.Lines.size()));
    for (std::int32_t i = 0; i < count; ++i) {
        const Currency line = book.Lines[std::size_t(i)].LineFolio;
        // At 0 places the account's own lines match too, so they are ruled out first: for 110, a
        // line on 110.25 counts and one on 110 doesn't.
        if (line != folio && RollUpMatches(line, folio, 0))
            return true;
    }
    return false;
}
