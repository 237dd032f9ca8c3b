#include "files/SaveFileGroup.h"

#include "files/CheckedSaveFile.h"
#include "files/SaveFileNames.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many names are tried for an older file kept aside.
constexpr int KeptNameAttempts = 100;

// What a target was before the group replaced it.
struct ReplacedTarget {
    bool existed = false;
    QByteArray kept;    // the older file under another name ("" for none)
    bool aside = false; // kept by its own rename: the target's name is free until the new file takes it
};

// Renames the older file aside, under a name no file of the folder has.
int keepAside(const QByteArray& target, ReplacedTarget& replaced)
{
    for (int attempt = 0; attempt < KeptNameAttempts; ++attempt) {
        const QByteArray kept = SaveFileKeptName(target);
        struct stat status {};
        if (::lstat(kept.constData(), &status) == 0)
            continue;
        if (::rename(target.constData(), kept.constData()) != 0)
            return errno;
        replaced.kept = kept;
        replaced.aside = true;
        return 0;
    }
    return EEXIST;
}

// Keeps the older file of the target until the whole group is in place: a
// hard link to it, or, where the file system has none, the file itself
// renamed aside. Returns 0 or the errno of a file that could not be kept.
int keepTarget(const QByteArray& target, ReplacedTarget& replaced)
{
    struct stat status {};
    replaced.existed = ::lstat(target.constData(), &status) == 0;
    if (!replaced.existed)
        return 0;
    const QByteArray linked = SaveFileTemporaryName(target);
    if (LinkSavedFile(target, linked) == 0) {
        replaced.kept = linked;
        return 0;
    }
    return keepAside(target, replaced);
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

} // namespace

int CommitTogether(const std::vector<CheckedSaveFile*>& files)
{
    for (CheckedSaveFile* file : files) {
        if (const int error = file->prepare())
            return error;
    }
    // Each older file is kept just before its new one takes the name, so
    // that a file kept aside leaves its name free for as short a time as can be.
    std::vector<ReplacedTarget> replaced(files.size());
    int error = 0;
    std::size_t placed = 0;
    for (; placed < files.size(); ++placed) {
        if (const int keeping = keepTarget(files[placed]->target(), replaced[placed])) {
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
    return error;
}
