#pragma once
// Seeded random choices for the generated books of the file tests: one seed
// always gives the same book, so a failing seed can be run again.

#include "platform/CodePage.h"

#include <QString>

#include <cstdint>
#include <random>

class Picker {
public:
    explicit Picker(std::uint64_t seed) : m_random(seed) {}

    // 0 to n, both included.
    int upTo(int n) { return int(m_random() % std::uint64_t(n + 1)); }
    bool oneIn(int n) { return upTo(n - 1) == 0; }
    // Any 64-bit value shifted right by up to 60 places: negative ones too.
    std::int64_t raw() { return std::int64_t(m_random()) >> upTo(60); }
    // Not negative, below 2^60.
    std::int64_t nonNegative() { return std::int64_t(m_random() >> (4 + upTo(56))); }

    // Up to `length` characters of the code page, NUL and the high half included.
    QString anyText(int length)
    {
        QString s;
        const int n = upTo(length);
        for (int i = 0; i < n; ++i)
            s += *CodePage::charOfCode(oneIn(4) ? upTo(255) : 'a' + upTo(25));
        return s;
    }

    // Up to `length` characters (at least one when asked) of the code page
    // other than NUL, line breaks and ",", without outer blanks: what a text
    // field of a line-based file can hold.
    QString plainText(int length, bool atLeastOne = false)
    {
        QString s;
        const int n = atLeastOne ? 1 + upTo(length - 1) : upTo(length);
        while (s.size() < n) {
            const int code = oneIn(4) ? 1 + upTo(254) : 'a' + upTo(25);
            if (code == '\r' || code == '\n' || code == ',')
                continue;
            s += *CodePage::charOfCode(code);
        }
        while (s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' ')))
            s.replace(s.startsWith(QLatin1Char(' ')) ? 0 : s.size() - 1, 1, QLatin1Char('x'));
        return s;
    }

private:
    std::mt19937_64 m_random;
};
