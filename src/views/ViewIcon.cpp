#include "views/ViewIcon.h"

#include "controls/Pictures.h"
#include "views/RunningPictures.h"

#include <QApplication>
#include <QPixmap>
#include <QVariant>

namespace {

// One icon for the program under `name`, kept with the application object:
// the window system's link and the toolkit's picture cache keep the
// pictures of every icon they are given under that icon's own key until the
// program ends, so an icon made afresh for each window would keep its
// pictures (some KB) long after the window closed.
QIcon KeptIcon(const char* name, QImage (*picture)())
{
    if (qApp) {
        const QVariant icon = qApp->property(name);
        if (icon.canConvert<QIcon>())
            return icon.value<QIcon>();
    }
    const QIcon icon(QPixmap::fromImage(picture()));
    if (qApp)
        qApp->setProperty(name, QVariant::fromValue(icon));
    return icon;
}

QImage TAccountPicture()
{
    return ToolbarIconPicture(4);
}

} // namespace

QIcon TAccountWindowIcon()
{
    return KeptIcon("nvTAccountWindowIcon", TAccountPicture);
}

QIcon ReverseButtonIcon()
{
    return KeptIcon("nvReverseButtonIcon", ReversePicture);
}
