/*
 * Adds folios by linear probing from the hashed bucket, doubling the table before it would pass
 * half full so that a probe for a new folio ends on a free place.
 */
#include "ledger/FolioSet.h"

bool FolioSet::insert(Currency folio)
{
    const std::int64_t key = folio.raw();
    if (key == 0)
        return false;
    if ((m_size + 1) * 2 > m_keys.size())
        grow();
    for (std::size_t at = bucketOf(key);; at = (at + 1) & mask()) {
        if (m_keys[at] == key)
            return false;
        if (m_keys[at] == 0) {
            m_keys[at] = key;
            ++m_size;
            return true;
        }
    }
}

void FolioSet::grow()
{
    std::vector<std::int64_t> old(m_keys.size() * 2, 0);
    old.swap(m_keys);
    // The shift must drop before the keys go back in, or bucketOf would use only half of the
    // doubled table.
    --m_shift;
    m_size = 0;
    for (const std::int64_t key : old) {
        if (key != 0)
            insert(Currency::fromRaw(key));
    }
}
