#pragma once
// Files that belong together (the other edition's header and entry files)
// put in place together: all of them or none.

#include <vector>

class CheckedSaveFile;

// Prepares every file (open and written), then renames each over its
// target. A failure on the way leaves every target as it was: the files
// renamed before it are taken back, an older file put back through a link
// kept to it until all are in place or, on a file system without hard
// links, from the name it was renamed aside to. Returns 0 or the first
// error number.
int CommitTogether(const std::vector<CheckedSaveFile*>& files);
