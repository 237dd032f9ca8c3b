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

// The range [first, last) of the `n` characters without the padding.
template <typename Char>
std::pair<std::size_t, std::size_t> UnpaddedRange(const Char* chars, std::size_t n)
{
    std::size_t first = 0;
    std::size_t last = n;
    while (first < last && IsFieldPadding(chars[first]))
        ++first;
    while (last > first && IsFieldPadding(chars[last - 1]))
        --last;
    return {first, last};
}

template <typename Char, std::size_t N>
std::pair<std::size_t, std::size_t> UnpaddedRange(const std::array<Char, N>& chars)
{
    return UnpaddedRange(chars.data(), N);
}

// The count of the `n` characters before the trailing padding.
template <typename Char>
std::size_t UnpaddedEnd(const Char* chars, std::size_t n)
{
    std::size_t last = n;
    while (last > 0 && IsFieldPadding(chars[last - 1]))
        --last;
    return last;
}

template <typename Char, std::size_t N>
std::size_t UnpaddedEnd(const std::array<Char, N>& chars)
{
    return UnpaddedEnd(chars.data(), N);
}
