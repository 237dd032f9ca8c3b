/*
 * Translates a failed write's errno into a classic error number, and an error number into the
 * sentence shown to the user. A number cannot carry the name of a refused link, so that name is
 * held in one shared string: it must be noted before the message for ErrRefusedLink is asked for,
 * and a later link replaces it.
 */
#include "core/FileErrors.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <cerrno>

namespace {

QString& refusedLink()
{
    static QString link;
    return link;
}

} // namespace

void NoteRefusedLink(const QString& link)
{
    refusedLink() = link;
}

QString RefusedLink()
{
    return refusedLink();
}

QString FileErrorMessage(int errNumber)
{
    switch (errNumber) {
    case ErrRefusedLink:
        return QStringLiteral("Nothing was written. \"%1\" is a link that is not followed: another user's link "
                              "in a shared folder, or a link to a file that is not there. Choose another name, or "
                              "remove the link.")
            .arg(refusedLink());
    // The literals repeat values of FileErrorNumber, so a changed number must be changed in both
    // places.
    case 7: return LoadResString(StringId::OutOfMemory);
    case 56: return LoadResString(StringId::DriveFailed);
    case 57: return QStringLiteral("The disk reported an error: the file could not be read or written completely.");
    case 61: return LoadResString(StringId::DriveFull);
    case 68: return LoadResString(StringId::DeviceNotOnline);
    case 70: return LoadResString(StringId::FileInUse);
    case 71: return LoadResString(StringId::NoDiskInSelectedDrive);
    case 75: return LoadResString(StringId::CannotWriteReadOnly);
    // Numbers without a sentence of their own, such as 53, end here.
    default:
        return QStringLiteral("Opening / File Data Mismatch Error ") + QString::number(errNumber)
            + QStringLiteral(" Please Contact Varnock Support");
    }
}

int WriteErrorNumber(int errnoValue)
{
    switch (errnoValue) {
    case 0:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return ErrPathFileAccess;
    default:
        return ErrDeviceIO;
    }
}
