#pragma once
// How the entry window reads the numbers typed or pasted into an entry:
// folios, amounts and the number fields of the entry clipboard text. The
// reading is exact, with no floating point; values are rounded to four
// decimals, halves to even.

#include "core/AmountFormat.h"
#include "core/CurrencyDigits.h"
#include "core/EntryRules.h"

#include <QChar>
#include <QString>
#include <optional>

class BookSession;
struct SharedState;

// A folio box's text: "-", "." and the system's decimal character all
// stand for the decimal point ("110-1" is 110.1 on any system). The folio
// is the leading number; 0 when there is none or it is out of range.
Currency ReadFolioText(const QString& text, QChar decimalChar);

// An amount box's text, read by the system's rules: the grouping character
// is skipped in the whole part, the decimal character marks the decimals,
// blanks around the number are ignored and an empty box is 0. Anything
// else (a letter, a second decimal character, a lone separator) cannot be
// read; a negative amount is refused.
struct AmountReading {
    enum Kind { Amount, Negative, Unreadable };
    Kind kind = Unreadable;
    Currency value; // the amount when kind is Amount
};
AmountReading ReadAmountText(const QString& text, QChar decimalChar, QChar groupChar);

// A number field of the entry clipboard text: its leading number, with "."
// or the system's decimal character as the decimal point; 0 when there is
// none or it is out of range.
Currency ReadClipboardNumber(const QString& text, QChar decimalChar);

// The characters in force (DecimalSep and ThousandSep of the shared state).
NumberChars CurrentNumberChars(const SharedState& shared);
// How the rows write numbers with the book's folio-dash setting in force.
EntryTextRules CurrentEntryTextRules(const BookSession& session);
// The same for the program's session.
NumberChars CurrentNumberChars();
EntryTextRules CurrentEntryTextRules();
