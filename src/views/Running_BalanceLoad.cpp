// The running-balance window's load and resize: its controls at their
// designed places, the menu, the account list, the journal's date range,
// the toolbar band behind the page, and the layout for every size.

#include "views/Running_Balance.h"
#include "shell/CommandGuard.h"

#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "controls/WheelRoute.h"
#include "controls/WindowTint.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/Instance.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "views/RunningPictures.h"
#include "views/ViewIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int ClientWidth = 904, ClientHeight = 346;
// The account box's designed width, and the width the top bar of boxes and
// buttons needs (to the page arrows' right edge and a margin).
constexpr int AccountBoxWidth = 320, TopBarWidth = 729 + 27 + 24 + 4;

} // namespace

Running_Balance::Running_Balance(BookSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    m_client = CreateLedgerClient(this);
    TintWindow(this, 0xFFFFFF);
    createMenus();
    MakeMenusKeyboardReady(this);
    createControls();
    Form_Load();
    setMinimumSize(200, 200);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // The window opens with the focus in its account box: a name typed at
    // once chooses the account.
    tReportAcc->setFocus();
}

Running_Balance::~Running_Balance() = default;

Running_Balance* Running_Balance::DefaultInstance(BookSession& session)
{
    return SingleWindows().instance<Running_Balance>(session, WindowRegistry::Scope::Book);
}

void Running_Balance::Form_Load()
{
    setWindowIcon(TAccountWindowIcon());
    setWindowTitle(LoadResString(StringId::RunningBalanceLedgerEllipsis));
    PrintAuccount->setTitle(LoadResString(StringId::File));
    PrintAccount->setText(LoadResString(StringId::PrintEllipsis));
    ExportAccount->setText(LoadResString(StringId::ExportEllipsis));
    mButton[0]->setToolTip(LoadResString(StringId::PrintEllipsis));
    if (AnotherInstanceRunning())
        TintWindow(this, SecondCopyTint);
    SeenChangeCount = m_session.state().ChangeCount;
    Selectors->fillAccountList();
    setDefaultDates();
    // The designed places are scaled once, by the first load.
    m_loaded = true;
}

void Running_Balance::createMenus()
{
    PrintAuccount = menuBar()->addMenu(QStringLiteral("Option"));
    PrintAccount = PrintAuccount->addAction(QStringLiteral("Print..."));
    PrintAccount->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    ConnectCommand(PrintAccount, this, &Running_Balance::PrintAccount_Click);
    // The statement of account as an e-mail, as the envelope button writes it.
    EmailAccount = PrintAuccount->addAction(LoadResString(StringId::SendEllipsis));
    ConnectCommand(EmailAccount, this, &Running_Balance::EmailAccount_Click);
    PrintAuccount->addSeparator();
    ExportAccount = PrintAuccount->addAction(QStringLiteral("Export..."));
    ConnectCommand(ExportAccount, this, &Running_Balance::ExportAccount_Click);
}

