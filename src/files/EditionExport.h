#pragma once
// The export for the other edition: the header file base.NVX, the entry file
// base.ENT and base01.Grp .. base10.Grp for the entry groups of three lines
// or more, all beside each other under one base path. The book is only read.

#include "core/Book.h"
#include "files/WholeFile.h"

#include <QString>
#include <QStringList>

struct EditionExportResult {
    int error = 0;       // runtime error number of the first failed write or removal, for ShowFileError
    QString refusal;     // why nothing was written, when the book does not fit the format
    QStringList written; // the files written, in order
    QStringList removed; // group files of this base path that this export no longer writes

    bool ok() const { return error == 0 && refusal.isEmpty(); }
};

// The file of entry group `groupNumber` (1 to 10): the base path, the number
// in two digits and ".Grp".
QString EditionGroupPath(const QString& basePath, int groupNumber);

// Checks that the whole book fits the format before any file is written (a
// refusal writes nothing and gives its reason), then writes every file whole
// and puts them all in place of the older ones together (all or none) and,
// once all are in place, removes the group files of this base path that
// belong to no group any more. A failed write or rename leaves every file
// as it was. `progress` is called as each part of a file is written.
EditionExportResult ExportForOtherEdition(const Book& book, const QString& basePath,
                                          const FileProgress& progress = {});
