#pragma once
// Opening an account file from disk: the whole file is read and decoded
// into a new book, ready to take the open book's place; or the reason it
// cannot, as a file-error number or as what was wrong with its contents.

#include "core/Book.h"
#include "core/DateValue.h"
#include "core/FileFingerprint.h"
#include "files/WholeFile.h"

#include <QString>
#include <optional>

struct AccountFileLoadResult {
    std::optional<Book> book; // present only when the whole file was read and checked
    QString filePassword;     // the password the file asks for; "" for none
    bool readOnly = false;    // the file may not be written over
    int errorNumber = 0;      // for ShowFileError, when the file could not be read
    QString refusal;          // why its contents were refused
    bool refusalStandsAlone = false; // the refusal says all: it is shown without the file's name
    FileFingerprint fingerprint;     // the account file as it was read (account files only)

    bool ok() const { return book.has_value(); }
};

// `today` dates the empty entry given to a file whose journal holds no line.
AccountFileLoadResult LoadAccountFile(const QString& path, DateValue today = TodayDate(),
                                      const FileProgress& progress = {});
