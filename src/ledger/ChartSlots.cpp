/*
 * Moves whole chart slots between a ChartSlot record and the book's parallel arrays, which share
 * one index and are taken to be equally long. AccountTop is left alone, so a caller that inserts
 * or removes must adjust it.
 */
#include "ledger/ChartSlots.h"

ChartSlot ReadChartSlot(const Book& book, int slot)
{
    const auto i = std::size_t(slot);
    // The values fill ChartSlot by position, so their order must follow its fields; swapped texts
    // would still compile.
    return {book.AccFolio[i], book.AccName[i], book.AccType[i], book.AccDetails[i], book.AccAddress[i],
            book.AccReserved[i]};
}

void WriteChartSlot(Book& book, int slot, ChartSlot value)
{
    const auto i = std::size_t(slot);
    book.AccFolio[i] = value.folio;
    book.AccName[i] = std::move(value.name);
    book.AccType[i] = value.type;
    book.AccDetails[i] = std::move(value.details);
    book.AccAddress[i] = std::move(value.address);
    book.AccReserved[i] = std::move(value.reserved);
}

void InsertChartSlot(Book& book, int at, ChartSlot value)
{
    // An offset equal to the slot count appends at the end.
    const auto offset = std::ptrdiff_t(at);
    book.AccFolio.insert(book.AccFolio.begin() + offset, value.folio);
    book.AccName.insert(book.AccName.begin() + offset, std::move(value.name));
    book.AccType.insert(book.AccType.begin() + offset, value.type);
    book.AccDetails.insert(book.AccDetails.begin() + offset, std::move(value.details));
    book.AccAddress.insert(book.AccAddress.begin() + offset, std::move(value.address));
    book.AccReserved.insert(book.AccReserved.begin() + offset, std::move(value.reserved));
}

void RemoveChartSlot(Book& book, int at)
{
    // Unlike an insertion, a removal needs an existing slot: erasing at the end position is
    // undefined.
    const auto offset = std::ptrdiff_t(at);
    book.AccFolio.erase(book.AccFolio.begin() + offset);
    book.AccName.erase(book.AccName.begin() + offset);
    book.AccType.erase(book.AccType.begin() + offset);
    book.AccDetails.erase(book.AccDetails.begin() + offset);
    book.AccAddress.erase(book.AccAddress.begin() + offset);
    book.AccReserved.erase(book.AccReserved.begin() + offset);
}
