#pragma once
// Pure rules of the file dialog: which file names a "*.acc"-style pattern
// lists, which characters a typed name may not hold, the type a pattern
// stands for, the caption that type gives the dialog and the name the
// chosen type completes.

#include <QString>
#include <QStringList>

// True for the characters that would make a typed name more than a bare
// file name (a drive, a directory part or a wildcard): * " / : < > ? \ |
bool IsForbiddenNameChar(QChar c);

// The text with every forbidden character removed.
QString WithoutForbiddenNameChars(const QString& text);

// True when the name can stand as the dialog's answer: not empty and not
// one of the directory names "." and "..".
bool IsAnswerableName(const QString& name);

// True when the file name matches the pattern: "*" stands for any run of
// characters, "?" for one; several patterns may be given separated by ";".
// Letters compare without regard to case, as file types are written either
// way ("BOOK.ACC" is an account file).
bool MatchesFilePattern(const QString& fileName, const QString& pattern);

// The three-letter type of a pattern: its last three characters ("*.csv"
// gives "csv"), padded with spaces on the right when it is shorter.
QString SaveTypeOfPattern(const QString& pattern);

// The dialog's caption for a type ("acc", "csv", "xls", "txt", "NVX",
// compared exactly); any other type keeps the current caption.
QString CaptionForSaveType(const QString& saveType, const QString& currentCaption);

// The name completed with the type (without its padding). A name that ends
// in one of the program's own file types (acc, csv, htm, nvx, rtf, txt,
// xls, in any letter case) has that replaced ("book.acc" with "txt" gives
// "book.txt"); any other name keeps every character typed and gains the
// type ("Q1.2024" gives "Q1.2024.txt"). An empty name stays empty.
QString CompleteFileName(const QString& name, const QString& saveType);

// True when the name has nothing but dots and blanks before its last dot
// (".csv", ".htmNAME"): it names no file of its own, and would be written
// as a hidden file the user never named.
bool HasEmptyBase(const QString& name);

// The messages of the name box: a name without a base, and a character a
// file name cannot hold.
QString EmptyBaseMessage(const QString& name);
QString ForbiddenNameCharMessage();

// The question before a save replaces the file of that name.
QString ReplaceFileQuestion(const QString& fileName);
// The question before a save replaces or removes the files of those names
// (those of FilesWrittenAs that exist): each one named, and a group file of
// the other edition's export said to be removed when its group has become
// too small to be written. One file that is not a group file is asked
// about as ReplaceFileQuestion asks.
QString ReplaceFilesQuestion(const QStringList& fileNames);
// The files a save of the type under the completed name writes or removes,
// the named one first: the export for the other edition also writes its
// entry file and its group files beside it.
QStringList FilesWrittenAs(const QString& completedName, const QString& saveType);

// The entries of the type list: each type as a pattern ("acc" and "*.acc"
// both give "*.acc"), in the given order, without blanks and repeats.
QStringList FileTypeEntries(const QStringList& typesOrPatterns);

// The file-name part of a path: what follows its last "/" or "\".
QString BareFileName(const QString& path);

// The full path of a name in a folder by the platform's path rules; a name
// that already is an absolute path stays as it is.
QString JoinFolderAndName(const QString& folder, const QString& name);
