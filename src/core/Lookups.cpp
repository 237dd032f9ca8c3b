/*
 * Walks the chart's parallel arrays of names and folios, where one slot index addresses both. The
 * look-ups by folio share AccountSlotByFolio, and its -1 becomes "" or "0" in the callers. The
 * widest name is found by measuring every name, and a small store shared by all callers, guarded
 * by a mutex, remembers recent answers.
 */
#include "core/Lookups.h"

#include "core/Book.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

namespace {
// The slots a look-up walks: 0 to AccountTop. Slots above it (a chart of
// fewer than 14 accounts keeps 14 slots) are not in use.
int slotsInUse(const Book& book)
{
    // AccountTop is an index, hence the + 1; the other two bounds keep the walk inside the chart
    // when AccountTop exceeds it.
    return std::min({int(book.AccountTop) + 1, book.chartSlots(), int(book.AccName.size())});
}
} // namespace

int AccountSlotByFolio(const Book& book, Currency folio)
{
    if (folio.raw() <= 0)
        return -1;
    const int slotCount = slotsInUse(book);
    for (int i = 0; i < slotCount; ++i) {
        if (book.AccFolio[i] == folio)
            return i;
    }
    return -1;
}

QString AccountNameByFolio(const Book& book, Currency folio)
{
    const int slot = AccountSlotByFolio(book, folio);
    return slot >= 0 ? book.AccName[slot] : QString();
}

Currency FolioByAccountName(const Book& book, const QString& name)
{
    if (name.isEmpty())
        return {};
    const int slotCount = slotsInUse(book);
    for (int i = 0; i < slotCount; ++i) {
        if (book.AccName[i] == name)
            return book.AccFolio[i];
    }
    return {};
}

QString AccountIndexByFolio(const Book& book, Currency folio)
{
    // "0" also stands for a real match in slot 0, so callers that must tell the two apart need
    // AccountSlotByFolio.
    return QString::number(std::max(AccountSlotByFolio(book, folio), 0));
}

QString LongestAccountName(const Book& book, const std::function<double(const QString&)>& textWidth)
{
    double bestWidth = 0;
    QString best;
    for (const QString& name : book.AccName) {
        // Rounding comes before the comparison: widths 50.2 and 50.4 tie at 50 and the earlier
        // name stays.
        const double width = std::nearbyint(textWidth(name));
        if (width > bestWidth) {
            bestWidth = width;
            best = name;
        }
    }
    return best;
}

QString LongestAccountName(const Book& book, const QString& context,
                           const std::function<double(const QString&)>& textWidth)
{
    if (context.isEmpty())
        return LongestAccountName(book, textWidth);
    struct Remembered {
        QString context;
        std::vector<QString> names;
        QString longest;
    };
    // A window and a printer, each in a font or two: a handful of contexts.
    constexpr std::size_t Kept = 4;
    static std::mutex guard;
    static std::deque<Remembered> remembered;
    {
        const std::lock_guard<std::mutex> lock(guard);
        // The names are compared as well as the context, so a renamed or added account misses and
        // is measured afresh.
        for (const Remembered& r : remembered) {
            if (r.context == context && std::ranges::equal(r.names, book.AccName))
                return r.longest;
        }
    }
    // Measured with the mutex released, so a slow textWidth does not hold up other callers.
    QString longest = LongestAccountName(book, textWidth);
    const std::lock_guard<std::mutex> lock(guard);
    // The entry added longest ago goes; a hit does not move its entry forward.
    if (remembered.size() == Kept)
        remembered.pop_back();
    remembered.push_front({context, book.AccName, longest});
    return longest;
}

Currency TruncateCurrency(Currency value, double places)
{
    // Tested first because an infinity or NaN cannot be cast to int.
    if (!std::isfinite(places) || places >= 4)
        return value;
    // Far below any sensible count of places, but kept within int for the cast.
    return value.floorToPlaces(static_cast<int>(std::nearbyint(std::max(places, -100.0))));
}
