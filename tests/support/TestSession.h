#pragma once
// A book session of a test's own, which the windows under test are handed
// instead of the program's, and the way a test arranges its book.

#include "core/BookSession.h"

// The session's book, for a test to arrange (or to break on purpose) before
// or between the steps it checks: writing it this way is no change of a
// window's, so it neither marks the book changed nor signals.
inline Book& ArrangedBook(BookSession& session)
{
    auto change = session.changeEntries();
    change.keepUnmarked();
    return change.book();
}
