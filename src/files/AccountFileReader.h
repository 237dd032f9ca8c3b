#pragma once
// Decodes the bytes of a binary account file (the current layout, format
// versions 6 and 7, and the older version 5, converted) into a new book.
// All or nothing: a file that is damaged or of an unknown form gives no
// book, only the reason.

#include "core/Book.h"
#include "core/DateValue.h"
#include "files/WholeFile.h"
#include "platform/BinaryReader.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct AccountFileResult {
    std::optional<Book> book; // present only when the whole file was read and checked
    QString error;            // why the file was refused; "" when it was read
    QString filePassword;     // the file password, unscrambled; "" when the file has none
    bool versionFive = false; // the file was in the version-5 layout and has been converted

    bool ok() const { return book.has_value(); }
};

// `today` dates the empty entry given to a file whose journal holds no line.
// `progress` runs before journal line 0 and then every ProgressStep lines
// (as the wait window counts them for the file's last line), so the wait
// window follows the decoding.
AccountFileResult ReadAccountFile(const QByteArray& bytes, DateValue today = TodayDate(),
                                  const FileProgress& progress = {});
// The same from the `total` bytes of a source read as the decoding goes, so
// that a large file is never in memory whole beside its book.
AccountFileResult ReadAccountFile(ByteSource source, qint64 total, DateValue today, const FileProgress& progress);
