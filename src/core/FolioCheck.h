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
#include <utility>
#include <optional>
#include <span>
#include <vector>

// The chart's folios, for checking many lines without a chart walk each: a
// flat open-addressed table, so that a look-up is one or two probes of a
// table that stays in the cache, whatever the chart's size.
class ChartFolios {
public:
    explicit ChartFolios(const Book& book);
    bool has(Currency folio) const { return Probe(*this).has(folio); }

    // The table's look-up with the table in locals, for loops over millions of lines.
    class Probe {
    public:
        explicit Probe(const ChartFolios& chart)
            : m_slots(chart.m_slots.data()), m_mask(chart.m_slots.size() - 1), m_shift(chart.m_shift)
        {
        }
        bool has(Currency folio) const
        {
            const std::int64_t raw = folio.raw();
            if (raw <= 0)
                return false;
            for (std::size_t at = SlotOf(raw, m_shift);; at = (at + 1) & m_mask) {
                if (m_slots[at] == raw)
                    return true;
                if (m_slots[at] == 0)
                    return false;
            }
        }

    private:
        const std::int64_t* m_slots;
        std::size_t m_mask;
        int m_shift;
    };

private:
    static std::size_t SlotOf(std::int64_t raw, int shift)
    {
        return std::size_t((std::uint64_t(raw) * 0x9E3779B185EBCA87ULL) >> shift);
    }

    std::vector<std::int64_t> m_slots; // the folios' raw values; 0 marks a free slot
    int m_shift = 64;                  // a hash's top bits pick the slot
};

// Whether the line fails the folio check.
bool NamesNoAccount(const ChartFolios& chart, const EntryLine& line);

// The entries that failed the folio check when the book was last read or
// saved, each counted as often as the journal held it. An entry is kept as
// a 64-bit fingerprint of its lines and numbers (8 bytes and a little of
// the index each, whatever the entry's size), sorted and indexed by its
// top bits, so that building the baseline and looking an entry up are each
// linear in the journal.
class FolioBaseline {
public:
    FolioBaseline() = default;
    explicit FolioBaseline(const Book& book);
    // Whether the entry is one the baseline holds, unchanged.
    bool holds(const Book& book, EntryBounds entry) const;

private:
    friend std::optional<EntryBounds> FirstChangedFolioFault(const Book&, const FolioBaseline&);
    // The positions in m_keys of the entries with this fingerprint.
    std::pair<std::size_t, std::size_t> positionsOf(std::uint64_t key) const;

    std::vector<std::uint64_t> m_keys;        // sorted, one per failing entry
    std::vector<std::uint32_t> m_bucketStart; // where the keys of each top-bits bucket start
    int m_bucketShift = 64;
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
