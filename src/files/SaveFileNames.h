#pragma once
// The names of the temporary files a save writes beside its target, which
// say which process made them, and the removal of those a process that has
// ended (killed in the middle of a save) left behind.

#include <QByteArray>

// The target's path, ".nvsave-", this process's id, "-" and six random
// letters or digits.
QByteArray SaveFileTemporaryName(const QByteArray& target);

// The target's path, ".nvkept-", this process's id, "-" and six random
// letters or digits: the name an older file is kept under (a hard link to
// it, or the file itself renamed aside where there are none) while a group
// of saves puts new files in place. Never cleared as stale: only the group's
// record, completed, removes it (SaveFileGroup.h).
QByteArray SaveFileKeptName(const QByteArray& target);

// The target's path, ".nvset-", this process's id, "-" and six random
// letters or digits: the record of a group of saves (SaveFileGroup.h).
QByteArray SaveFileGroupRecordName(const QByteArray& target);

// The process that made a temporary file of that form, or 0 when the name is
// not one.
qint64 SaveFileProcessOf(const QByteArray& fileName);
// The process that made a group's record of that form, or 0.
qint64 SaveFileGroupRecordProcessOf(const QByteArray& fileName);
// Whether the process runs (or runs under another user).
bool SaveFileProcessRuns(qint64 process);

// Completes the records of groups whose process has ended
// (CompleteEndedGroups), then removes from the folder the temporary files
// that are the user's own, whose process has ended, that no process holds
// locked and that no record left incomplete still needs.
void RemoveStaleSaveFiles(const QByteArray& folder);
