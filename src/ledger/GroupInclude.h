#pragma once
// Include: a stored entry group added to the journal as new entries dated
// today, numbered on from the journal's last entry. Free of widgets.

#include "core/Book.h"

#include <QChar>
#include <cstdint>
#include <optional>
#include <vector>

// The running number the next entry takes: NextEntryNumber read as a
// number (with "." or decimalChar as the decimal point) and rounded
// exactly to a whole number, halves to even; none when it proposes none.
std::optional<std::int64_t> FirstIncludedNumber(const Book& book, QChar decimalChar);

// Appends every debit and credit line of `group` to the journal in order
// (a line with no side is left out, its note kept), dated `today`, not
// reconciled, numbered (when AutoIncrementId is 1) from
// FirstIncludedNumber up by one after each line that ends an entry. A last
// line without a note gets "_" in the journal. A blank starting entry
// nobody typed in is replaced (DropUntypedStart). Returns the last line added
// (the journal's last line when the group is empty).
std::int32_t IncludeGroup(Book& book, const std::vector<EntryLine>& group, DateValue today, QChar decimalChar);
