#pragma once
// The chart editor's closing: the checks a chart must pass before the
// editor closes, and the account-name list it then publishes. Only the first
// failure is reported; the slot it names is drawn red in the editor.

#include "core/Book.h"
#include "ledger/FolioSet.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

struct ChartProblem {
    QString message;
    QString title;        // "" for the program's title
    bool critical = false; // the critical icon
    int flaggedSlot = -1;  // the slot to draw red; -1 for none
    friend bool operator==(const ChartProblem&, const ChartProblem&) = default;
};

// Raises AccountTop to 13 when it is lower (the editor's rows keep 14
// slots); true when it changed.
bool RaiseChartTop(Book& book);

// Checks slots 0 .. AccountTop in this order: a name without a folio, a
// folio above 0 without a name, two slots with one folio, two slots with one
// name (exact, letter case and blanks counting, as the account file will
// store it: see StoredName), a sub-account whose type is drawn in another
// section of the statements than its control account's (StatementSection;
// both named, the message saying whether the two stand across the profit
// line), and last a folio that lines
// use and no slot has, unless it was already missing when the editor opened
// (`missingAtOpen`). Folios are written as plain text with the decimal
// character. Each duplicate check is one pass and reports the pair the
// slot-by-slot comparison of every slot with every other finds first.
std::optional<ChartProblem> CheckChart(const Book& book, const FolioSet& missingAtOpen, QChar decimalChar);

// The account-name list the closing publishes: every name of slots
// 0 .. AccountTop whose text is more than blanks, as stored, in slot order.
QStringList PublishedAccountList(const Book& book);
