#pragma once
// The rolling calculator's adding-machine tape without its window: the
// lines (a value and the operator that applies it), the view over them
// (V, the line in the top row, and its maximum M) and the edits that keys,
// menus and layouts make.

#include "core/AmountFormat.h"
#include "core/ExactDecimal.h"

#include <QChar>
#include <QString>

#include <vector>

// One tape value: never set (a line added by growth), the integer 0 of a
// cleared line, or an exact decimal (typed, pasted, or an entry amount
// pasted from the main window, which is held exactly).
struct RollValue {
    enum class Kind : std::uint8_t { Empty, Zero, Decimal };
    Kind kind = Kind::Empty;
    ExactDecimal decimal;

    static RollValue zero() { return {Kind::Zero, {}}; }
    static RollValue of(const ExactDecimal& value) { return {Kind::Decimal, value}; }
    // The value as an exact decimal; an empty or cleared line is 0.
    ExactDecimal exact() const { return kind == Kind::Decimal ? decimal : ExactDecimal{}; }
    bool isZero() const { return exact().isZero(); }
};

// The highest view position: the tape holds at most 32,767 + VisibleRows + 1 lines.
inline constexpr int MaxViewLine = 32767;
// A paste stops after the line whose growth raised M above this.
inline constexpr int PasteViewLimit = 32000;

enum class CalcModes { Total = 0, Average = 1, Median = 2, Mode = 3 };

struct RollingTape {
    std::vector<RollValue> RollValues; // lines 0 .. U
    std::vector<QChar> LineOps;        // "+", "-", "x" or "/" per line
    int VisibleRows = 0;               // index of the last input row shown
    int V = 0;                         // the line shown in row 0
    int M = 0;                         // the view's maximum
    int DecimalPlaces = 2;             // 0..6, 24, or 25 = "Variable"
    int CalcMode = 0;                  // a CalcModes value

    int U() const { return int(RollValues.size()) - 1; }
};

// Clear: lines 0 .. lastRow hold 0 with "+", V = M = 0.
void ClearTape(RollingTape& tape, int lastRow);

// Adds one line (M + 1, the tape extended to M + VisibleRows) with the
// given operator. False, with nothing changed, at the size limit.
bool GrowTape(RollingTape& tape, QChar op);

// Enter or an operator key in the last visible row: a new line at the end
// of the tape (taking `op`), or one line further down. Either way the view
// moves one line; false when the tape is at its size limit and nothing moved.
bool AdvanceTape(RollingTape& tape, QChar op);

// A tape value read as every amount is (ReadAmountDigits: the system's
// decimal character, grouping only between groups of digits), or in
// parentheses for a negative one as spreadsheets write it, held exactly:
// the value, or text that is no amount, or an amount beyond the range a
// tape line holds.
struct RollReading {
    enum class Kind { Value, NotAmount, TooLarge };
    Kind kind = Kind::NotAmount;
    ExactDecimal value;
};
RollReading ReadRollAmount(const QString& text, NumberChars chars);

// The typed text of the box showing `line`: empty is 0; otherwise read by
// ReadRollAmount. Text that is no amount stores nothing: the line holds 0,
// never a figure the box no longer shows. A number beyond the range leaves
// the line as it was, and the caller refuses it.
enum class TypedValue { Stored, Unreadable, TooLarge };
TypedValue StoreTyped(RollingTape& tape, int line, const QString& text, QChar thousandSep, QChar decimalSep);

// The next operator of the operator button's cycle + - x / +; any other
// character stays.
QChar NextOperator(QChar op);

// Layout: the view's maximum after VisibleRows changed, the tape extended
// (empty lines with "+") when it has fewer lines than rows.
void FitTapeToRows(RollingTape& tape);

// Sort: the nonzero values in ascending order at the front, then the zero
// and empty lines; the operators stay on their lines.
void SortTape(RollingTape& tape);
