#pragma once
// The e-mail drafts of each running copy of the program: a folder of its
// own inside the private draft folder, held by a lock file beside it for
// the life of the copy (the system's lock on the open file, let go when the
// copy ends, however it ends). A copy that starts removes the folders of
// every copy that has ended, whatever other copies run, never a draft
// another running copy has just handed to the mail program.

#include <QString>

// Opens this copy's draft folder inside the private draft folder (given
// open, checked as the user's own), making it and taking its lock on first
// use. Returns the open folder, which the caller closes, or -1.
int OpenSessionDraftFolder(int privateFolder);

// The path of this copy's draft folder ("" before it was made).
QString SessionDraftFolder();

// Removes, from the private draft folder (given open), the draft folders
// of copies that have ended (their lock free) with the drafts in them.
void RemoveEndedSessionDrafts(int privateFolder);

// The test seam.
namespace DraftSessionSeam {
// Lets go of this copy's folder and lock, as a copy that has ended.
void endSession();
} // namespace DraftSessionSeam
