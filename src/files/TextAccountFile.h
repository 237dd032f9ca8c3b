#pragma once
// The text account file (".txt"): the business name, the chart of accounts
// grouped by type and the journal as readable lines between rule lines, in
// the Windows-1252 code page with CR LF line ends.

#include "core/Book.h"
#include "core/DateValue.h"
#include "files/TextAccountFileFormat.h"
#include "files/WholeFile.h"
#include "platform/SystemLocale.h"

#include <QByteArray>
#include <QString>

// The whole file. `caption` is the main window's caption, written after the
// version marker "m". Dates are written year-month-day ("2027-01-15") and
// amounts with "." as the decimal point and no grouping, so the file reads
// back the same under every regional setting; `locale` changes nothing.
// `progress` runs before journal line 0 and then every ProgressStep lines,
// in writing and in reading alike, so the wait window follows the journal.
QByteArray WriteTextAccountFile(const Book& book, const QString& caption,
                                const SystemLocale& locale = SystemLocale::current(), const FileProgress& progress = {});

// Reads a text account file into a new book: the chart, the journal and the
// business name come from the file, everything else (settings, passwords,
// groups) from the open book. Dates are read as FileDateReader reads them,
// whatever the book's date style and `locale`. All or nothing: a line that
// cannot be read refuses the whole file, as does a date only guessed. `today`
// dates the empty entry given to a file whose journal holds no line.
FileBookResult ReadTextAccountFile(const QByteArray& bytes, const Book& open,
                                   const SystemLocale& locale = SystemLocale::current(), DateValue today = TodayDate(),
                                   const FileProgress& progress = {});
