/*
 * Sends one trial balance document to the writer its type calls for, or to an e-mail draft.
 * WebTable's page serves both the "htm" file and the draft's body, so a change to it shows in
 * both. Each function does its building inside a lambda, so that the guarded call it is passed to
 * covers the building as well as the writing.
 */
#include "reports/TrialBalanceFiles.h"

#include "shell/EmailDraft.h"
#include "core/MemoryGuard.h"
#include "files/StatementExport.h"
#include "reports/TrialBalanceCopy.h"
#include "reports/TrialBalancePage.h"
#include "reports/TrialBalanceSheet.h"

int WriteTrialBalanceFile(const QString& path, const QString& type, const TrialBalanceDocument& document,
                          StatementCopy& lastCopy)
{
    const auto is = [&type](const char* name) { return type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    return WriteWithinMemory([&] {
        if (is("rtf") || is("csv")) {
            // Replaced before the file is written, so it holds this document's copy even when the
            // write then fails.
            lastCopy = TrialBalanceCopy(document);
            return WriteCodePageTextFile(path, is("rtf") ? lastCopy.rtf : lastCopy.text);
        }
        if (is("htm"))
            return WriteCodePageHtmlFile(path, WebTable(document) + QStringLiteral("\r\n"));
        return WriteTrialBalanceSheet(path, document);
    });
}

QString EmailTrialBalance(const TrialBalanceDocument& document)
{
    return WriteEmailDraft(QStringLiteral("TrialBalance"), [&] {
        return DraftText{document.businessName + QStringLiteral(", ") + TrialBalanceTitle(document.asAtDate),
                         WebTable(document)};
    });
}
