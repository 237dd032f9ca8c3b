#pragma once
// Inserting the entries of another file into the open book: the accounts of
// the file whose folios the open chart lacks are added to it, and every
// journal line of the file is appended after the open journal. The file is
// read completely and checked first (prepare, which can refuse it); the
// merge (apply) then cannot fail, so an insert is all or nothing.

#include "core/Book.h"
#include "files/AccountFileReader.h"
#include "files/TextAccountFileFormat.h"
#include "platform/SystemLocale.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A file read and checked for inserting into one open book, not merged yet.
struct PreparedInsertion {
    std::optional<Book> inserted;  // the file's chart and journal; present when the file can be inserted
    bool takesHeaderSpare = false; // a binary account file hands its HeaderSpare to the open book
    QString error;                 // why nothing can be inserted; "" when it can
    int line = 0;                  // the line of a CSV file that was refused (from 1); 0 for the file as a whole
    bool standsAlone = false;      // the error says all: it is shown without the file's name

    bool ok() const { return inserted.has_value(); }
};

// The refusal of a binary account file of the old (version 5) layout.
QString OnlyCurrentAccountFilesMessage();

// A binary account file already read (its password already asked for):
// refused with the reader's message when it was not read, and when it is in
// the old layout.
PreparedInsertion PrepareAccountFileInsertion(const Book& open, AccountFileResult file);

// A CSV account file, checked as a load checks it (the accounts alone are
// enough). `fileName` names the file in the message about a file that is no
// CSV account file; dates are read as the CSV reader reads them, whatever
// the open book's date style.
// `progress` steps with the file's journal lines as they are read.
PreparedInsertion PrepareCsvInsertion(const Book& open, const QByteArray& bytes, const QString& fileName,
                                      const SystemLocale& locale = SystemLocale::current(),
                                      const FileProgress& progress = {});

// Merges a prepared file into the book it was prepared for:
// - Chart: each account of the file (slots 0 to its AccountTop) whose folio
//   no account of the open chart has (those added before it included) is
//   added with its folio, name, type, details, address and reserved text,
//   in the open chart's last slot when that slot is empty (folio 0, no
//   name), otherwise in a new slot; its name is added to the account-name
//   list. Empty slots (folio 0) are no accounts and are not added.
// - Journal: the blank entry of a new book, nobody having typed in it
//   (DropUntypedStart), is replaced when the file has entries; every line of
//   the file is appended in order; a last entry
//   without a note gets "_". When the open book numbers entries itself
//   (AutoIncrementId 1), each inserted entry gets the number that follows
//   the entry before it, shared by all its lines; otherwise the lines keep
//   their numbers.
// - Nothing else of the open book changes (HeaderSpare only as prepared);
//   the groups and GroupLines stay.
// The memory the merge needs is taken before the book changes, so running
// out of it (std::bad_alloc) leaves the open book as it was.
void ApplyInsertion(Book& open, PreparedInsertion&& prepared, const SystemLocale& locale = SystemLocale::current());

// Prepare and apply on a copy of the open book: the merged book, or why
// nothing was inserted.
FileBookResult InsertAccountFileEntries(const Book& open, AccountFileResult file,
                                        const SystemLocale& locale = SystemLocale::current());
FileBookResult InsertCsvEntries(const Book& open, const QByteArray& bytes, const QString& fileName,
                                const SystemLocale& locale = SystemLocale::current());
