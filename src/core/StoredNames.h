#pragma once
// Account names as the account file will hold them. The file's code page
// has no place for some characters and writes each as "?", so two names
// that differ only there ("Car☃" and "Car?") become one name once saved,
// and the second account can no longer be found by its name. Every check
// for a name in use compares names in this form.

#include "core/Currency.h"

#include <QString>

// An account name as the book keeps it, wherever a name comes in (a file,
// a typed box): a line break (CR, LF or CR LF) becomes one space and a NUL
// goes, as the text and CSV files write them. A name kept with one would
// save as another name, perhaps one the chart already has, and the saved
// file would be refused.
QString AccountNameFrom(const QString& text);

// The name as it reads back from the account file.
QString StoredName(const QString& name);

// A note for a message about two names that are one name as stored but
// differ as typed: "Both are stored as "Car?"."; "" when they are equal as typed.
QString StoredAlikeNote(const QString& first, const QString& second);

// Why an account cannot join a chart in which another folio has its name
// as stored.
QString AccountNameClashMessage(Currency firstFolio, Currency secondFolio, const QString& name);
