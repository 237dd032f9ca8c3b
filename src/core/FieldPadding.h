#pragma once
// The padding of a fixed-width field of the account file: the spaces and
// NULs that fill a value out to the field's width, on either side.

#include <array>
#include <cstddef>
#include <utility>

template <typename Char>
constexpr bool IsFieldPadding(Char c)
{
    return c == Char(' ') || c == Char('\0');
}

// The range [first, last) of the characters without the padding.
template <typename Char, std::size_t N>
std::pair<std::size_t, std::size_t> UnpaddedRange(const std::array<Char, N>& chars)
{
    std::size_t first = 0;
    std::size_t last = N;
    while (first < last && IsFieldPadding(chars[first]))
        ++first;
    while (last > first && IsFieldPadding(chars[last - 1]))
        --last;
    return {first, last};
}

// The count of characters before the trailing padding.
template <typename Char, std::size_t N>
std::size_t UnpaddedEnd(const std::array<Char, N>& chars)
{
    std::size_t last = N;
    while (last > 0 && IsFieldPadding(chars[last - 1]))
        --last;
    return last;
}
