#pragma once
// Files that belong together (the other edition's header, entry and group
// files) put in place together: all of them or none, also when the program
// is killed between their renames.
//
// Before the first rename the group writes a record of every step (which
// temporary file goes to which name, which older file goes) beside its
// files, synced to the disk and locked for as long as the group runs, and
// removes it once the group is done. A record whose program has ended is
// completed by the next save into its folder (RemoveStaleSaveFiles), before
// any temporary file there counts as stale: every file the record names is
// put in place, the files it removes go, and so does the record. A program
// killed before the record is whole leaves every older file as it was.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class CheckedSaveFile;

struct GroupCommit {
    int error = 0;       // the first error number: nothing of the group took place
    int removalError = 0; // the group is in place, but a file it removes could not be removed
    QString notRemoved;   // that file
    QStringList removed;  // the files removed, in order
};

// Prepares every file (open and written), then renames each over its
// target and removes the files `removals` names (older files of the group
// that it no longer holds). A failure before all are in place leaves every
// target as it was: the files renamed before it are taken back, an older
// file put back through a link kept to it until all are in place or, on a
// file system without hard links, from the name it was renamed aside to.
GroupCommit CommitTogether(const std::vector<CheckedSaveFile*>& files, const QStringList& removals = {});

// Completes the records of groups in the folder whose program has ended
// (and that no program holds). Returns the names of the folder's files that
// a record it could not complete still needs, which are not to be removed.
QSet<QByteArray> CompleteEndedGroups(const QByteArray& folder);
