/*
 * Builds and reads file names made of a target, a mark, a process id, "-" and six random
 * characters, and clears temporary files left under them. MarkedName writes the form and processOf
 * reads it back, so a change to one must be made to the other. The sweep completes ended groups
 * first, then removes a temporary file only if its process has ended, no group record needs it and
 * its lock can be taken.
 */
#include "files/SaveFileNames.h"

#include "files/SaveFileGroup.h"
#include "platform/NamedFileLock.h"

#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray SaveFileMark(".nvsave-");
const QByteArray KeptFileMark(".nvkept-");
const QByteArray GroupRecordMark(".nvset-");
constexpr int RandomLetters = 6;

bool IsNameDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsNameDigit(c);
}

bool isRegularOwnFile(const struct stat& file)
{
    return S_ISREG(file.st_mode) && file.st_uid == ::geteuid();
}

// A file of the folder that is the user's own and no process holds: a save
// keeps its temporary file locked from its making until it is in place.
bool isUnheldOwnFile(int folder, const char* name)
{
    return NamedFileLock(folder, name, NamedFileLock::Form::Existing, isRegularOwnFile).taken();
}

// The target's path, the mark, this process's id, "-" and random letters.
QByteArray MarkedName(const QByteArray& target, const QByteArray& mark)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + mark + QByteArray::number(qint64(::getpid())) + '-';
    // sizeof counts the closing NUL too, so less 1 it is 62, and bounded gives 0 to 61.
    for (int i = 0; i < RandomLetters; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

} // namespace

QByteArray SaveFileTemporaryName(const QByteArray& target)
{
    return MarkedName(target, SaveFileMark);
}

QByteArray SaveFileKeptName(const QByteArray& target)
{
    return MarkedName(target, KeptFileMark);
}

QByteArray SaveFileGroupRecordName(const QByteArray& target)
{
    return MarkedName(target, GroupRecordMark);
}

bool SaveFileProcessRuns(qint64 process)
{
    // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it does but
    // may not be signalled.
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

namespace {

// The process a name of the mark's form names, or 0.
qint64 processOf(const QByteArray& fileName, const QByteArray& markText)
{
    // The last mark counts, since the target's own name may contain the same text.
    const qsizetype mark = fileName.lastIndexOf(markText);
    if (mark < 0)
        return 0;
    const QByteArray rest = fileName.mid(mark + markText.size());
    const qsizetype dash = rest.indexOf('-');
    // For "12-aB3xYz" the dash is at 2 and 9 - 2 - 1 leaves the six characters; a dash at 0 would
    // leave no id.
    if (dash <= 0 || rest.size() - dash - 1 != RandomLetters)
        return 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (i < dash ? !IsNameDigit(rest[i]) : i > dash && !isLetterOrDigit(rest[i]))
            return 0;
    }
    bool number = false;
    const qint64 process = rest.left(dash).toLongLong(&number);
    // Digits too many for a qint64 fail the conversion, and the name then counts as not of this
    // form.
    return number ? process : 0;
}

} // namespace

qint64 SaveFileProcessOf(const QByteArray& fileName)
{
    return processOf(fileName, SaveFileMark);
}

qint64 SaveFileGroupRecordProcessOf(const QByteArray& fileName)
{
    return processOf(fileName, GroupRecordMark);
}

void RemoveStaleSaveFiles(const QByteArray& folder)
{
    // This must come before the sweep, which would otherwise remove temporary files that a record
    // has yet to rename.
    const QSet<QByteArray> needed = CompleteEndedGroups(folder);
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    const int fd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const qint64 process = SaveFileProcessOf(QByteArray(entry->d_name));
        // This process's own files are skipped, as a save of its own may still be using them.
        if (process == 0 || process == qint64(::getpid()) || SaveFileProcessRuns(process)
            || needed.contains(QByteArray(entry->d_name)))
            continue;
        // The name is resolved against the open folder, since readdir gives it without a path.
        if (isUnheldOwnFile(fd, entry->d_name))
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(listing);
}
