#pragma once
// Whether another copy of the program is running. The first copy holds a
// lock on a file in the user's runtime folder for the life of its process; a
// copy that cannot take the lock is not the first.

#include <QString>
#include <optional>

// Asked once; later calls give the same answer.
bool AnotherInstanceRunning();

// The test seam.
namespace InstanceSeam {
// Answers every later question with `answer`; nothing goes back to the lock.
void forceAnswer(std::optional<bool> answer);
// Keeps the lock file in `folder` instead of the runtime folder ("": back to it).
void useLockFolder(const QString& folder);
// Where the lock file is, in the folder in use.
QString lockFilePath();
// Gives up the lock and forgets the answer, so that the next call asks afresh.
void reset();
} // namespace InstanceSeam
