/*
 * Connects the trial balance window to the shared print, clipboard and export routines. Printing
 * passes the caller's drawing callback on, while copying and exporting work from a document
 * already built.
 */
#include "statements/TrialBalanceExport.h"

#include "files/PrintformerProtocol.h"
#include "files/StatementExport.h"
#include "reports/TrialBalanceCopy.h"
#include "reports/TrialBalanceFiles.h"

int PrintTrialBalanceCopies(BookSession& session, QWidget* owner, const QString& documentName,
                            const std::function<void(Canvas&)>& draw)
{
    return PrintWithSetup(session, owner, documentName, draw);
}

StatementCopy CopyTrialBalance(const TrialBalanceDocument& document)
{
    StatementCopy copy = TrialBalanceCopy(document);
    PutStatementOnClipboard(copy);
    return copy;
}

bool SaveTrialBalance(BookSession& session, QWidget* owner, const TrialBalanceDocument& document,
                      StatementCopy& lastCopy)
{
    const std::optional<ExportTarget> target = AskExportTarget(
        session, owner,
        {QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.rtf"), QStringLiteral("*.htm")},
        QStringLiteral("*.xls"), QStringLiteral("xls"));
    // A cancelled dialog ends here with lastCopy untouched.
    if (!target)
        return false;
    // lastCopy is handed on by reference, and the caller reads it back afterwards.
    return ExportWithinMemory([&] { return WriteTrialBalanceFile(target->path, target->type, document, lastCopy); });
}
