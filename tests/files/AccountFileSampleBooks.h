#pragma once
// Books for the account-file tests: the smallest book the layout describes
// and seeded random books that use every field, texts with characters of
// the whole code page included.

#include "AccountFileBuilder.h"
#include "core/Book.h"

#include <cstdint>

// 14 empty chart slots, no account list, empty groups titled "", no journal
// line, default settings with the font "Arial": the book that
// AccountFileParts{} lays out.
Book MinimalBook();

// A book of `lines` journal lines (at least 2) and varied content; the same
// seed gives the same book.
Book SampleBook(std::uint64_t seed, int lines);

// A book that uses every field (a password, a 200-slot chart, a group, two
// entries, settings both set and cleared) and the same content laid out
// field by field, as the caption "Norvale V7.5 : shop.acc" saves it.
struct BookAndLayout {
    Book book;
    AccountFileParts parts;
};
BookAndLayout FullBookAndLayout();
