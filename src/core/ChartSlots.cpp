/*
 * Treats the six parallel chart arrays as one list of slots. Insert and remove check range and
 * shape before touching the book, so a refusal leaves it as it was. They then shift all six arrays
 * alike and let WriteChartSlot fill or blank the one slot left over. AccountTop is the last slot
 * in use, and the arrays may be longer than it says.
 */
#include "core/ChartSlots.h"

#include <algorithm>
#include <utility>

namespace {

// Runs `apply` on each of the six chart arrays.
template <class Apply>
void forEachChartArray(Book& book, Apply apply)
{
    apply(book.AccFolio);
    apply(book.AccName);
    apply(book.AccType);
    apply(book.AccDetails);
    apply(book.AccAddress);
    apply(book.AccReserved);
}

bool withinArrays(const Book& book, int slot)
{
    return slot >= 0 && slot < book.chartSlots();
}

} // namespace

ChartSlot ReadChartSlot(const Book& book, int slot)
{
    // The shape check makes one index valid in all six arrays.
    if (!withinArrays(book, slot) || !ChartShapeProblem(book).isEmpty())
        return {};
    const auto i = std::size_t(slot);
    return {book.AccFolio[i], book.AccName[i], book.AccType[i], book.AccDetails[i], book.AccAddress[i],
            book.AccReserved[i]};
}

bool WriteChartSlot(Book& book, int slot, ChartSlot values)
{
    if (!withinArrays(book, slot) || !ChartShapeProblem(book).isEmpty())
        return false;
    const auto i = std::size_t(slot);
    book.AccFolio[i] = values.folio;
    book.AccName[i] = std::move(values.name);
    book.AccType[i] = values.type;
    book.AccDetails[i] = std::move(values.details);
    book.AccAddress[i] = std::move(values.address);
    book.AccReserved[i] = std::move(values.reserved);
    return true;
}

bool InsertChartSlot(Book& book, int slot, ChartSlot values)
{
    const int top = book.AccountTop;
    // A slot of top + 1 appends. top + 1 is also the present count, so a full chart is refused
    // before the arrays grow.
    if (slot < 0 || slot > top + 1 || top + 1 >= MaxChartAccounts || !ChartShapeProblem(book).isEmpty())
        return false;
    book.resizeChart(std::int16_t(top + 1));
    // With top 4 and slot 2, slots 2 to 4 move to 3 to 5, the highest first, so none is
    // overwritten before it has moved.
    forEachChartArray(book, [&](auto& array) {
        std::move_backward(array.begin() + slot, array.begin() + top + 1, array.begin() + top + 2);
    });
    return WriteChartSlot(book, slot, std::move(values));
}

bool RemoveChartSlot(Book& book, int slot)
{
    const int top = book.AccountTop;
    if (slot < 0 || slot > top || !ChartShapeProblem(book).isEmpty())
        return false;
    forEachChartArray(book, [&](auto& array) {
        std::move(array.begin() + slot + 1, array.begin() + top + 1, array.begin() + slot);
    });
    // Blanked before the resize, because a short chart keeps this slot in its arrays, where the
    // old top values would otherwise linger.
    WriteChartSlot(book, top, {});
    book.resizeChart(std::int16_t(top - 1));
    return true;
}

bool IsBlankSlot(const Book& book, int slot)
{
    return withinArrays(book, slot) && book.AccName[std::size_t(slot)].isEmpty()
           && book.AccFolio[std::size_t(slot)].isZero();
}

QString ChartShapeProblem(const Book& book)
{
    if (book.AccountTop < -1)
        return QStringLiteral("The chart of accounts has a negative last account number.");
    // Below MinChartTop the arrays stay at their least size, even for an empty chart with
    // AccountTop -1.
    const auto slotCount = std::size_t(std::max<int>(book.AccountTop, MinChartTop) + 1);
    for (const std::size_t size : {book.AccFolio.size(), book.AccName.size(), book.AccType.size(),
                                   book.AccDetails.size(), book.AccAddress.size(), book.AccReserved.size()}) {
        if (size != slotCount)
            return QStringLiteral("The chart of accounts does not hold the slots its last account number says.");
    }
    return {};
}
