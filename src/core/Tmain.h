#pragma once
// The program's one book session, which the main window is given at
// start-up. A loader builds a new Book and hands it to the session only
// when it is complete.

#include "core/BookSession.h"

BookSession& ProgramSession();
