#pragma once
// Writing and reading dates in the book's date style (DateStyleIndex):
// 0 the system short date, 1 "dd/mm/yy", 2 "dd/mm/yyyy", 3 "dd-mm-yy",
// 4 "dd-mm-yyyy", 5 "mm/dd/yy", 6 "mm/dd/yyyy", 7 "mm-dd-yy",
// 8 "mm-dd-yyyy"; "/" stands for the system's date separator.

#include "core/DateValue.h"

#include <QString>

class BookSession;
struct SystemLocale;

constexpr int DateStyleCount = 9;

// d written in the style; "" for a style outside 0..8 or a date outside
// the years 100 to 9999. A style of two-digit years writes the year with
// four digits where two would read back in another century (1946 in 2026),
// so that every text written reads back as the same date.
QString FormatEntryDate(DateValue d, int style, const SystemLocale& locale);

// d in the system's short-date form (style 0), as documents, exports, sheets
// and e-mails write a date whatever the book's style: four-digit years where
// two would read back in another century, as FormatEntryDate writes them.
QString FormatSystemShortDate(DateValue d, const SystemLocale& locale);

// The date the text denotes in the style, 0 when it is not a date. Styles 1
// to 8 are read by their own order of day and month whatever the system's
// order, with "/", "-", "." or the system's separator between the fields;
// style 0 reads the system's short date. Two-digit years are completed by
// the window of completeTwoDigitYear (around today).
DateValue ParseEntryDate(const QString& text, int style, const SystemLocale& locale);

// The same for the style of `session`'s book and the system locale in
// force; ParseEntryDate also records the system's separator in the
// session's DateSep.
QString FormatEntryDate(DateValue d, const BookSession& session);
DateValue ParseEntryDate(const QString& text, BookSession& session);
