#include "ledger/FolioIndex.h"

#include "core/Book.h"

#include <algorithm>

FolioIndex::FolioIndex()
{
    build({}, 0);
}

FolioIndex::FolioIndex(const Book& book)
{
    // The same slots the look-ups walk: 0 to AccountTop, within the arrays.
    const int inUse = std::min({int(book.AccountTop) + 1, book.chartSlots(), int(book.AccName.size())});
    build(book.AccFolio, std::max(inUse, 0));
    for (int slot = 0; slot < m_slotCount; ++slot)
        m_section[std::size_t(slot)] =
            std::size_t(slot) < book.AccType.size() ? SectionOfType(book.AccType[std::size_t(slot)]) : StatementSection::Undrawn;
}

void FolioIndex::build(const std::vector<Currency>& folios, int slotCount)
{
    m_slotCount = slotCount;
    m_section.assign(std::size_t(slotCount), StatementSection::Undrawn);
    // At most half the entries in use keeps probe runs short; never full, so
    // a look-up of a missing folio always ends on a free entry.
    int bits = 4;
    while ((std::size_t(1) << bits) < std::size_t(slotCount) * 2)
        ++bits;
    m_table.assign(std::size_t(1) << bits, Entry{});
    m_mask = m_table.size() - 1;
    m_shift = 64 - bits;
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::int64_t key = folios[std::size_t(slot)].raw();
        if (key == 0)
            continue; // a blank slot
        std::size_t at = bucketOf(key);
        while (m_table[at].slot >= 0 && m_table[at].folio != key)
            at = (at + 1) & m_mask;
        if (m_table[at].slot < 0)
            m_table[at] = Entry{key, slot}; // a later slot with the same folio is never found
    }
}
