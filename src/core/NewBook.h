#pragma once
// The book the program starts with when no file is opened: an empty
// journal, a 14-slot chart holding only "Balance b/f", ten empty groups
// titled "Group 1".."Group 10" and the default settings.

#include "core/Book.h"

struct SystemLocale;

// Date style of a new book from the system's short date: 2 ("dd/mm/yyyy")
// or 6 ("mm/dd/yyyy") when the short date of 31 December 1899 is longer
// than 10 characters (by its first character "3" or not), else 0 (the
// system short date).
std::int16_t DefaultDateStyle(const SystemLocale& locale);

// The title of group k (0 to 9) in a new book: "Group 1".."Group 10".
QString DefaultGroupName(int k);

// appFontName is the design font of the help window.
Book MakeNewBook(const SystemLocale& locale, DateValue today, const QString& appFontName = QStringLiteral("Arial"));
