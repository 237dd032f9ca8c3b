#pragma once
// The commands that change the chart's shape while the chart editor is
// open: Insert after the selected slot and Delete of the selected slot,
// with the check that keeps Delete from leaving lines without an account.
// While the editor is open the arrays keep at least 14 slots and Delete
// may lower AccountTop below 13 without shrinking them; closing raises it.

#include "core/Book.h"

#include <QChar>
#include <QString>
#include <optional>

// Insert is refused once AccountTop is above this: the chart holds at most
// the slots 0 .. 32001.
constexpr int ChartInsertLimit = 32000;
// The message of a refused Insert.
QString ChartLimitMessage();

// Inserts a blank slot after `selected`: AccountTop becomes the arrays'
// upper bound + 1 (blank slots beyond AccountTop come back into the
// chart), the new slot has the selected slot's type and its folio + 2
// (110.1 gives 112.1). Returns the new slot; nothing, and nothing changed,
// when AccountTop is above the limit.
std::optional<int> ChartInsertAfter(Book& book, int selected);

// Why Delete leaves the chart as it is, if it does: the selected row is
// beyond AccountTop (a blank row of a short chart), or lines use the
// account's folio and no other slot has it.
struct ChartDeleteRefusal {
    bool beyondChart = false;
    QString message; // for an account in use; "" otherwise
};
std::optional<ChartDeleteRefusal> CheckChartDelete(const Book& book, int selected, QChar decimalChar);

// Removes slot `selected` (0 .. AccountTop): the later slots move down one
// and AccountTop goes down one, not below 0. The arrays shrink with it
// while AccountTop stays at 13 or more; below that they keep their size and
// the freed last slot is left without name and folio.
void ChartDelete(Book& book, int selected);

// Sets the selected slot's type; true when it changed.
bool SetChartType(Book& book, int selected, int type);
