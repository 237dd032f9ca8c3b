/*
 * Runs the export and shows at most one message, a failed write's number ahead of a refusal; true
 * means neither was set.
 */
#include "files/EditionExportReport.h"

#include "core/FileErrors.h"
#include "platform/Messages.h"

bool SaveEditionExport(const Book& book, const QString& basePath, const FileProgress& progress)
{
    const EditionExportResult result = ExportForOtherEdition(book, basePath, progress);
    if (result.error)
        ShowFileError(result.error);
    else if (!result.refusal.isEmpty())
        MsgBox(result.refusal, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    return result.ok();
}
