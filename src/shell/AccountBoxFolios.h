#pragma once
// An account box whose items carry their accounts' folios, so that two
// accounts of one name (which an old file may hold) stay two accounts: the
// folio chosen is the chosen item's, not the first account of its name.

#include "core/Currency.h"

#include <QStringListModel>

#include <vector>

class QComboBox;
struct Book;

// One list of account names that many boxes share, each item carrying its
// account's folio as the boxes' item data.
class AccountListModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    // The names in list order and the folio of each (same length).
    void setAccounts(const QStringList& names, std::vector<Currency> folios);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<Currency> m_folios;
};

// Gives items 0 .. folios.size() - 1 of the box their folios.
void SetAccountBoxFolios(QComboBox& box, const std::vector<Currency>& folios);

// The folio of the listed item whose name the box shows; when the box shows
// a name no item holds, the folio of the first account of that name (0 for none).
Currency AccountBoxFolio(const QComboBox& box, const Book& book);

// Shows the account of `folio` in the box: its own item when listed, else its name.
void ShowAccountInBox(QComboBox& box, const Book& book, Currency folio);

// Shows `name` in the box, the listed item of account `folio` current when
// the list holds it, else no item: never another account of the same name.
void ShowAccountNameInBox(QComboBox& box, const QString& name, Currency folio);

// The account a name box chose for a line booked on `lineFolio`: the chosen
// item's folio; with no item chosen, the line's own account when the box
// shows its name, else the first account of the name shown (0 for none).
Currency ChosenAccountForLine(const QComboBox& box, const Book& book, Currency lineFolio);
