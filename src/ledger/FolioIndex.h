#pragma once
// The first chart slot of every folio, built once per computation so that a
// walk over the journal finds each line's account without scanning the chart.

#include "core/Currency.h"
#include "ledger/StatementSection.h"

#include <cstdint>
#include <vector>

struct Book;

class FolioIndex {
public:
    // An index that finds nothing.
    FolioIndex();
    // Indexes slots 0 .. AccountTop of the book's chart, as the look-ups walk
    // them, and the section of the statements each slot's type is drawn in.
    explicit FolioIndex(const Book& book);

    // The first slot whose folio equals `folio` exactly; -1 when no slot has
    // it. A blank slot (folio 0) is no account: folio 0 finds nothing, so a
    // line without an account is never booked to one.
    int firstSlot(Currency folio) const
    {
        const std::int64_t key = folio.raw();
        for (std::size_t at = bucketOf(key);; at = (at + 1) & m_mask) {
            const Entry& entry = m_table[at];
            if (entry.slot < 0)
                return -1;
            if (entry.folio == key)
                return entry.slot;
        }
    }

    // The slot of an account as AccountSlotByFolio finds it: the first slot
    // with that folio, and -1 for a folio of 0 or less.
    int accountSlot(Currency folio) const { return folio.raw() > 0 ? firstSlot(folio) : -1; }

    // Asks the processor to fetch where `folio` is looked up, ahead of firstSlot.
    void prefetch(Currency folio) const { __builtin_prefetch(&m_table[bucketOf(folio.raw())]); }

    // The chart slots indexed: 0 .. slotCount() - 1.
    int slotCount() const { return m_slotCount; }

    // The section of the statements a slot's type is drawn in; -1 (no
    // slot): Other, where the balance sheet lists lines outside the chart.
    StatementSection section(int slot) const
    {
        return slot >= 0 ? m_section[std::size_t(slot)] : StatementSection::Other;
    }

private:
    struct Entry {
        std::int64_t folio = 0;
        std::int32_t slot = -1; // -1 marks a free entry
    };

    void build(const std::vector<Currency>& folios, int slotCount);
    std::size_t bucketOf(std::int64_t key) const
    {
        // Fibonacci hashing: the high bits of the product spread folios that
        // differ only in their whole part (multiples of 10000) evenly.
        return std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    std::vector<Entry> m_table;
    std::vector<StatementSection> m_section; // per slot
    std::size_t m_mask = 0;
    int m_shift = 63;
    int m_slotCount = 0;
};
