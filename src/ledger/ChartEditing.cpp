/*
 * Inserts, deletes and retypes slots of a book's chart in place. Insertion and deletion shift the
 * slots that follow, so a slot number kept from before may name another account afterwards.
 * CheckChartDelete only answers and changes nothing; ChartDelete does not consult it, so the
 * caller has to ask first.
 */
#include "ledger/ChartEditing.h"

#include "core/ChartSlots.h"
#include "ledger/FoliosInUse.h"

#include <algorithm>

QString ChartLimitMessage()
{
    return QStringLiteral("Account Limit has be reached...");
}

std::optional<int> ChartInsertAfter(Book& book, int selected)
{
    if (book.AccountTop > ChartInsertLimit)
        return std::nullopt;
    const int newSlot = selected + 1;
    ChartSlot inserted;
    inserted.type = book.AccType[std::size_t(selected)];
    const Currency folio = book.AccFolio[std::size_t(selected)];
    try {
        inserted.folio = folio + Currency::fromInt(2);
    } catch (const CurrencyOverflow&) {
        inserted.folio = Currency(); // no folio fits; the closing asks for one
    }
    // The blank slots beyond AccountTop come back into the chart first.
    book.AccountTop = std::int16_t(book.chartSlots() - 1);
    if (!InsertChartSlot(book, newSlot, std::move(inserted)))
        return std::nullopt;
    return newSlot;
}

std::optional<ChartDeleteRefusal> CheckChartDelete(const Book& book, int selected, QChar decimalChar)
{
    if (selected > book.AccountTop)
        return ChartDeleteRefusal{true, QString()};
    const Currency folio = book.AccFolio[std::size_t(selected)];
    // Folio 0 marks lines without an account, so removing such a slot takes no account away from
    // them.
    if (folio.isZero())
        return std::nullopt;
    for (int i = 0; i <= book.AccountTop; ++i) {
        if (i != selected && book.AccFolio[std::size_t(i)] == folio)
            return std::nullopt; // another slot keeps the lines' account
    }
    if (!LinesUseFolio(book, folio))
        return std::nullopt;
    const QString name = book.AccName[std::size_t(selected)];
    return ChartDeleteRefusal{
        false, QStringLiteral("The account %1 (Folio %2) is used by journal entries or entry groups and cannot be "
                              "deleted.\r\n\r\nMove its entries to another account first (Move Account...).")
                   .arg(name.isEmpty() ? QStringLiteral("without a name") : name, folio.toPlainText(decimalChar))};
}

void ChartDelete(Book& book, int selected)
{
    // With AccountTop 20, top is 19: the slots from the selected one to 19 take their upper
    // neighbour and slot 20 is left over. With AccountTop 0 the floor keeps top at 0, so slot 1 is
    // copied down and must exist.
    const int top = std::max(book.AccountTop - 1, 0);
    for (int i = selected; i <= top; ++i)
        WriteChartSlot(book, i, ReadChartSlot(book, i + 1));
    // An empty name and a zero folio make the slot blank; its type and other texts stay if the
    // arrays keep their size.
    book.AccName[std::size_t(top + 1)].clear();
    book.AccFolio[std::size_t(top + 1)] = Currency();
    book.AccountTop = std::int16_t(top);
    if (top >= MinChartTop)
        book.resizeChart(std::int16_t(top));
}

bool SetChartType(Book& book, int selected, int type)
{
    std::uint8_t& stored = book.AccType[std::size_t(selected)];
    if (stored == std::uint8_t(type))
        return false;
    stored = std::uint8_t(type);
    return true;
}
