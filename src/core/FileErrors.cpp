#include "core/FileErrors.h"

#include "platform/StringTable.h"

QString FileErrorMessage(int errNumber)
{
    switch (errNumber) {
    case 7: return LoadResString(309);
    case 56: return LoadResString(310);
    case 57: return QStringLiteral("The disk reported an error: the file could not be read or written completely.");
    case 61: return LoadResString(311);
    case 68: return LoadResString(312);
    case 70: return LoadResString(313);
    case 71: return LoadResString(314);
    case 75: return LoadResString(315);
    default:
        return QStringLiteral("Opening / File Data Mismatch Error ") + QString::number(errNumber)
            + QStringLiteral(" Please Contact Varnock Support");
    }
}
