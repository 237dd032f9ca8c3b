#include "shell/FocusRing.h"

#include <QString>
#include <QWidget>

void ShowFocusRing(QWidget* box)
{
    // Keyed by the box's own object name, so that the rule reaches no box
    // inside it (a list's editor, a text area's scroll bars).
    if (box->objectName().isEmpty())
        box->setObjectName(QStringLiteral("focusRingBox"));
    const QString name = box->objectName();
    box->setStyleSheet(QStringLiteral("#%1 { border: 1px solid palette(dark); padding: 1px; }"
                                      " #%1:focus { border: 2px solid palette(highlight); padding: 0px; }")
                           .arg(name));
}
