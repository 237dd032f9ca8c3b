#pragma once
// Fixed facts of the binary account file: the version markers, the format
// versions and the smallest size of each repeated item, by which a reader
// checks a count against the bytes that remain before it allocates.

#include <QChar>
#include <cstdint>

namespace AccountFileLayout {

constexpr QChar CurrentMarker = u'm';
constexpr QChar Version5Marker = u'5';

// Format versions as currency raw values (ten-thousandths).
constexpr std::int64_t FormatVersion5 = 50000;
constexpr std::int64_t FormatVersion6 = 60000;
constexpr std::int64_t FormatVersion7 = 70000;
constexpr std::int64_t WrittenFormatVersion = FormatVersion7;

// An entry line: date 8, kind 1, folio 8, amount 8, note 2 + L, reconciled 1.
constexpr int EntryLineMinBytes = 28;
// A journal line: its entry number (14 bytes) and an entry line.
constexpr int JournalLineMinBytes = 14 + EntryLineMinBytes;
// An old line: date 8, four currencies 32, note 2 + L, reconciled 1.
constexpr int OldEntryLineMinBytes = 43;
constexpr int OldJournalLineMinBytes = 14 + OldEntryLineMinBytes;
// One chart slot across the six arrays: the folio 8, the type byte 1 and
// four counted texts of 2 bytes at least (name, details, address, reserved).
constexpr int ChartSlotMinBytes = 8 + 2 + 1 + 2 + 2 + 2;
// A tagged value of type empty.
constexpr int TaggedMinBytes = 2;

} // namespace AccountFileLayout
