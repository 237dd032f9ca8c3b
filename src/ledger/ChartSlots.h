#pragma once
// One chart slot as a record: the six parallel chart arrays read, written,
// inserted and removed together, so no array can fall out of step.

#include "core/Book.h"

struct ChartSlot {
    Currency folio;
    QString name;
    std::uint8_t type = 0;
    QString details;
    QString address;
    QString reserved;

    friend bool operator==(const ChartSlot&, const ChartSlot&) = default;
};

ChartSlot ReadChartSlot(const Book& book, int slot);
void WriteChartSlot(Book& book, int slot, ChartSlot value);
// Inserts the slot at `at` (0 .. slots) in all six arrays; later slots move up one.
void InsertChartSlot(Book& book, int at, ChartSlot value);
// Removes slot `at` from all six arrays; later slots move down one.
void RemoveChartSlot(Book& book, int at);

// A slot is blank when it has neither name nor folio.
inline bool IsBlankSlot(const Book& book, int slot)
{
    return book.AccName[std::size_t(slot)].isEmpty() && book.AccFolio[std::size_t(slot)].isZero();
}
