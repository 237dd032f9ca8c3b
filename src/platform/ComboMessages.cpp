#include "platform/ComboMessages.h"

#include "platform/ComboDropList.h"

#include <QComboBox>

int CB_FINDSTRING(const QComboBox* combo, int start, const QString& prefix)
{
    const int count = combo->count();
    if (count == 0)
        return -1;
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void CB_SHOWDROPDOWN(QComboBox* combo, bool show)
{
    // The list is shown only for a box on screen, and as a list that leaves
    // the keyboard with the box: the box's own pop-up would take every
    // further key of the user typing ahead.
    if (!show) {
        ComboDropList::Close(combo);
        combo->hidePopup();
    } else if (combo->isVisible()) {
        ComboDropList::Open(combo);
    }
}

int CB_ADDSTRING(QComboBox* combo, const QString& item)
{
    combo->addItem(item);
    return combo->count() - 1;
}

void SetComboText(QComboBox* combo, const QString& text)
{
    const int item = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (combo->currentIndex() != item)
        combo->setCurrentIndex(item);
    if (combo->currentText() != text)
        combo->setEditText(text);
}
