#pragma once
// Compares two books field by field over what the account file keeps, so a
// failing test names the first field that differs.

#include "core/Book.h"

#include <QString>

// "" when the books agree; otherwise the first differing field, e.g. "Lines[12].LineNote".
QString BookDifference(const Book& a, const Book& b);
