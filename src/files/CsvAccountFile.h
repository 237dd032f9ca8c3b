#pragma once
// The CSV account file (".csv"): the chart of accounts, slot by slot, and
// the journal as comma-separated lines under two heading lines, in the
// Windows-1252 code page with CR LF line ends. No field is quoted, so the
// writer removes "," from every text.

#include "core/Book.h"
#include "core/DateValue.h"
#include "files/TextAccountFileFormat.h"
#include "files/WholeFile.h"
#include "platform/SystemLocale.h"

#include <QByteArray>
#include <QString>

// The heading line of the accounts, the first line of the file.
QByteArray CsvAccountHeading();
// The heading line of the entries, after the last account line.
QByteArray CsvEntryHeading();

// The whole file. Dates are written year-month-day ("2027-01-15") and
// amounts with "." as the decimal point and no grouping, so the file reads
// back the same under every regional setting; `locale` changes nothing.
// `progress` runs before journal line 0 and then every ProgressStep lines,
// in writing and in reading alike, so the wait window follows the journal.
QByteArray WriteCsvAccountFile(const Book& book, const SystemLocale& locale = SystemLocale::current(),
                               const FileProgress& progress = {});

// What a CSV file is read for; the messages differ.
enum class CsvReading { Load, Insert };

// Reads a CSV account file into a new book: the chart and the journal come
// from the file, everything else (the business name, settings, passwords,
// groups) from the open book. Dates are read as FileDateReader reads them,
// whatever the book's date style and `locale`. All or nothing: a line that
// cannot be read refuses the whole file, as does a date only guessed. `fileName`
// names the file in the message about a file that is no CSV account file;
// `today` dates the empty entry given when the file lists no entry line.
FileBookResult ReadCsvAccountFile(const QByteArray& bytes, const Book& open, const QString& fileName,
                                  const SystemLocale& locale = SystemLocale::current(), DateValue today = TodayDate(),
                                  const FileProgress& progress = {});

// The accounts and entry lines of a CSV file, checked as a load checks
// them, in a book that holds nothing else: its chart is the accounts in
// file order (AccountTop one below their number), its journal the entry
// lines in entries (empty, LastLine -1, when there is none). A file to
// insert may lack the entry heading; one to load may not.
FileBookResult ReadCsvContent(const QByteArray& bytes, const QString& fileName, CsvReading reading,
                              const FileProgress& progress = {});
