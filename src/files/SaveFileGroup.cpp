#include "files/SaveFileGroup.h"

#include "files/CheckedSaveFile.h"
#include "files/SaveFileNames.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a target was before the group replaced it.
struct ReplacedTarget {
    bool existed = false;
    QByteArray kept; // a link to the older file ("" when it could not be made)
};

ReplacedTarget keepTarget(const QByteArray& target)
{
    ReplacedTarget replaced;
    struct stat status {};
    replaced.existed = ::lstat(target.constData(), &status) == 0;
    if (replaced.existed) {
        const QByteArray kept = SaveFileTemporaryName(target);
        if (::link(target.constData(), kept.constData()) == 0)
            replaced.kept = kept;
    }
    return replaced;
}

// Puts the older file back, or removes a file that had none before it.
void takeBack(const QByteArray& target, const ReplacedTarget& replaced)
{
    if (!replaced.kept.isEmpty())
        ::rename(replaced.kept.constData(), target.constData());
    else if (!replaced.existed)
        ::unlink(target.constData());
}

} // namespace

int CommitTogether(const std::vector<CheckedSaveFile*>& files)
{
    for (CheckedSaveFile* file : files) {
        if (const int error = file->prepare())
            return error;
    }
    std::vector<ReplacedTarget> replaced;
    replaced.reserve(files.size());
    for (const CheckedSaveFile* file : files)
        replaced.push_back(keepTarget(file->target()));
    int error = 0;
    std::size_t placed = 0;
    while (placed < files.size() && error == 0) {
        error = files[placed]->place();
        if (error == 0)
            ++placed;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (error != 0 && i < placed)
            takeBack(files[i]->target(), replaced[i]);
        if (!replaced[i].kept.isEmpty())
            ::unlink(replaced[i].kept.constData());
    }
    return error;
}
