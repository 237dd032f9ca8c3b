#pragma once
// Encodes a book as a binary account file in the current layout (version
// marker "m", format version 7).

#include "core/Book.h"
#include "files/WholeFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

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

// Takes the next bytes of an encoded file; false stops the encoding.
using AccountFilePartWriter = std::function<bool(QByteArrayView)>;

// The bytes of WriteAccountFile handed to `write` in order, the journal
// about a megabyte at a time as it is laid out, so that a save writes the
// file while it encodes the rest. Returns why the book cannot be written
// (as WriteAccountFile's error), "" otherwise; the parts handed over before
// a line found unfit are then not a file. A false from `write` ends the
// encoding with "".
QString WriteAccountFileInParts(const Book& book, const QString& caption, const FileProgress& progress,
                                const AccountFilePartWriter& write);
