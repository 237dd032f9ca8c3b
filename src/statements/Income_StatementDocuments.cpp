// The income statement window's documents: print through the print-setup
// dialog, copy (RTF and text on the clipboard), the page, the export
// through the file dialog (Excel, RTF, ".htm") and the e-mail draft.

#include "statements/Income_Statement.h"

#include "core/Book.h"
#include "shell/EmailDraft.h"
#include "core/FileErrors.h"
#include "core/BookSession.h"
#include "files/PrintformerProtocol.h"
#include "files/StatementCopy.h"
#include "files/StatementExport.h"
#include "reports/IncomeDocuments.h"
#include "reports/IncomeExport.h"

void Income_Statement::PrintToPrinter_Click()
{
    PrintWithSetup(m_session, this, IncomeTitle(), [this](Canvas& printer) { Print_Income_Sheet(printer, false); });
}

void Income_Statement::CopyIncomeStatement_Click()
{
    m_session.state().NetProfit = lines.net;
    StatementRtf = IncomeStatementRtf(m_session.book(), lines, PeriodEndDate);
    PutStatementOnClipboard({StatementRtf, IncomeStatementText(lines, m_session.book().Settings.IncomeDecimals)});
}

QString Income_Statement::WebTable() const
{
    m_session.state().NetProfit = lines.net;
    return IncomeWebTable(m_session.book(), lines, PeriodStartDate, PeriodEndDate);
}

void Income_Statement::SaveInc_Click()
{
    const std::optional<ExportTarget> target =
        AskExportTarget(m_session, this, {QStringLiteral("*.xls"), QStringLiteral("*.rtf"), QStringLiteral("*.htm")},
                        QStringLiteral("*.xls"), QStringLiteral("xls"));
    if (!target)
        return;
    // The copy, the page and the sheet each publish the net, as the drawing does.
    m_session.state().NetProfit = lines.net;
    ExportWithinMemory([&] {
        return WriteIncomeFile(target->path, target->type, {m_session.book(), lines, PeriodStartDate, PeriodEndDate},
                               StatementRtf);
    });
}

void Income_Statement::SendStatement()
{
    lastDraft = WriteEmailDraft(QStringLiteral("IncomeStatement"), [this] {
        return DraftText{m_session.book().Settings.BusinessName.text() + QStringLiteral(", ") + IncomeTitle()
                             + QLatin1Char(' ') + IncomeStartText(PeriodStartDate) + QStringLiteral(" to ")
                             + IncomeEndText(PeriodEndDate),
                         WebTable()};
    });
}
