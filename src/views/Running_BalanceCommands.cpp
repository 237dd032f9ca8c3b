// The running-balance window's statement commands: the print and e-mail
// buttons, printing the statement of account, and the export to CSV,
// ".htm" or an Excel 2.1 sheet.

#include "views/Running_Balance.h"

#include "core/DateStyle.h"
#include "core/EntryFieldNumbers.h"
#include "core/DateValue.h"
#include "shell/EmailDraft.h"
#include "core/BookSession.h"
#include "files/LoadSave.h"
#include "files/PrintformerProtocol.h"
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "platform/DoEvents.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/RunningBalanceExport.h"
#include "reports/StatementPrint.h"
#include "views/LedgerSelectorBar.h"

StatementOf Running_Balance::statement() const
{
    StatementOf s;
    if (m_built)
        s.rows = &m_ledger.rows;
    s.account = m_ledger.LedgerAccount;
    s.accountName = m_builtName;
    s.folioText = m_builtFolioText;
    // Headed by the period the rows were built for.
    s.startText = m_built ? FormatDocumentDate(m_ledger.LedgerStartDate, m_session) : DateSearch[0]->Text();
    s.endText = m_built ? FormatDocumentDate(m_ledger.LedgerEndDate, m_session) : DateSearch[1]->Text();
    s.chars = CurrentNumberChars(m_session.state());
    return s;
}

QString Running_Balance::HTMLcode() const
{
    return StatementHtml(m_session.book(), statement(), SystemLocale::current(), TodayDate());
}

void Running_Balance::mButton_MouseDown(int Index)
{
    ImageControl* button = mButton[std::size_t(Index)];
    CalcButtonDown->move(button->pos());
    CalcButtonDown->show();
}

void Running_Balance::mButton_MouseUp(int Index, double X, double Y)
{
    // Only a release over the button runs its command.
    const ImageControl* button = mButton[std::size_t(Index)];
    const bool over = X >= 0 && Y >= 0 && X < button->width() && Y < button->height();
    CalcButtonDown->hide();
    if (!over)
        return;
    if (Index == 0)
        PrintAccount_Click();
    else
        EmailAccount_Click();
}

void Running_Balance::EmailAccount_Click()
{
    // Every box applied or refused first: the statement names what it shows.
    if (!Selectors->commitBoxes())
        return;
    if (!m_built)
        return;
    lastDraft = WriteEmailDraft(QStringLiteral("AccountLedger"), [this] {
        return DraftText{StatementSubject(m_session.book(), statement()), HTMLcode()};
    });
}

void Running_Balance::PrintAccount_Click()
{
    if (!Selectors->commitBoxes())
        return;
    const PrintSetupAnswer answer = AskPrintSetup(m_session, this);
    if (answer.copies <= 0)
        return;
    DoEvents();
    if (!Selectors->commitBoxes())
        return;
    const StatementOf s = statement();
    PrintDocumentCopies(m_session, answer, windowTitle(), [this, &answer, &s](Canvas& canvas) {
        DrawStatementDocument(canvas, m_session.book(), s, answer.textScale);
    });
}

void Running_Balance::ExportAccount_Click()
{
    if (!Selectors->commitBoxes())
        return;
    // Until an account of the chart is chosen the window holds no statement:
    // nothing is asked and no empty file is written.
    if (!m_built || m_ledger.LedgerAccount == Currency()) {
        MsgBox(QStringLiteral("Choose an account first: the export writes the statement of the account the window "
                              "shows."),
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return;
    }
    LoadSaveRequest request;
    request.Caption = LoadResString(StringId::SaveAsEllipsis);
    request.ActionCaption = LoadResString(StringId::Save);
    request.FileTypes = {QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.htm")};
    request.SaveType = QStringLiteral("csv");
    request.ShownPattern = QStringLiteral("*.csv");
    request.AsksBeforeReplacing = true;
    if (!LoadSave::Ask(m_session, this, request))
        return;
    const QString type = LoadSave::ChosenSaveType(m_session);
    ExportRunningBalance(LoadSave::CompletedTargetPath(m_session), type, m_session.book(), statement(),
                         [this] { return HTMLcode(); });
}
