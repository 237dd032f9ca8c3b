#pragma once
// The export frame of the statements: the file dialog asked for a target
// with the offered types, and text documents written whole in the Windows
// code page, so that a failed write leaves an older file of that name as it
// was and is reported, never taken for success.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class BookSession;
class QWidget;

// Where an export goes: the full path, completed with the chosen type, and
// that type ("xls", "csv", "rtf", "htm").
struct ExportTarget {
    QString path;
    QString type;
};

// Shows the file dialog modally over the owner, captioned "Save As..." with
// a "Save" button, offering `patterns` ("*.xls", ...) with `shownPattern`
// chosen and `saveType` preset; the name the dialog holds stays proposed.
// A name of an existing file is the target only after the user agrees to
// replace it. Nothing when the user cancels.
std::optional<ExportTarget> AskExportTarget(BookSession& session, QWidget* owner, const QStringList& patterns,
                                            const QString& shownPattern, const QString& saveType);

// Writes the text as the file's whole content in Windows-1252 (marks of
// figures and spaces the code page lacks as its own, files/ExportText.h;
// another character it lacks as "?"). Returns 0 or the error number of the
// failure (out of memory among them).
[[nodiscard]] int WriteCodePageTextFile(const QString& path, const QString& text);
// The same for a web page: a character the code page lacks is written as a
// character reference (EncodeExportHtml), so the page shows it.
[[nodiscard]] int WriteCodePageHtmlFile(const QString& path, const QString& page);

// Shows the file-error message for a failed export. Returns whether the
// export succeeded (error 0).
bool ReportExportResult(int error);

// An export command's write: the document built and written (returning 0
// or an error number) under the out-of-memory guard, a failure shown. The
// characters its file could not hold are named after the command by its
// dispatch (shell/CommandGuard). Returns whether the export succeeded.
bool ExportWithinMemory(const std::function<int()>& write);
