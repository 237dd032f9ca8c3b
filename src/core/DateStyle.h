#pragma once
// Writing and reading dates in the book's date style (DateStyleIndex):
// 0 the system short date, 1 "dd/mm/yy", 2 "dd/mm/yyyy", 3 "dd-mm-yy",
// 4 "dd-mm-yyyy", 5 "mm/dd/yy", 6 "mm/dd/yyyy", 7 "mm-dd-yy",
// 8 "mm-dd-yyyy"; "/" stands for the system's date separator.

#include "core/DateValue.h"
#include "core/LongDates.h"

#include <QString>

class BookSession;
struct SystemLocale;

constexpr int DateStyleCount = 9;

// d written in the style; "" for a style outside 0..8 or a date outside
// the years 100 to 9999. A style of two-digit years writes the year with
// four digits where two would read back in another century (1946 in 2026),
// so that every text written reads back as the same date.
QString FormatEntryDate(DateValue d, int style, const SystemLocale& locale);

// d as every document, export, sheet, print and e-mail writes it in the
// style: always with a four-digit year, since a spreadsheet reads two digits
// as 1930..2029 (2046 as 1946) whatever window the program reads them by;
// and in characters the Windows code page of the files holds: ASCII digits,
// the system's date separator where the code page has it and "/" where it
// has not, no direction marks, and a month name it lacks as the month's
// number. "" as FormatEntryDate. The screen keeps FormatEntryDate.
QString FormatDocumentDate(DateValue d, int style, const SystemLocale& locale);
// The same in the style of `session`'s book and the system locale in force.
QString FormatDocumentDate(DateValue d, const BookSession& session);

// d in the system's short-date form (style 0) as documents write it
// whatever the book's style (FormatDocumentDate).
QString FormatSystemShortDate(DateValue d, const SystemLocale& locale);

// The written-out date of FormatLongDate as documents write it: as on the
// screen where the code page holds the month's name, else the month as a
// number: the day forms as FormatSystemShortDate, "mmm yyyy" as "MM/yyyy"
// ("yyyy/MM" on a year-first system) with the document's date separator.
QString FormatDocumentLongDate(DateValue d, LongDateForm form, const SystemLocale& locale);

// Where a written-out date goes: a window, a print or an e-mail, which show
// any character, or a document file in the code page.
enum class DateUse { Screen, Document };
// FormatLongDate or FormatDocumentLongDate by use, in the system locale in force.
QString FormatLongDateFor(DateValue d, LongDateForm form, DateUse use);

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
