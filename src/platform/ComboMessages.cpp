#include "platform/ComboMessages.h"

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
    // The list is shown only for a box on screen; its popup must not take
    // the keyboard from the box while the user types ahead.
    if (!combo->isVisible())
        return;
    if (show)
        combo->showPopup();
    else
        combo->hidePopup();
}

int CB_ADDSTRING(QComboBox* combo, const QString& item)
{
    combo->addItem(item);
    return combo->count() - 1;
}
