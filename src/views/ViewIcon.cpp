#include "views/ViewIcon.h"

#include "controls/Pictures.h"

#include <QPixmap>

QIcon TAccountWindowIcon()
{
    return QIcon(QPixmap::fromImage(ToolbarIconPicture(4)));
}
