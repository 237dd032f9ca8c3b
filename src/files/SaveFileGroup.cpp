#include "files/SaveFileGroup.h"

#include "core/FileErrors.h"
#include "files/CheckedSaveFile.h"
#include "files/FileErrorNumbers.h"
#include "files/SaveFileNames.h"
#include "platform/FileWrites.h"
#include "platform/NamedFileLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The first bytes of a group's record.
const QByteArray RecordMark("norvale save group 1\n");
// A step of the record: a temporary file put in place (its name, the
// target's, the name the older file is kept under), or a file removed.
const QByteArray PlaceStep("place");
const QByteArray RemoveStep("remove");

// What a target was before the group replaced it.
struct ReplacedTarget {
    bool existed = false;
    QByteArray kept;    // the older file under another name ("" for none)
    bool aside = false; // kept by its own rename: the target's name is free until the new file takes it
};

bool exists(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

QByteArray folderOf(const QByteArray& file)
{
    return QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
}

// Keeps the older file of the target under `kept` until the whole group is
// in place: a hard link to it, or, where the file system has none, the file
// itself renamed aside. Returns 0 or the errno of a file that could not be kept.
int keepTarget(const QByteArray& target, const QByteArray& kept, ReplacedTarget& replaced)
{
    replaced.existed = exists(target);
    if (!replaced.existed)
        return 0;
    if (LinkSavedFile(target, kept) == 0) {
        replaced.kept = kept;
        return 0;
    }
    if (exists(kept))
        return EEXIST;
    if (::rename(target.constData(), kept.constData()) != 0)
        return errno;
    replaced.kept = kept;
    replaced.aside = true;
    return 0;
}

// Puts the older file back under its name (its kept name goes with it), or
// removes a file that had none before it. An older file that cannot be put
// back keeps the name it was kept under.
void takeBack(const QByteArray& target, ReplacedTarget& replaced)
{
    if (!replaced.kept.isEmpty()) {
        if (::rename(replaced.kept.constData(), target.constData()) == 0)
            replaced.kept.clear();
    } else if (!replaced.existed) {
        ::unlink(target.constData());
    }
}

// One step of a record.
struct Step {
    bool place = false;
    QByteArray temporary; // place: the complete new file
    QByteArray target;
    QByteArray kept;      // place: the older file's name while the group runs
};

QByteArray recordBytes(const std::vector<Step>& steps)
{
    QByteArray bytes = RecordMark;
    for (const Step& step : steps) {
        const QList<QByteArray> fields = step.place
            ? QList<QByteArray>{PlaceStep, step.temporary, step.target, step.kept}
            : QList<QByteArray>{RemoveStep, step.target};
        for (const QByteArray& field : fields)
            bytes += field + '\0';
    }
    return bytes;
}

// The steps of a record, or nothing (and false) when it is not one whole.
bool parseRecord(const QByteArray& bytes, std::vector<Step>& steps)
{
    if (!bytes.startsWith(RecordMark))
        return false;
    QList<QByteArray> fields = bytes.mid(RecordMark.size()).split('\0');
    if (fields.isEmpty() || !fields.last().isEmpty())
        return false;
    fields.removeLast();
    for (qsizetype i = 0; i < fields.size();) {
        Step step;
        step.place = fields[i] == PlaceStep;
        const qsizetype size = step.place ? 4 : 2;
        if ((!step.place && fields[i] != RemoveStep) || i + size > fields.size())
            return false;
        step.target = fields[i + 1];
        if (step.place) {
            step.temporary = fields[i + 1];
            step.target = fields[i + 2];
            step.kept = fields[i + 3];
        }
        if (step.target.isEmpty() || (step.place && (step.temporary.isEmpty() || step.kept.isEmpty())))
            return false;
        steps.push_back(step);
        i += size;
    }
    return true;
}

// Completes the steps: every new file still under its temporary name takes
// its target's, then the files the group removes go, and the kept older
// files. True when nothing is left to do.
bool completeSteps(const std::vector<Step>& steps)
{
    bool done = true;
    for (const Step& step : steps) {
        if (step.place && exists(step.temporary) && ::rename(step.temporary.constData(), step.target.constData()) != 0)
            done = false;
    }
    if (!done)
        return false;
    for (const Step& step : steps) {
        // A file the group removes that is still there leaves the record for the next try.
        const QByteArray& gone = step.place ? step.kept : step.target;
        if (::unlink(gone.constData()) != 0 && errno != ENOENT && !step.place)
            done = false;
    }
    return done;
}

// The record of a running group in each folder it writes into, held locked
// (the system's lock, let go when the program ends however it ends) until
// the group is done.
class GroupRecord {
public:
    GroupRecord() = default;
    ~GroupRecord() { close(); }
    GroupRecord(const GroupRecord&) = delete;
    GroupRecord& operator=(const GroupRecord&) = delete;

    // Writes the record, synced, under a temporary name, then gives it its
    // own name: a record is there whole or not at all. Returns 0 or the errno.
    int write(const QByteArray& target, const QByteArray& bytes)
    {
        const QByteArray name = SaveFileGroupRecordName(target);
        const QByteArray temporary = SaveFileTemporaryName(name);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        ::flock(fd, LOCK_EX | LOCK_NB);
        int error = WriteAllBytes(fd, bytes.constData(), bytes.size());
        if (error == 0)
            error = SyncReportingError(fd);
        if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
            error = errno;
        if (error != 0) {
            ::unlink(temporary.constData());
            ::close(fd);
            return error;
        }
        m_records.push_back({name, fd});
        SyncFolder(folderOf(name).constData());
        return 0;
    }

    // The group is done (or taken back): the records go.
    void remove()
    {
        for (const auto& [name, fd] : m_records) {
            ::unlink(name.constData());
            SyncFolder(folderOf(name).constData());
        }
        close();
    }

private:
    void close()
    {
        for (const auto& record : m_records)
            ::close(record.second);
        m_records.clear();
    }

    std::vector<std::pair<QByteArray, int>> m_records;
};

} // namespace

