#pragma once
// The program-wide open book and shared state that every window reads.
// A loader builds a new Book and assigns it here only when it is complete.

#include "core/Book.h"
#include "core/SharedState.h"

Book& TheBook();
SharedState& Shared();
