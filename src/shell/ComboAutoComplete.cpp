#include "shell/ComboAutoComplete.h"

#include "platform/ComboMessages.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr std::int16_t CtrlA = 1;

} // namespace

void ComboAutoComplete(QComboBox* combo, std::int16_t& keyAscii, UnmatchedKey unmatched)
{
    if (keyAscii == 13 || keyAscii == 8)
        return;
    QLineEdit* edit = combo->lineEdit();
    // Ctrl+A selects the box's text, so that typing replaces the account.
    if (keyAscii == CtrlA) {
        CB_SHOWDROPDOWN(combo, false);
        if (edit)
            edit->selectAll();
        keyAscii = 0;
        return;
    }
    // Escape and the other control keys type nothing: they close the list
    // and leave the box's text and account as they are.
    if (keyAscii > 0 && keyAscii < 32) {
        CB_SHOWDROPDOWN(combo, false);
        keyAscii = 0;
        return;
    }
    const QString typed = QString(QChar(static_cast<char16_t>(static_cast<std::uint16_t>(keyAscii))));
    QString prefix;
    if (!edit || !edit->hasSelectedText())
        prefix = combo->currentText() + typed;
    else
        prefix = edit->text().left(edit->selectionStart()) + typed;

    CB_SHOWDROPDOWN(combo, true);
    const int found = CB_FINDSTRING(combo, -1, prefix);
    if (found < 0 && unmatched == UnmatchedKey::Typed) {
        CB_SHOWDROPDOWN(combo, false);
        return;
    }
    if (found >= 0) {
        combo->setCurrentIndex(found);
        emit combo->activated(found);
        if (edit) {
            edit->setText(combo->itemText(found));
            const int start = int(prefix.size());
            edit->setSelection(start, int(edit->text().size()) - start);
        }
    }
    keyAscii = 0;
}
