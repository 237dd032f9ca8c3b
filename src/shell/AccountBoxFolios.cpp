#include "shell/AccountBoxFolios.h"

#include "core/Lookups.h"

#include <QComboBox>

void SetAccountBoxFolios(QComboBox& box, const std::vector<Currency>& folios)
{
    for (int i = 0; i < int(folios.size()) && i < box.count(); ++i)
        box.setItemData(i, QVariant::fromValue(qint64(folios[std::size_t(i)].raw())));
}

Currency AccountBoxFolio(const QComboBox& box, const Book& book)
{
    const int at = box.currentIndex();
    if (at >= 0 && box.itemText(at) == box.currentText()) {
        const QVariant folio = box.itemData(at);
        if (folio.isValid())
            return Currency::fromRaw(folio.toLongLong());
    }
    return FolioByAccountName(book, box.currentText());
}

void ShowAccountInBox(QComboBox& box, const Book& book, Currency folio)
{
    const QString name = AccountNameByFolio(book, folio);
    const int found = box.findData(QVariant::fromValue(qint64(folio.raw())));
    if (found >= 0 && box.itemText(found) == name)
        box.setCurrentIndex(found);
    box.setEditText(name);
}
