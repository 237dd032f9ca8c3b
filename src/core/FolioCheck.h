#pragma once
// The folio check: every line that Save, Include or a paste writes names an
// account in the chart. A line fails it when its folio is not 0 and no
// account has it, or when it books an amount on folio 0 (no account). An
// empty line (folio 0, no amount) passes. Lines of entries that were so when
// the book was last read or saved, and that the user has not changed since,
// still save: the check looks only at entries changed since then.

#include "core/EntryRules.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The chart's folios, for checking many lines without a chart walk each.
class ChartFolios {
public:
    explicit ChartFolios(const Book& book);
    bool has(Currency folio) const;

private:
    std::vector<std::int64_t> m_sorted;
};

// Whether the line fails the folio check.
bool NamesNoAccount(const ChartFolios& chart, const EntryLine& line);

// The entries that failed the folio check when the book was last read or
// saved, each counted as often as the journal held it.
class FolioBaseline {
public:
    FolioBaseline() = default;
    explicit FolioBaseline(const Book& book);
    // Whether the entry is one the baseline holds, unchanged.
    bool holds(const Book& book, EntryBounds entry) const;

private:
    friend std::optional<EntryBounds> FirstChangedFolioFault(const Book&, const FolioBaseline&);
    std::map<QByteArray, int> m_entries;
};

// The first entry holding a line that fails the folio check and that is not
// one the baseline holds unchanged (none when every entry passes).
std::optional<EntryBounds> FirstChangedFolioFault(const Book& book, const FolioBaseline& baseline);

// The first line of `lines` that fails the folio check; none when all pass.
std::optional<std::size_t> FirstFolioFault(const Book& book, std::span<const EntryLine> lines);

// The entry's first line that fails the folio check (its first line when none does).
std::int32_t FirstFailingLine(const Book& book, EntryBounds entry);

// What a failing line's message says of it: "999 is not in the chart" or
// "a line of 50.00 has no account".
QString FolioFaultText(const EntryLine& line, const EntryTextRules& rules);

// The message of Save for an entry that fails the folio check, naming the
// entry by its number and its first failing line.
QString EntryFolioFaultMessage(const Book& book, EntryBounds entry, const EntryTextRules& rules);

// The message of Save for an entry one of whose boxes is marked: its text
// (`boxText`) is no folio (`folio`) or no amount the book can keep, and the
// box stored nothing from it. The entry is named as the folio check names it.
QString EntryMarkedBoxMessage(const Book& book, EntryBounds entry, const QString& boxText, bool folio);

// What such a message says of the box's text: "\"777,1\" is not a folio" or
// "\"1,23456\" is not an amount the book can keep (at most four decimals)".
QString MarkedBoxText(const QString& boxText, bool folio);
