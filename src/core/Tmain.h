#pragma once
// The program's one book session, and the old ways to it that the code
// still being moved onto the session uses: the open book and the shared
// state. A loader builds a new Book and hands it to the session only when
// it is complete.

#include "core/Book.h"
#include "core/BookSession.h"
#include "core/SharedState.h"

BookSession& ProgramSession();
Book& TheBook();
SharedState& Shared();
