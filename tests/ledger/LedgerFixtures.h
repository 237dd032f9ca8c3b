#pragma once
// Small books for the ledger tests: a chart from a list of folios, and the
// printing of 128-bit totals in failure messages.

#include "core/Book.h"
#include "ledger/AccountBalances.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>

inline Currency Folio(double value)
{
    return Currency::fromDouble(value);
}

// A chart whose slots 0 .. folios.size() - 1 hold the folios (named "A0",
// "A1", ...); AccountTop is the last of them, and the arrays keep at least
// the 14 slots a chart always has.
inline Book ChartBook(std::initializer_list<Currency> folios)
{
    Book book;
    book.resizeChart(std::int16_t(int(folios.size()) - 1));
    int slot = 0;
    for (Currency folio : folios) {
        book.AccFolio[std::size_t(slot)] = folio;
        book.AccName[std::size_t(slot)] = QStringLiteral("A%1").arg(slot);
        ++slot;
    }
    return book;
}

inline std::string Int128Text(__int128 value)
{
    if (value == 0)
        return "0";
    unsigned __int128 magnitude = value < 0 ? -static_cast<unsigned __int128>(value) : value;
    std::string text;
    for (; magnitude != 0; magnitude /= 10)
        text += char('0' + int(magnitude % 10));
    if (value < 0)
        text += '-';
    std::reverse(text.begin(), text.end());
    return text;
}

inline void PrintTo(const AccountTotals& totals, std::ostream* out)
{
    *out << "{debit " << Int128Text(totals.debit) << ", credit " << Int128Text(totals.credit) << "}";
}
