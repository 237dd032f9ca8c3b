#pragma once
// The bytes of the other edition's files, built in memory from the book: the
// header file (settings, a table of the chart's folios and the chart), the
// entry file (one record per journal line) and an entry-group file. Nothing
// here touches a file or changes the book.

#include "core/Book.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace EditionLayout {
// Folios the header's table holds: a chart of more slots cannot be exported.
constexpr int FolioSlots = 154;
constexpr int HeaderRecords = 6;
constexpr int HeaderRecordBytes = 1265;
// Where the header's settings end and its records begin (0-based offsets).
constexpr qsizetype HeaderRecordsOffset = 15;
constexpr qsizetype BusinessNameOffset = HeaderRecordsOffset + HeaderRecords * HeaderRecordBytes; // 7605
// Where the chart starts in the header file: every header file is longer.
constexpr qsizetype ChartOffset = 10'000'003;
// An entry record without its note's bytes.
constexpr int EntryRecordBytes = 46;
// A group line without its note's bytes, and where the lines of a group file start.
constexpr int GroupLineBytes = 24;
constexpr qsizetype GroupLinesOffset = 127;
} // namespace EditionLayout

// The bytes of one file, or why the book cannot be written in it.
struct EditionFileBytes {
    QByteArray bytes;
    QString problem; // what does not fit, in words; "" when the bytes are complete

    bool ok() const { return problem.isEmpty(); }
};

// The header file. Refused when the chart has more slots than the table
// holds or a setting's text does not fit its 16-bit count.
EditionFileBytes EditionHeaderFile(const Book& book);

// The entry file, lines 0 to LastLine. Refused for a date that is no day
// number of 32 bits, a note that does not fit its count, or a file too long
// for its 32-bit record positions.
EditionFileBytes EditionEntryFile(const Book& book);

// The file of one entry group, with lines 0 to U.
EditionFileBytes EditionGroupFile(const FixedText<GroupNameLength>& title, const std::vector<EntryLine>& lines);