GroupCommit CommitTogether(const std::vector<CheckedSaveFile*>& files, const QStringList& removals)
{
    GroupCommit result;
    for (CheckedSaveFile* file : files) {
        if (const int error = file->prepare()) {
            result.error = error;
            return result;
        }
    }
    // The record of every step, in each folder the group writes into, before the first rename.
    std::vector<Step> steps;
    for (CheckedSaveFile* file : files)
        steps.push_back({true, file->temporary(), file->target(), SaveFileKeptName(file->target())});
    for (const QString& removal : removals)
        steps.push_back({false, {}, QFile::encodeName(QFileInfo(removal).absoluteFilePath()), {}});
    const QByteArray bytes = recordBytes(steps);
    GroupRecord record;
    QSet<QByteArray> recorded;
    for (const Step& step : steps) {
        if (recorded.contains(folderOf(step.target)))
            continue;
        recorded.insert(folderOf(step.target));
        if (const int error = record.write(step.target, bytes)) {
            record.remove();
            result.error = WriteErrorNumber(error);
            return result;
        }
    }

    // Each older file is kept just before its new one takes the name, so
    // that a file kept aside leaves its name free for as short a time as can be.
    std::vector<ReplacedTarget> replaced(files.size());
    int error = 0;
    std::size_t placed = 0;
    for (; placed < files.size(); ++placed) {
        if (const int keeping = keepTarget(files[placed]->target(), steps[placed].kept, replaced[placed])) {
            files[placed]->cancel();
            error = WriteErrorNumber(keeping);
            break;
        }
        error = files[placed]->place();
        if (error != 0) {
            // Not replaced: an older file kept aside takes its name back.
            if (replaced[placed].aside)
                takeBack(files[placed]->target(), replaced[placed]);
            break;
        }
    }
    if (error == 0) {
        for (const QString& removal : removals) {
            QFile stale(removal);
            if (!stale.remove()) {
                result.removalError = FileErrorNumber(stale.error(), FileAccess::Write, removal);
                result.notRemoved = removal;
                break;
            }
            result.removed << removal;
        }
    } else {
        // Taken back: no later save completes the group.
        record.remove();
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (error != 0 && i < placed)
            takeBack(files[i]->target(), replaced[i]);
        // A kept name goes once the group is in place, or when it is a link
        // to an older file that was never replaced; an older file that could
        // not be put back stays where it is.
        const bool spare = error == 0 || (i >= placed && !replaced[i].aside);
        if (spare && !replaced[i].kept.isEmpty())
            ::unlink(replaced[i].kept.constData());
    }
    record.remove();
    result.error = error;
    return result;
}

QSet<QByteArray> CompleteEndedGroups(const QByteArray& folder)
{
    QSet<QByteArray> needed;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return needed;
    const int fd = ::dirfd(listing);
    QList<QByteArray> records;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        const qint64 process = SaveFileGroupRecordProcessOf(name);
        if (process != 0 && process != qint64(::getpid()) && !SaveFileProcessRuns(process))
            records << name;
    }
    for (const QByteArray& name : records) {
        const auto ownFile = [](const struct stat& file) { return S_ISREG(file.st_mode) && file.st_uid == ::geteuid(); };
        const NamedFileLock held(fd, name, NamedFileLock::Form::Existing, ownFile);
        if (!held.taken())
            continue;
        QFile file;
        std::vector<Step> steps;
        const bool read = file.open(::dup(held.fd()), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
            && parseRecord(file.readAll(), steps);
        if (read && !completeSteps(steps)) {
            // Its new files stay for the next try.
            for (const Step& step : steps) {
                if (step.place)
                    needed.insert(step.temporary.mid(step.temporary.lastIndexOf('/') + 1));
            }
            continue;
        }
        SyncFolder(folder.constData());
        ::unlinkat(fd, name.constData(), 0);
        SyncFolder(folder.constData());
    }
    ::closedir(listing);
    return needed;
}
