#pragma once
// A set of distinct folios for the checks that walk the whole journal: an
// open-addressing hash table of the raw values, so a million look-ups stay
// within a few milliseconds. Folio 0 (no account) is never a member.

#include "core/Currency.h"

#include <cstdint>
#include <vector>

class FolioSet {
public:
    FolioSet() : m_keys(16, 0) {}

    bool contains(Currency folio) const
    {
        const std::int64_t key = folio.raw();
        if (key == 0)
            return false;
        for (std::size_t at = bucketOf(key);; at = (at + 1) & mask()) {
            if (m_keys[at] == key)
                return true;
            if (m_keys[at] == 0)
                return false;
        }
    }
    // Adds the folio (0 is ignored); true when it was not there yet.
    bool insert(Currency folio);
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    std::size_t mask() const { return m_keys.size() - 1; }
    std::size_t bucketOf(std::int64_t key) const
    {
        // Fibonacci hashing spreads folios that differ only in their whole
        // part (multiples of 10000) over the table.
        return std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    void grow();

    std::vector<std::int64_t> m_keys; // 0 marks a free place
    std::size_t m_size = 0;
    int m_shift = 60; // 64 - log2(table size)
};
