// The trial balance window's load: its date control, menus and captions,
// the hover tip's place, and the date control's keys.

#include "statements/Trial_Balance.h"
#include "shell/CommandGuard.h"

#include "controls/CalanderForm.h"
#include "controls/FieldKeys.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "statements/StatementGuard.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// Uses the same fallback as the drawing, so the window's controls and its picture share a font
// family.
QString TrialFontName(const Book& book)
{
    const QString name = book.Settings.AppFontName.text();
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

} // namespace

// Form_Load puts captions on the menus and places the hover tip beside the date control, so both
// must exist before it runs. No statement is computed here; that waits for mainLOAD.
Trial_Balance::Trial_Balance(BookSession& session, QWidget* parent) : StatementWindow(session, parent)
{
    createMenus();
    createControls();
    Form_Load();
    resize(640, 480);
}

Trial_Balance::~Trial_Balance() = default;

Trial_Balance* Trial_Balance::DefaultInstance(BookSession& session)
{
    return SingleWindows().instance<Trial_Balance>(session, WindowRegistry::Scope::Book);
}

void Trial_Balance::createMenus()
{
    // The English captions set here are replaced from the string table in Form_Load; the shortcuts
    // stay as given.
    PrintAuccount = menuBar()->addMenu(QStringLiteral("File"));
    PrintAccount = PrintAuccount->addAction(QStringLiteral("Print..."));
    PrintAccount->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    ConnectCommand(PrintAccount, this, &Trial_Balance::PrintAccount_Click);
    CopyTrialBalance = PrintAuccount->addAction(QStringLiteral("Copy..."));
    CopyTrialBalance->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    ConnectCommand(CopyTrialBalance, this, &Trial_Balance::CopyTrialBalance_Click);
    addSendItem(PrintAuccount);
    Sp1 = PrintAuccount->addSeparator();
    SaveTrialBal = PrintAuccount->addAction(QStringLiteral("Export..."));
    SaveTrialBal->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ConnectCommand(SaveTrialBal, this, &Trial_Balance::SaveTrialBal_Click);
    SelectAccount = menuBar()->addMenu(QStringLiteral("Accounts"));
    DisplaySubAcc = SelectAccount->addAction(QStringLiteral("Include Sub Accounts"));
    DisplaySubAcc->setCheckable(true);
    ConnectCommand(DisplaySubAcc, this, &Trial_Balance::DisplaySubAcc_Click);
    MakeMenusKeyboardReady(this);
}

void Trial_Balance::createControls()
{
    const double dpi = m_session.state().DpiScale;
    ISCalander = new CalanderForm(m_session, client());
    ISCalander->setFontName(QStringLiteral("Arial"));
    ISCalander->setFontSize(9);
    ISCalander->setGeometry(TwipsToPixels(1350.0, dpi), TwipsToPixels(60.0, dpi), TwipsToPixels(1575.0),
                            TwipsToPixels(375.0, dpi));
    connect(ISCalander, &CalanderForm::Click, this, &Trial_Balance::ISCalander_Click);
    // The second argument is dropped, but KeyCode is passed on by reference, so a zero set in the
    // handler gets back to the control.
    connect(ISCalander, &CalanderForm::KeyDown, this,
            [this](std::int16_t& KeyCode, std::int16_t&) { ISCalander_KeyDown(KeyCode); });
    connect(ISCalander, &CalanderForm::KeyPress, this, &Trial_Balance::ISCalander_KeyPress);
}

void Trial_Balance::Form_Load()
{
    const QString font = TrialFontName(m_session.book());
    // Works on a copy of the present font and changes only its family, so size and weight stay as
    // they were. The hover tip's font is treated the same way below.
    QFont windowFont = this->font();
    windowFont.setFamily(font);
    setFont(windowFont);
    mButton[0]->setToolTip(LoadResString(StringId::PrintEllipsis));
    mButton[2]->setToolTip(LoadResString(StringId::CopyEllipsis));
    setWindowTitle(LoadResString(StringId::TrialBalanceDash));
    PrintAuccount->setTitle(LoadResString(StringId::File));
    SelectAccount->setTitle(LoadResString(StringId::Accounts));
    PrintAccount->setText(LoadResString(StringId::PrintEllipsis));
    CopyTrialBalance->setText(LoadResString(StringId::CopyEllipsis));
    SaveTrialBal->setText(LoadResString(StringId::ExportEllipsis));
    DisplaySubAcc->setText(LoadResString(StringId::IncludeSubAccounts));
    QFont tipFont = P->font();
    tipFont.setFamily(font);
    P->setFont(tipFont);
    // Starts from the date control's right edge, so the tip follows if that control's position or
    // width in createControls changes.
    P->move(ISCalander->width() + ISCalander->x() + TwipsToPixels(50), TwipsToPixels(90.0, m_session.state().DpiScale));
}

void Trial_Balance::ISCalander_Click()
{
    // Only a CalendarPick of 1 starts a computation; other clicks on the control do nothing. While
    // handlers are blocked the flag is left as it is.
    if (StatementHandlersBlocked() || m_session.state().CalendarPick != 1)
        return;
    mainLOAD();
    // Cleared once the pick has been used, so the next click does not compute again without a new
    // pick.
    m_session.state().CalendarPick = 0;
}

void Trial_Balance::ISCalander_KeyDown(std::int16_t& KeyCode)
{
    // Code 38 scrolls by -10 and code 40 by 10; other keys go through unchanged.
    if (KeyCode != 38 && KeyCode != 40)
        return;
    if (!StatementHandlersBlocked())
        scrollBy(KeyCode == 38 ? -10 : 10);
    // Both codes are zeroed even while handlers are blocked, so they go back to the control as no
    // key in either case.
    KeyCode = 0;
}

void Trial_Balance::ISCalander_KeyPress(std::int16_t& KeyAscii)
{
    // Enter computes the statement for the date typed. It returns before the date filter and
    // leaves KeyAscii at 13, even when the computation is blocked.
    if (KeyAscii == 13) {
        if (!StatementHandlersBlocked())
            mainLOAD();
        return;
    }
    const bool passes = DateKeyPasses(KeyAscii, m_session);
    // A character the date filter refuses is turned into 0, which goes back to the control through
    // the reference.
    if (!passes)
        KeyAscii = 0;
}

void Trial_Balance::DisplaySubAcc_Click()
{
    if (StatementHandlersBlocked()) {
        // The action has already flipped its check mark, so it is set back to match the statement
        // still shown. setChecked emits no triggered signal, so this handler is not entered again.
        DisplaySubAcc->setChecked(ShowSubAccounts);
        return;
    }
    // The action checked itself already on its trigger.
    ShowSubAccounts = DisplaySubAcc->isChecked();
    // mainLOAD copies ShowSubAccounts into its query, so the flag has to be set before this call.
    mainLOAD();
}