void Running_Balance::createControls()
{
    createSelectors(m_session, m_client, *this, LedgerSelectorPolicy::TAccount());

    const int dateLeft[2] = {63, 186};
    for (int i = 0; i < 2; ++i) {
        CalanderForm* date = DateSearch[std::size_t(i)];
        date->setFontSize(9);
        date->move(dateLeft[i], 4);
        PNPag_Grey[std::size_t(i)]->setGeometry(729 + 27 * i, 3, 24, 24);
        PNPage[std::size_t(i)]->setGeometry(729 + 27 * i, 3, 24, 24);
    }
    ToLable->setGeometry(168, 8, 14, 15);
    tReportAcc->setFont(LedgerFont(m_session.book(), 9.75, true));
    tReportAcc->setGeometry(291, 4, AccountBoxWidth, 24);
    FolioChoiceTx->setGeometry(612, 4, 73, 24);

    Command1 = new QCheckBox(m_client);
    Command1->setIcon(ReverseButtonIcon());
    Command1->setToolTip(QStringLiteral("Reverse the order of the rows"));
    Command1->setGeometry(684, 4, 40, 25);
    // Reached by Tab; a click leaves the focus to the account box.
    Command1->setFocusPolicy(Qt::TabFocus);
    ConnectCommand(Command1, this, &Running_Balance::Command1_MouseUp);

    ButtonUd1 = new ButtonUd(m_client);
    ButtonUd1->setGeometry(786, 6, 16, 19);
    // A transparent overlay in the design: it shows nothing and takes no
    // click, so it never covers the page arrows or the account box.
    ButtonUd1->hide();

    CalcButtonDown = new ImageControl(StatementButtonPicture(0, true), m_client);
    CalcButtonDown->setGeometry(6, 3, 25, 26);
    CalcButtonDown->hide();
    CalcButtonDown->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 2; ++i) {
        ImageControl* button = new ImageControl(StatementButtonPicture(i, false), m_client);
        button->setGeometry(6 + 27 * i, 3, 25, 25);
        connect(button, &ImageControl::MouseDown, this, [this, i](Qt::MouseButton, double, double) { mButton_MouseDown(i); });
        connect(button, &ImageControl::MouseUp, this, [this, i](double X, double Y) { mButton_MouseUp(i, X, Y); });
        mButton[std::size_t(i)] = button;
    }
    mButton[1]->setToolTip(QStringLiteral("E-mail..."));
    CalcButtonDown->raise();

    VScroll1 = new KelVerticalScroll(m_client);
    VScroll1->setBackColor(std::uint32_t(0xC0FFFF));
    VScroll1->setValueMax(0);
    VScroll1->setGeometry(874, 34, 21, 289);
    connect(VScroll1, &KelVerticalScroll::Change, this, &Running_Balance::VScroll1_Change);
    RouteWheel(m_client, VScroll1);

    DetailBar = new QLabel(m_client);
    DetailBar->setFont(LedgerFont(m_session.book(), 9, true, true));
    DetailBar->setContentsMargins(10, 3, 0, 0);
    DetailBar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DetailBar->setTextFormat(Qt::PlainText);
    DetailBar->setAutoFillBackground(true); // a strip of its own over the page's lines
    DetailBar->setGeometry(-3, 324, 874, 22);
}

void Running_Balance::placeTopBar()
{
    // The account box gives up what a window narrower than the bar lacks
    // (down to a box of 120 pixels), so that the boxes and buttons after it
    // stay inside the window; a wider window keeps the designed places.
    const int narrower = std::clamp(ScaleWidth() - TopBarWidth, 120 - AccountBoxWidth, 0);
    tReportAcc->resize(AccountBoxWidth + narrower, tReportAcc->height());
    FolioChoiceTx->move(612 + narrower, FolioChoiceTx->y());
    Command1->move(684 + narrower, Command1->y());
    for (int i = 0; i < 2; ++i) {
        PNPag_Grey[std::size_t(i)]->move(729 + 27 * i + narrower, PNPag_Grey[std::size_t(i)]->y());
        PNPage[std::size_t(i)]->move(729 + 27 * i + narrower, PNPage[std::size_t(i)]->y());
    }
}

void Running_Balance::setDefaultDates()
{
    Selectors->showJournalDates();
}

void Running_Balance::datesChanged(DateValue start, DateValue end)
{
    LedgerStartDate = start;
    LedgerEndDate = end;
}

void Running_Balance::dateLeft()
{
    if (DateTyped == 1)
        tReportAcc_Click();
}

int Running_Balance::ScaleWidth() const
{
    return m_client->width();
}

int Running_Balance::ScaleHeight() const
{
    return m_client->height();
}

void Running_Balance::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Running_Balance::Form_Resize()
{
    if (isMinimized())
        return;
    DetailBar->setGeometry(-3, ScaleHeight() - 22, ScaleWidth() + 22, 22);
    placeTopBar();
    VScroll1->setGeometry(ScaleWidth() - 22, 34, 21, std::max(ScaleHeight() - 67, 1));
    VScroll1->setValueMax(std::max(m_ledger.rows.RowCount + 2 - m_page.PageRows, 0));
    VScroll1_Change();
    VScroll1->Refresh();
}

bool Running_Balance::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

bool Running_Balance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client) {
        if (event->type() == QEvent::Paint) {
            paintPage();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Form_MouseMove(mouse->position().x(), mouse->position().y());
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Form_MouseDown(mouse->position().x(), mouse->position().y());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
