#pragma once
// Small books for the chart tests: a new book's 14-slot chart, slots set by
// name and folio, and journal or group lines that use given folios.

#include "core/Book.h"
#include "core/NewBook.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"

#include <initializer_list>

inline Book NewChartBook()
{
    return MakeNewBook(SystemLocale{}, 45000);
}

inline void SetSlot(Book& book, int slot, const QString& name, double folio, int type = 0)
{
    if (slot >= book.chartSlots())
        book.resizeChart(std::int16_t(slot));
    book.AccName[std::size_t(slot)] = name;
    book.AccFolio[std::size_t(slot)] = Currency::fromDouble(folio);
    book.AccType[std::size_t(slot)] = std::uint8_t(type);
}

// One journal entry debiting the first folio and crediting each other one.
inline void BookLinesOn(Book& book, std::initializer_list<double> folios)
{
    std::vector<LineShape> lines;
    bool first = true;
    for (const double folio : folios) {
        lines.push_back({first ? DebitLine : CreditLine, folio, 10});
        first = false;
    }
    AppendEntry(book, QStringLiteral("7"), lines);
}
