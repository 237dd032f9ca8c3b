#include "core/FileNames.h"

#include <algorithm>

QString StripExtension(const QString& name)
{
    const int separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // Dots that begin the file name belong to the name (.hidden has no
    // extension), so the search for the extension's dot starts after them.
    int nameStart = separator + 1;
    while (nameStart < name.size() && name.at(nameStart) == QLatin1Char('.'))
        ++nameStart;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return name;
    return name.left(dot);
}
