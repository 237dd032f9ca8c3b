#include "core/FileNames.h"

QString StripExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const int separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (dot < 0 || dot < separator)
        return name;
    return name.left(dot);
}
