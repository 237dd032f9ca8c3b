#pragma once
// The balance of the shown entry and of the whole journal: debit and credit
// totals summed without overflow, the status captions the entry window
// shows for them, and what the Sum button fills in. Free of widgets.

#include "core/EntryFieldNumbers.h"
#include "core/EntryRules.h"

#include <QChar>
#include <QString>
#include <optional>

struct EntryTotals {
    Currency debit;
    Currency credit;
    Currency difference; // debit - credit
    friend bool operator==(const EntryTotals&, const EntryTotals&) = default;
};

// The totals of the lines bounds.first..bounds.last that lie in the
// journal; debit lines (kind 1) and credit lines (kind 2) count, others do
// not. Nothing when a total or the difference leaves the currency range.
std::optional<EntryTotals> SumEntryTotals(const Book& book, EntryBounds bounds);
// The same over the whole journal, lines 0..LastLine.
std::optional<EntryTotals> SumJournalTotals(const Book& book);

// The totals form: the system's number format (two decimals, halves away
// from zero, grouped) with a negative value in parentheses: (1,234.50).
constexpr AmountStyle TotalsStyle{.places = 2, .parentheses = true};

// What a balance check shows in the status label, and what becomes of the
// Sum button.
struct BalanceStatus {
    enum SumButtonChange { Keep, Show, Hide };
    QString caption;
    bool warning = false; // red rather than black
    SumButtonChange sumButton = Keep;
};

// The shown entry's totals (SumEntry). debitSingleRow and creditSingleRow
// tell whether that side shows one row only; the Sum button shows on an
// unbalanced entry when one side is still empty and a side has one row.
BalanceStatus EntryBalanceStatus(const std::optional<EntryTotals>& totals, bool debitSingleRow, bool creditSingleRow,
                                 NumberChars chars);
// The whole journal's balance (iSBalance); the Sum button is not touched.
BalanceStatus JournalBalanceStatus(const std::optional<EntryTotals>& totals, QChar decimalChar);

// What the Sum button writes: the amount box of row 0 on one side and its
// text. A simple entry copies the one filled amount to the other side; a
// compound entry puts the other side's total into the side with one row.
struct SumFill {
    enum Side { None, Debit, Credit };
    Side side = None;
    QString text;
    friend bool operator==(const SumFill&, const SumFill&) = default;
};
SumFill SumButtonFill(bool debitRow1Shown, bool creditRow1Shown, const QString& debitAmountText,
                      const QString& creditAmountText, const EntryTotals& totals, QChar decimalChar);
