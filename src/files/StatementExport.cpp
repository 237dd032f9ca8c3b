/*
 * Asks for an export's target through the session's file dialog and writes text or web pages as
 * whole files. Failures travel as error numbers, 0 meaning success, until ReportExportResult shows
 * them and turns them into a bool. ExportWithinMemory joins the memory guard and that report for a
 * write the caller supplies.
 */
#include "files/StatementExport.h"

#include "shell/FileErrorBox.h"
#include "core/BookSession.h"
#include "core/MemoryGuard.h"
#include "files/LoadSave.h"
#include "files/WholeFile.h"
#include "files/ExportText.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QLineEdit>

std::optional<ExportTarget> AskExportTarget(BookSession& session, QWidget* owner, const QStringList& patterns,
                                            const QString& shownPattern, const QString& saveType)
{
    LoadSaveRequest request;
    request.Caption = LoadResString(StringId::SaveAsEllipsis);
    request.ActionCaption = LoadResString(StringId::Save);
    request.FileTypes = patterns;
    request.ShownPattern = shownPattern;
    request.SaveType = saveType;
    request.AsksBeforeReplacing = true;
    request.ProposedName = LoadSave::Instance(session).txtSearchSpec->text();
    if (!LoadSave::Ask(session, owner, request))
        return std::nullopt;
    // The path and type are read from the session's dialog, so only after Ask has returned true.
    return ExportTarget{LoadSave::CompletedTargetPath(session), LoadSave::ChosenSaveType(session)};
}

int WriteCodePageTextFile(const QString& path, const QString& text)
{
    // Encoding runs inside the guard as well, because the encoded copy of a long text needs memory
    // of its own.
    return WriteWithinMemory([&] { return WriteWholeFile(path, EncodeExportText(text)); });
}

int WriteCodePageHtmlFile(const QString& path, const QString& page)
{
    return WriteWithinMemory([&] { return WriteWholeFile(path, EncodeExportHtml(page)); });
}

bool ReportExportResult(int error)
{
    if (error != 0)
        ShowFileError(error);
    return error == 0;
}

bool ExportWithinMemory(const std::function<int()>& write)
{
    return ReportExportResult(WriteWithinMemory(write));
}
