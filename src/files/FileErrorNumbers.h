#pragma once
// The classic error number (core/FileErrors.h) of a file that could not be
// opened, read, written or put in place, so that every file command reports
// its failures through ShowFileError in the same words.

#include <QFileDevice>
#include <QString>

enum class FileAccess { Read, Write };

// The number for a failure to read or write `path`: first what the file
// system shows about the path (no file to read 53, no folder to write in
// 76, a folder where a file should be or a file that may not be written
// 75, a file that may not be read 70), then the kind of failure Qt reported (no space
// left or a write that stopped short 61 when writing, any other read or
// write failure 57, a failure to open or rename 75).
int FileErrorNumber(QFileDevice::FileError error, FileAccess access, const QString& path);

// True when the file exists and may not be written: it carries no write
// permission for its owner (whoever runs the program) or the program cannot
// write it (a read-only volume, say).
bool IsReadOnlyFile(const QString& path);
