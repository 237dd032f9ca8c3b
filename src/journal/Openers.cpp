/*
 * Puts the string table's word before a view's caption; a second call would prefix it again.
 */
#include "journal/Openers.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

QString ReconciledCaption(const QString& ownCaption)
{
    return LoadResString(StringId::Reconciled) + QLatin1Char(' ') + ownCaption;
}
