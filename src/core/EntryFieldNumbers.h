#pragma once
// How the entry window reads the numbers typed or pasted into an entry:
// folios, amounts and the number fields of the entry clipboard text. The
// reading is exact, with no floating point; values are rounded to four
// decimals, halves to even.

#include "core/AmountFormat.h"
#include "core/CurrencyDigits.h"
#include "core/EntryRules.h"
#include "platform/DigitGrouping.h"

#include <QChar>
#include <QString>
#include <optional>

class BookSession;
struct SharedState;

// A folio box's text: "-", "." and the system's decimal character all
// stand for the decimal point ("110-1" is 110.1 on any system). The folio
// is the leading number; 0 when there is none or it is out of range.
Currency ReadFolioText(const QString& text, QChar decimalChar);

// A folio box's text, read as the amount boxes read amounts: blanks around
// it ignored, digits with at most one decimal point, which is "-", "." or
// the system's decimal character; an empty box is folio 0 (no account).
// Nothing for any other text: the other locale's decimal mark ("110,1"
// where "." is the decimal character, once read as 1101), a second point,
// a letter, a fifth decimal that is not 0, a folio beyond the currency
// range. The box stores nothing then.
std::optional<Currency> ReadFolioBox(const QString& text, QChar decimalChar);

// The one reading of an amount typed or pasted into any box of any window.
// Blanks around the text are ignored; then an optional sign ("-" or "+"),
// the whole part, and optionally the decimal character and the decimals.
// A grouping character may stand only between groups of digits of the
// whole part: groups of three after a first group of one to three digits
// ("1.234.567,89" where "." groups), or the lakh grouping of a last group
// of three after groups of two ("12,34,567.89"). Where the grouping is a
// space any space stands for it, and an apostrophe grouping also takes the
// typed apostrophe. Anything else is not an amount: a grouping character
// elsewhere ("1234.56" where "." groups), a second decimal character, a
// letter, an empty text. Nothing then.
std::optional<LeadingDecimal> ReadAmountDigits(const QString& text, NumberChars chars);

// An amount box's text by the one reading above; an empty box is 0. Text
// that is not an amount, beyond the currency range, or with a fifth decimal
// that is not 0 (an amount the book cannot hold: it keeps four) cannot be
// read: the box stores nothing from it. A negative amount is refused.
struct AmountReading {
    enum Kind { Amount, Negative, Unreadable };
    Kind kind = Unreadable;
    Currency value; // the amount when kind is Amount, else 0
};
AmountReading ReadAmountText(const QString& text, QChar decimalChar, QChar groupChar);

// Whether the text is a number by the one reading of amounts with a fifth
// decimal that is not 0: a figure the book cannot keep, never to be rounded
// in silence.
bool HoldsFifthDecimal(const QString& text, NumberChars chars);

// The characters in force (DecimalSep and ThousandSep of the shared state).
NumberChars CurrentNumberChars(const SharedState& shared);
// How the rows write numbers with the book's folio-dash setting in force.
EntryTextRules CurrentEntryTextRules(const BookSession& session);
