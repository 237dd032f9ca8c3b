#pragma once
// One column of the entry window's rows (31 a side), whose boxes are made
// when first reached for: an entry shows one row a side until it has more
// lines, and making all 186 boxes (62 of them editable lists) took a third
// of the program's start. Indexing a row that is not made yet has the
// window make the rows up to it; made() looks without making.

#include "core/EntryRules.h"

#include <array>
#include <cstddef>
#include <functional>

template <typename Box>
class EntryRowBoxes {
public:
    // `make(k)` makes the rows up to row k, placing this column's boxes.
    void setMaker(std::function<void(std::size_t)> make) { m_make = std::move(make); }

    Box* operator[](std::size_t k) const
    {
        if (!m_boxes[k])
            m_make(k);
        return m_boxes[k];
    }
    Box* at(std::size_t k) const { return (*this)[k]; }
    // Row k's box when the row is made, else nullptr.
    Box* made(std::size_t k) const { return m_boxes[k]; }
    void place(std::size_t k, Box* box) { m_boxes[k] = box; }

private:
    std::array<Box*, RowsPerSide> m_boxes{};
    std::function<void(std::size_t)> m_make;
};
