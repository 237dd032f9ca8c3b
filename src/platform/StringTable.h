#pragma once
// The user-interface texts by id (110..331), one table per language in
// resources/strings/<language id>.txt; a language without a table, or a
// table without the id, falls back to English (1033).

#include <QString>

// The text of the id in the user-interface language of the SystemLocale in force.
QString LoadResString(int id);

// The text of the id in the given language's table, falling back to English;
// "" when no table has it.
QString LoadResString(int id, int languageId);
