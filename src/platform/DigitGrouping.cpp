/*
 * Holds two independent tests for a number reader: one recognises separator characters, the other
 * judges the digit counts found between them.
 */
#include "platform/DigitGrouping.h"

#include <algorithm>

namespace {

bool IsApostropheMark(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

} // namespace

bool IsGroupingMark(QChar c, QChar groupChar)
{
    if (c == groupChar)
        return true;
    if (groupChar.isSpace())
        return c.isSpace();
    if (IsApostropheMark(groupChar))
        return IsApostropheMark(c);
    return false;
}

bool WellGrouped(const QList<qsizetype>& groups, bool leadingZero)
{
    // Needs at least one count, since front() below has no meaning on an empty list.
    if (groups.size() == 1)
        return true;
    const qsizetype first = groups.front();
    if (leadingZero || first < 1 || first > 3 || groups.back() != 3)
        return false;
    const auto middle = groups.mid(1, groups.size() - 2);
    const bool threes = std::all_of(middle.begin(), middle.end(), [](qsizetype n) { return n == 3; });
    const bool twos = first <= 2 && std::all_of(middle.begin(), middle.end(), [](qsizetype n) { return n == 2; });
    // Counts 2, 2, 3 (12,34,567) pass as twos and 1, 3, 3 as threes.
    return threes || twos;
}
