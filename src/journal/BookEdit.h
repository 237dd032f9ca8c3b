#pragma once
// An edit of the journal that says whether it wrote anything: the book is
// marked changed (and the change signalled) only when it did.

#include "core/BookSession.h"

#include <utility>

template <class Edit>
bool EditEntries(BookSession& session, Edit&& edit)
{
    auto change = session.changeEntries();
    const bool wrote = std::forward<Edit>(edit)(change.book());
    if (!wrote)
        change.keepUnmarked();
    return wrote;
}
