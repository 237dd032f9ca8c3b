#pragma once
// The chart of accounts slot by slot: the six values of one slot as a
// record, read, written, inserted and removed across the six parallel
// arrays at once, and the one check of the chart's shape.

#include "core/Book.h"

#include <QString>
#include <cstdint>

// One slot of the chart. Folio 0 marks an empty slot; the fraction of a
// folio numbers a sub-account of the whole account (110.1 under 110).
struct ChartSlot {
    Currency folio{};
    QString name{};
    std::uint8_t type = 0; // an AccountType code
    QString details{};
    QString address{};
    QString reserved{};

    friend bool operator==(const ChartSlot&, const ChartSlot&) = default;
};

// The values of `slot`; a blank slot when it lies outside the arrays.
ChartSlot ReadChartSlot(const Book& book, int slot);

// Puts the values into `slot` of the arrays. False, and nothing written,
// when the slot lies outside them.
bool WriteChartSlot(Book& book, int slot, ChartSlot values);

// Inserts the values at `slot` (0 to AccountTop + 1): the slots from there
// to AccountTop move up one and AccountTop grows by one, the arrays with it.
// False, and the book unchanged, when the slot is out of that range, the
// chart already holds MaxChartAccounts slots or its shape is unsound.
bool InsertChartSlot(Book& book, int slot, ChartSlot values);

// Removes `slot` (0 to AccountTop): the slots above it move down one and
// AccountTop shrinks by one; the arrays keep at least MinChartTop + 1
// slots, the freed ones blank. False, and the book unchanged, when the slot
// is out of range or the chart's shape is unsound.
bool RemoveChartSlot(Book& book, int slot);

// A slot is blank when it has neither name nor folio.
bool IsBlankSlot(const Book& book, int slot);

// Why the chart is not in the shape every reader of it relies on; "" when
// it is: AccountTop from -1 to MaxChartAccounts - 1 and the six arrays each
// of max(AccountTop, MinChartTop) + 1 slots.
QString ChartShapeProblem(const Book& book);
