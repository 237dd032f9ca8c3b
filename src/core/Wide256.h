#pragma once
// A 256-bit unsigned integer of four 64-bit words, with the few operations
// exact decimal arithmetic needs: multiply and divide by a word, add,
// subtract, compare. Results that would leave 256 bits are the caller's
// to avoid.

#include <array>
#include <cstdint>

__extension__ typedef unsigned __int128 Wide128;

struct Wide256 {
    std::array<std::uint64_t, 4> w{}; // least significant word first

    static Wide256 of(Wide128 value)
    {
        return {{std::uint64_t(value), std::uint64_t(value >> 64), 0, 0}};
    }
    bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    // Whether the value fits in the given number of bits (at most 128).
    bool fitsBits(int bits) const
    {
        if (w[2] | w[3])
            return false;
        const Wide128 low = low128();
        return bits >= 128 || (low >> bits) == 0;
    }
    Wide128 low128() const { return (Wide128(w[1]) << 64) | w[0]; }

    // this = this * factor; the caller keeps the product inside 256 bits.
    void multiplyWord(std::uint64_t factor)
    {
        Wide128 carry = 0;
        for (auto& word : w) {
            const Wide128 product = Wide128(word) * factor + carry;
            word = std::uint64_t(product);
            carry = product >> 64;
        }
    }
    // this = this / divisor; returns the remainder.
    std::uint64_t divideWord(std::uint64_t divisor)
    {
        Wide128 remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const Wide128 part = (remainder << 64) | w[i];
            w[i] = std::uint64_t(part / divisor);
            remainder = part % divisor;
        }
        return std::uint64_t(remainder);
    }
    void add(const Wide256& other)
    {
        Wide128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            const Wide128 sum = Wide128(w[i]) + other.w[i] + carry;
            w[i] = std::uint64_t(sum);
            carry = sum >> 64;
        }
    }
    // this = this - other; the caller makes sure other is not larger.
    void subtract(const Wide256& other)
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t before = w[i];
            const std::uint64_t take = other.w[i] + borrow;
            w[i] = before - take;
            borrow = (take < borrow || before < take) ? 1 : 0;
        }
    }
    friend int compare(const Wide256& a, const Wide256& b)
    {
        for (int i = 3; i >= 0; --i)
            if (a.w[i] != b.w[i])
                return a.w[i] < b.w[i] ? -1 : 1;
        return 0;
    }
};

// 10^0 .. 10^19, every power of ten that fits a word.
inline constexpr std::array<std::uint64_t, 20> WordPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// value * 10^exponent for any exponent >= 0 that keeps it inside 256 bits.
inline void MultiplyPowerOfTen(Wide256& value, int exponent)
{
    for (; exponent > 19; exponent -= 19)
        value.multiplyWord(WordPowersOfTen[19]);
    value.multiplyWord(WordPowersOfTen[exponent]);
}
