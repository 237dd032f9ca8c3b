/*
 * Ties the items of account boxes to folios, and reads or sets the account a box shows. When
 * reading, the current item counts only if its text equals the text in the box, because typing can
 * change the text while the index stays. Otherwise the account is looked up by its name.
 */
#include "shell/AccountBoxFolios.h"

#include "core/Lookups.h"

#include <QComboBox>

namespace {

// The raw number goes in as a qint64, the same form that findData is given to search for; stored
// and searched values must be made alike to match.
QVariant FolioData(Currency folio)
{
    return QVariant::fromValue(qint64(folio.raw()));
}

} // namespace

void AccountListModel::setAccounts(const QStringList& names, std::vector<Currency> folios)
{
    // Set before the names, because setStringList resets the model and a box may then ask data()
    // for the new folios at once.
    m_folios = std::move(folios);
    m_folios.resize(std::size_t(names.size()));
    setStringList(names);
}

QVariant AccountListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole)
        return QStringListModel::data(index, role);
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= m_folios.size())
        return {};
    return FolioData(m_folios[std::size_t(index.row())]);
}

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

void ShowAccountNameInBox(QComboBox& box, const QString& name, Currency folio)
{
    int item = -1;
    if (!name.isEmpty()) {
        const int found = box.findData(FolioData(folio));
        if (found >= 0 && box.itemText(found) == name)
            item = found;
    }
    // The index goes first: setting it writes the item's text, or an empty one for -1, into an
    // editable box and would replace a name set earlier.
    if (box.currentIndex() != item)
        box.setCurrentIndex(item);
    if (box.currentText() != name)
        box.setEditText(name);
}

Currency ChosenAccountForLine(const QComboBox& box, const Book& book, Currency lineFolio)
{
    const int at = box.currentIndex();
    if (at >= 0 && box.itemText(at) == box.currentText()) {
        const QVariant folio = box.itemData(at);
        if (folio.isValid())
            return Currency::fromRaw(folio.toLongLong());
    }
    // Tried before the lookup by name: with two accounts called Cash, folio 10 first and 20 after
    // it, a line on 20 keeps 20, where the lookup would give 10.
    if (box.currentText() == AccountNameByFolio(book, lineFolio))
        return lineFolio;
    return FolioByAccountName(book, box.currentText());
}
