#include "core/Lookups.h"

#include "core/Book.h"

#include <cmath>

int AccountSlotByFolio(const Book& book, Currency folio)
{
    if (folio.raw() <= 0)
        return -1;
    const int slotCount = std::min<int>(book.chartSlots(), int(book.AccName.size()));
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
    const int slotCount = std::min<int>(book.chartSlots(), int(book.AccName.size()));
    for (int i = 0; i < slotCount; ++i) {
        if (book.AccName[i] == name)
            return book.AccFolio[i];
    }
    return {};
}

QString AccountIndexByFolio(const Book& book, Currency folio)
{
    return QString::number(std::max(AccountSlotByFolio(book, folio), 0));
}

QString LongestAccountName(const Book& book, const std::function<double(const QString&)>& textWidth)
{
    double bestWidth = 0;
    QString best;
    for (const QString& name : book.AccName) {
        const double width = std::nearbyint(textWidth(name));
        if (width > bestWidth) {
            bestWidth = width;
            best = name;
        }
    }
    return best;
}

Currency TruncateCurrency(Currency value, double places)
{
    if (!std::isfinite(places) || places >= 4)
        return value;
    return value.floorToPlaces(static_cast<int>(std::nearbyint(places)));
}
