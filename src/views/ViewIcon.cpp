#include "views/ViewIcon.h"

#include "controls/Pictures.h"

#include <QApplication>
#include <QPixmap>
#include <QVariant>

QIcon TAccountWindowIcon()
{
    // One icon for the program, kept with the application object: the window
    // system's link caches the pictures of every icon it is given under that
    // icon's own key until the program ends, so an icon made afresh for each
    // window would keep its pictures (some 4 KB) long after the window closed.
    static const char* const kept = "nvTAccountWindowIcon";
    if (qApp) {
        const QVariant icon = qApp->property(kept);
        if (icon.canConvert<QIcon>())
            return icon.value<QIcon>();
    }
    const QIcon icon(QPixmap::fromImage(ToolbarIconPicture(4)));
    if (qApp)
        qApp->setProperty(kept, QVariant::fromValue(icon));
    return icon;
}
