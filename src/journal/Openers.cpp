#include "journal/Openers.h"

#include "platform/StringTable.h"

QString ReconciledCaption(const QString& ownCaption)
{
    return LoadResString(288) + QLatin1Char(' ') + ownCaption;
}
