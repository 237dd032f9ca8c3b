#pragma once
// The one rule of line sides that reading and writing an account file
// share, so that Save never writes what the loader would refuse: a journal
// line is a debit or a credit; a group line with no side is dropped when
// it books nothing and refuses the file when it books something.

#include "core/Book.h"
#include "core/EntryNumber.h"

#include <QString>
#include <cstdint>
#include <vector>

// Why a journal line cannot be read ("" when it is a debit or a credit).
// `lineIndex` counts from 0.
QString JournalLineSideProblem(const EntryLine& line, const EntryNumber& entryNumber, std::size_t lineIndex);

// Reads group `groupIndex` (0 for group 1) as journal lines are read: its
// empty lines with no side are dropped. Returns why the group cannot be
// read, naming the group and the line, or "" with the group's kept lines.
QString ReadGroupLineSides(std::vector<EntryLine>& lines, int groupIndex);

// Why the book's groups could not be read back ("" when they can).
QString GroupLineSideProblem(const Book& book);
