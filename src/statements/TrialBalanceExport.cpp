#include "statements/TrialBalanceExport.h"

#include "core/EmailDraft.h"
#include "files/PrintformerProtocol.h"
#include "files/StatementExport.h"
#include "statements/TrialBalanceCopy.h"
#include "statements/TrialBalancePage.h"
#include "statements/TrialBalanceSheet.h"

int PrintTrialBalanceCopies(QWidget* owner, const QString& documentName, const std::function<void(Canvas&)>& draw)
{
    return PrintWithSetup(owner, documentName, draw);
}

StatementCopy CopyTrialBalance(const TrialBalanceDocument& document)
{
    StatementCopy copy = TrialBalanceCopy(document);
    PutStatementOnClipboard(copy);
    return copy;
}

int WriteTrialBalanceFile(const QString& path, const QString& type, const TrialBalanceDocument& document,
                          StatementCopy& lastCopy)
{
    const auto is = [&type](const char* name) { return type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("rtf") || is("csv")) {
        lastCopy = TrialBalanceCopy(document);
        return WriteCodePageTextFile(path, is("rtf") ? lastCopy.rtf : lastCopy.text);
    }
    if (is("htm"))
        return WriteCodePageTextFile(path, WebTable(document) + QStringLiteral("\r\n"));
    return WriteTrialBalanceSheet(path, document);
}

bool SaveTrialBalance(QWidget* owner, const TrialBalanceDocument& document, StatementCopy& lastCopy)
{
    const std::optional<ExportTarget> target = AskExportTarget(
        owner, {QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.rtf"), QStringLiteral("*.htm")},
        QStringLiteral("*.xls"), QStringLiteral("xls"));
    if (!target)
        return false;
    return ReportExportResult(WriteTrialBalanceFile(target->path, target->type, document, lastCopy));
}

QString EmailTrialBalance(const TrialBalanceDocument& document)
{
    return WriteEmailDraft(QStringLiteral("TrialBalance"), WebTable(document),
                           document.businessName + QStringLiteral(", ") + TrialBalanceTitle(document.asAtDate));
}
