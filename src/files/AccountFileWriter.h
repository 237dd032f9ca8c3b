#pragma once
// Encodes a book as a binary account file in the current layout (version
// marker "m", format version 7).

#include "core/Book.h"
#include "files/WholeFile.h"

#include <QByteArray>
#include <QString>

struct AccountFileWriteResult {
    QByteArray bytes; // the whole file; empty when it could not be written
    QString error;    // why the book could not be written; "" on success

    bool ok() const { return error.isEmpty(); }
};

// `caption` is the main window's caption, stored after the version marker.
// Fails, writing nothing, when a text does not fit its 16-bit byte count,
// the account list has more items than its 16-bit bound can count, or the
// journal or chart arrays are shorter than their bounds say, or a line is
// one the loader would refuse (a journal line with no side, a group line
// with no side that books something).
// `progress` runs after journal line 0 and then every ProgressStep lines.
AccountFileWriteResult WriteAccountFile(const Book& book, const QString& caption, const FileProgress& progress = {});
