#pragma once
// The names of the temporary files a save writes beside its target, which
// say which process made them, and the removal of those a process that has
// ended (killed in the middle of a save) left behind.

#include <QByteArray>

// The target's path, ".nvsave-", this process's id, "-" and six random
// letters or digits.
QByteArray SaveFileTemporaryName(const QByteArray& target);

// The target's path, ".nvkept-", this process's id, "-" and six random
// letters or digits: the name an older file is kept under while a group of
// saves puts new files in place on a file system without hard links. Never
// cleared as stale: a program ended between the renames leaves the older
// file there for the user.
QByteArray SaveFileKeptName(const QByteArray& target);

// The process that made a temporary file of that form, or 0 when the name is
// not one.
qint64 SaveFileProcessOf(const QByteArray& fileName);

// Removes from the folder the temporary files of that form that are the
// user's own, whose process has ended and that no process holds locked.
void RemoveStaleSaveFiles(const QByteArray& folder);
