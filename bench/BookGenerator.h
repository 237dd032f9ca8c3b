#pragma once
// Builds large books in memory for the benchmarks: a chart of 500 accounts
// (every fifth with two sub-accounts), a journal of simple and compound
// entries with notes, and ten entry groups. The same seed gives the same book.

#include "core/Book.h"

#include <cstdint>

struct BookShape {
    std::int32_t lines = 1000;
    int accounts = 500;
    std::uint64_t seed = 1;
};

Book GenerateBook(const BookShape& shape);

// The book of `lines` journal lines and `accounts` accounts (seed 42),
// generated once per process and kept for every benchmark that asks for it.
// With every fifth account's two sub-accounts and slot 0 the chart has
// 1 + accounts + 2 * ceil(accounts / 5) slots: 701 for 500 accounts.
const Book& CachedBook(std::int32_t lines, int accounts = 500);

// The name of the main account whose lines, its sub-accounts' included, are the most.
QString BusiestMainAccount(const Book& book);
