#pragma once
// Saving the book as an account file on disk. The file is encoded whole
// first, then written beside the target and put in its place only when
// complete, so a save that fails leaves the file that was there intact.

#include "core/Book.h"
#include "core/FileFingerprint.h"
#include "files/BookFileLock.h"
#include "files/WholeFile.h"

#include <QString>

struct BookFileSaveResult {
    int errorNumber = 0; // for ShowFileError, when the file could not be written
    QString refusal;     // why the book could not be put in the file's form
    QString notice;      // what the user is told after a write that went through (lines a sheet could not hold)
    FileFingerprint fingerprint; // the account file as written (account files only)

    bool ok() const { return errorNumber == 0 && refusal.isEmpty(); }
    // The book's own file changed after the save's check (BookFileLock):
    // nothing was written, the changed-elsewhere question is asked.
    bool changedWhileSaving() const { return errorNumber == ErrChangedWhileSaving; }
};

// `caption` is the main window's caption, kept in the file after its version marker.
BookFileSaveResult SaveAccountFile(const Book& book, const QString& caption, const QString& path,
                                   const FileProgress& progress = {});
