#pragma once
// Books generated from a seed for the property tests: random charts with
// sub-accounts (before and after their control account, some typed across
// the profit line from it), sub-accounts whose control account is missing,
// accounts of every type with several capital accounts and drawings, a
// blank slot now and then (some with a deleted account's type left in
// them); journals with compound, one-sided
// and unbalanced entries, lines on folios outside the chart and on folio 0,
// dates out of order, on the period's boundaries and with times of day,
// and reconciled marks, lines without an account beside blank slots;
// awkward entries (credits before debits in any book, negative
// and zero amounts, credits that cancel out); capital paid in now and then,
// with one partner overdrawn. The same seed always gives the same book.

#include "core/Book.h"

#include <cstdint>
#include <vector>

struct GeneratedBook {
    Book book;
    DateValue firstDay = 0; // the lowest whole day of the journal
    DateValue lastDay = 0;  // the highest whole day of the journal
    // A few whole days worth computing statements at: before the first
    // line, on the first and the last day, in between and after the last.
    std::vector<DateValue> daysOfInterest;
    bool balanced = true; // every entry's debits equal its credits
};

// Which lines a generated book may hold.
enum class GeneratedFolios {
    Anywhere,     // now and then on folio 0, a folio outside the chart or a sub-folio of none
    InChartOnly,  // every line on a folio of the chart (a book period close accepts)
};

GeneratedBook GenerateBook(std::uint32_t seed, GeneratedFolios folios = GeneratedFolios::Anywhere);

// The journal's debit total less its credit total over the lines dated (by
// their whole day) from `from` to `to`, both included: kind 1 lines are
// debits, kind 2 lines credits, other kinds neither.
__int128 JournalDifference(const Book& book, DateValue from, DateValue to);
