// The income statement window's documents: print through the print-setup
// dialog, copy (RTF and text on the clipboard), the page, the export
// through the file dialog (Excel, RTF, ".htm") and the e-mail draft.

#include "statements/Income_Statement.h"

#include "core/Book.h"
#include "core/EmailDraft.h"
#include "core/FileErrors.h"
#include "core/Tmain.h"
#include "files/LoadSave.h"
#include "files/PrintformerProtocol.h"
#include "platform/Clipboard.h"
#include "platform/StringTable.h"
#include "statements/IncomeDocuments.h"
#include "statements/IncomeExport.h"

void Income_Statement::PrintToPrinter_Click()
{
    PrintWithSetup(this, IncomeTitle(), [this](Canvas& printer) { Print_Income_Sheet(printer, false); });
}

void Income_Statement::CopyIncomeStatement_Click()
{
    Shared().NetProfit = lines.net;
    StatementRtf = IncomeStatementRtf(TheBook(), lines, PeriodEndDate);
    Clipboard::setTextAndRtf(IncomeStatementText(lines, TheBook().Settings.IncomeDecimals), StatementRtf);
}

QString Income_Statement::WebTable() const
{
    Shared().NetProfit = lines.net;
    return IncomeWebTable(TheBook(), lines, PeriodStartDate, PeriodEndDate);
}

void Income_Statement::SaveInc_Click()
{
    LoadSaveRequest request;
    request.Caption = LoadResString(166);
    request.ActionCaption = LoadResString(165);
    request.FileTypes = {QStringLiteral("*.xls"), QStringLiteral("*.rtf"), QStringLiteral("*.htm")};
    request.SaveType = QStringLiteral("xls");
    request.ShownPattern = QStringLiteral("*.xls");
    if (!LoadSave::Ask(this, request))
        return;
    const QString path = LoadSave::CompletedTargetPath();
    const QString type = Shared().SaveType.text();
    int error = 0;
    if (type.compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0) {
        CopyIncomeStatement_Click();
        error = WriteIncomeTextFile(path, StatementRtf);
    } else if (type.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0) {
        error = WriteIncomeTextFile(path, WebTable() + QStringLiteral("\r\n"));
    } else {
        Shared().NetProfit = lines.net;
        error = WriteIncomeSheet(path, TheBook(), lines, PeriodStartDate, PeriodEndDate);
    }
    if (error)
        ShowFileError(error);
}

void Income_Statement::SendStatement()
{
    const QString subject = TheBook().Settings.BusinessName.text() + QStringLiteral(", ") + IncomeTitle() +
        QLatin1Char(' ') + IncomeStartText(PeriodStartDate) + QStringLiteral(" to ") + IncomeEndText(PeriodEndDate);
    lastDraft = WriteEmailDraft(QStringLiteral("IncomeStatement"), WebTable(), subject);
}
