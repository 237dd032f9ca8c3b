#pragma once
// Account names as the account file will hold them. The file's code page
// has no place for some characters and writes each as "?", so two names
// that differ only there ("Car☃" and "Car?") become one name once saved,
// and the second account can no longer be found by its name. Every check
// for a name in use compares names in this form.

#include "core/Currency.h"

#include <QString>

// The name as it reads back from the account file.
QString StoredName(const QString& name);

// A note for a message about two names that are one name as stored but
// differ as typed: "Both are stored as "Car?"."; "" when they are equal as typed.
QString StoredAlikeNote(const QString& first, const QString& second);

// Why an account cannot join a chart in which another folio has its name
// as stored.
QString AccountNameClashMessage(Currency firstFolio, Currency secondFolio, const QString& name);
