// The T-account window's load and resize: its controls at their designed
// places, the menus, the account list, one set of row labels for the
// screen's height, the journal's date range, and the layout for every size.

#include "views/Report.h"
#include "shell/CommandGuard.h"

#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "controls/WheelRoute.h"
#include "controls/WindowTint.h"
#include "core/DateStyle.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/Instance.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "views/ReportLayout.h"
#include "views/RowLabel.h"
#include "views/ViewIcon.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

using namespace ReportDesign;

namespace {

// Black one-pixel rule drawn as a shapeless frame filled through its palette. The 10-pixel length
// is provisional: Form_Resize gives each rule its real place and length. The parent widget owns
// it.
QFrame* NewRule(QWidget* parent, bool vertical)
{
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::NoFrame);
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, Qt::black);
    rule->setPalette(palette);
    rule->resize(vertical ? 1 : 10, vertical ? 10 : 1);
    return rule;
}

// The width of the widest date the book's date style writes, in the font.
int WidestDateWidth(const QFont& font, const BookSession& session)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    // Day 28 exists in every month, so all twelve sample dates are valid and have two-digit days.
    // Trying each month finds the widest one when the date style writes month names of different
    // lengths.
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, metrics.horizontalAdvance(FormatEntryDate(QDateToDate(QDate(2888, month, 28)), session)));
    return widest;
}

} // namespace

// The window keeps only a reference to the session, so the session must outlive it.
Report::Report(BookSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    Form_Load();
}

Report::~Report() = default;

Report* Report::DefaultInstance(BookSession& session)
{
    return SingleWindows().instance<Report>(session, WindowRegistry::Scope::Book);
}

// The order matters: m_client must exist before any control is placed on it, createControls before
// the selectors are filled, and createRowLabels before the first resize event, because Form_Resize
// reads DateR[0] and TotalsRow.
void Report::Form_Load()
{
    setWindowTitle(LoadResString(StringId::TAccountsLedgerEllipsis));
    setWindowIcon(TAccountWindowIcon());
    m_client = CreateLedgerClient(this);
    TintWindow(this, 0xFFFFFF);
    createMenus();
    MakeMenusKeyboardReady(this);
    SeenChangeCount = m_session.state().ChangeCount;
    // This second tint replaces the white one set above, so it has to come after it.
    if (AnotherInstanceRunning())
        TintWindow(this, SecondCopyTint);
    createControls();
    Selectors->fillAccountList();
    // A starting value for the first layout, which hands it back unchanged if the client is too
    // low for even one row.
    LastVisibleRow = 19;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the height counts as 768: (768 - 110) / 14 = 47, so the row labels run from
    // 0 to 47, the totals sit at 48 and the b/d at 49.
    createRowLabels(ReportScreenRows(screen ? screen->geometry().height() : 768));
    setDefaultDates();
    // A twip is 1/15 pixel at 96 dots per inch, so the smallest window is 808 by 240 pixels.
    setMinimumSize(ReportMinWidthTwips / 15, ReportMinHeightTwips / 15);
    // The designed height is that of the client area, so the menu bar's height is added to it;
    // otherwise the bar would take its space from the rows.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // The window opens with the focus in its account box: a name typed at
    // once chooses the account.
    tReportAcc->setFocus();
}

void Report::createMenus()
{
    TmenuOp = menuBar()->addMenu(LoadResString(StringId::File));
    Print_Account = TmenuOp->addAction(LoadResString(StringId::PrintEllipsis));
    Print_Account->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    ConnectCommand(Print_Account, this, &Report::Print_Account_Click);
    ShowOther = menuBar()->addMenu(LoadResString(StringId::Accounts));
    Subsee = ShowOther->addAction(LoadResString(StringId::UnmaskedSubAccountsEllipsis));
    Subsee->setCheckable(true);
    ConnectCommand(Subsee, this, [this](bool checked) {
        // Qt has already toggled the check mark when this handler runs. Undoing that first lets
        // Subsee_Click start from the state the user saw; without it the mark would turn twice and
        // seem not to change.
        Subsee->setChecked(!checked); // the command turns the mark over itself
        Subsee_Click();
    });
    SortE = ShowOther->addAction(LoadResString(StringId::SortEntriesByDateEllipsis));
    ConnectCommand(SortE, this, &Report::SortE_Click);
}

void Report::createControls()
{
    // Has to run first: the date fields, page arrows, account box and folio box placed below are
    // not created in this method.
    createSelectors(m_session, m_client, *this, LedgerSelectorPolicy::TAccount());

    for (int i = 0; i < 2; ++i) {
        CalanderForm* date = DateSearch[std::size_t(i)];
        date->setFontSize(9);
        date->move(i == 0 ? 8 : 132, 4);
        // The grey and the live arrow of a pair share one place, so either can stand in for the
        // other without moving anything. The pairs start at 594 and 621: 24 pixels wide with a gap
        // of 3.
        PNPag_Grey[std::size_t(i)]->setGeometry(594 + 27 * i, 3, 24, 24);
        PNPage[std::size_t(i)]->setGeometry(594 + 27 * i, 3, 24, 24);
    }
    ToLable->setGeometry(114, 8, 14, 15);
    tReportAcc->setFont(LedgerFont(m_session.book(), 9.75, true));
    tReportAcc->setGeometry(240, 4, 277, 24);
    FolioChoiceTx->setGeometry(520, 4, 73, 24);
    ButtonUd1 = new ButtonUd(m_client);
    ButtonUd1->setGeometry(651, 6, 16, 19);
    // A transparent overlay in the design: it shows nothing and takes no
    // click, so it never covers the page arrows or the account box.
    ButtonUd1->hide();

    Line2 = NewRule(m_client, false);
    Line1 = NewRule(m_client, true);
    Line3 = NewRule(m_client, false);
    Vs = new KelVerticalScroll(m_client);
    Vs->setBackColor(std::uint32_t(0xC0FFFF));
    Vs->setValueMax(0);
    // Provisional, like the status strip's place below; Form_Resize recomputes both from the
    // client size.
    Vs->setGeometry(768, 31, ScrollWidth, 329);
    // Every change of the scroll value repaints the rows, since the labels themselves stay in
    // place and only their captions move on.
    connect(Vs, &KelVerticalScroll::Change, this, &Report::VS_Change);
    RouteWheel(m_client, Vs);

    DetailBar = new QLabel(m_client);
    DetailBar->setFont(LedgerFont(m_session.book(), 9, true, true));
    DetailBar->setContentsMargins(10, 3, 0, 0);
    DetailBar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DetailBar->setTextFormat(Qt::PlainText);
    DetailBar->setGeometry(0, 414, 874, DetailHeight);
}

// Creates all the labels the screen's height can need, once. Later resizing only shows, hides and
// moves them, so the vectors never change size and an index below TotalsRow is valid in all six
// columns.
void Report::createRowLabels(int screenRows)
{
    TotalsRow = screenRows + 1;
    const QFont rowFont = LedgerFont(m_session.book(), 9);
    // With the designed height this is 326 / 14 = 23.3, so rows 0 to 23 start visible. The first
    // layout decides again from the real client size.
    const float fitRows = float(ClientHeight - 110) / float(RowHeight);
    auto make = [&](std::vector<RowLabel*>& labels, int left, int width, bool rightAligned, int count) {
        labels.reserve(std::size_t(count));
        for (int r = 0; r < count; ++r) {
            auto* label = new RowLabel(m_client);
            label->setFont(rowFont);
            label->setAlignment(rightAligned ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
            label->setGeometry(left, RowHeight * r + FirstRowTop, width, RowHeight);
            label->setVisible(float(r) < fitRows);
            labels.push_back(label);
        }
    };
    // Equal to TotalsRow. The two money columns get two more labels, at TotalsRow and TotalsRow +
    // 1, for the totals and the b/d; the other four columns have none there.
    const int rows = screenRows + 1;
    make(DateR, 6, DateWidth, true, rows);
    make(DebitR, DebitTextLeft, 185, false, rows);
    make(MoneyR, 267, 110, true, rows + 2);
    make(DateR2, 387, DateWidth, true, rows);
    make(CreditR, 458, 185, false, rows);
    make(CMoneyR, 651, 110, true, rows + 2);
    for (std::vector<RowLabel*>* totals : {&MoneyR, &CMoneyR}) {
        for (int r = TotalsRow; r <= TotalsRow + 1; ++r) {
            RowLabel* label = (*totals)[std::size_t(r)];
            label->setBold(true);
            label->resize(TotalsWidth, RowHeight);
            // The totals do not answer the mouse, so their events go to the client area behind
            // them, as if the labels were not there.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->show();
        }
    }
    // Stops before the totals labels. Each lambda copies r, so a label reports its own row on
    // screen, not a ledger index; the handlers add the scroll offset. The three labels of a side
    // share one handler, so a click anywhere in the row counts.
    for (int r = 0; r < rows; ++r) {
        for (RowLabel* label : {DateR[std::size_t(r)], DebitR[std::size_t(r)], MoneyR[std::size_t(r)]}) {
            connect(label, &RowLabel::Click, this, [this, r] { DebitR_Click(r); });
            connect(label, &RowLabel::MouseMove, this, [this, r] { DebitR_MouseMove(r); });
        }
        for (RowLabel* label : {DateR2[std::size_t(r)], CreditR[std::size_t(r)], CMoneyR[std::size_t(r)]}) {
            connect(label, &RowLabel::Click, this, [this, r] { CreditR_Click(r); });
            connect(label, &RowLabel::MouseMove, this, [this, r] { CreditR_MouseMove(r); });
        }
    }
}

void Report::setDefaultDates()
{
    Selectors->showJournalDates();
}

// Only stores the range; nothing is reloaded or repainted here.
void Report::datesChanged(DateValue start, DateValue end)
{
    LedgerStartDate = start;
    LedgerEndDate = end;
}

// Leaving a date field acts like a click in the account box, but only when DateTyped is 1;
// otherwise the window stays as it is.
void Report::dateLeft()
{
    if (DateTyped == 1)
        tReportAcc_Click();
}

void Report::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Lays the window out for its current client size, then repaints. m_resizing turns away a nested
// call while controls are being moved, and a minimized window keeps its last layout.
void Report::Form_Resize()
{
    if (isMinimized() || m_resizing)
        return;
    m_resizing = true;
    // LastVisibleRow goes in as the old value and comes back below as the new one, so it survives
    // a size at which no row fits.
    const ReportLayout l = ComputeReportLayout(m_client->width(), m_client->height(), TotalsRow, LastVisibleRow,
                                               m_session.state().DpiScale, WidestDateWidth(DateR[0]->font(), m_session));
    DetailBar->setGeometry(0, l.detailTop, l.detailWidth, DetailHeight);
    tReportAcc->resize(l.accountWidth, tReportAcc->height());
    FolioChoiceTx->move(l.folioLeft, FolioChoiceTx->y());
    for (int i = 0; i < 2; ++i) {
        PNPage[std::size_t(i)]->move(l.pageLeft[i], 3);
        PNPag_Grey[std::size_t(i)]->move(l.pageLeft[i], 3);
    }
    // The lower bound of 1 here and below keeps a width or height from reaching zero or going
    // negative in a very small window.
    Line2->setGeometry(5, 31, std::max(l.headerRuleRight - 5, 1), 1);
    Line1->setGeometry(l.centreRuleX, 31, 1, std::max(l.centreRuleBottom - 31, 1));
    Vs->setGeometry(l.scrollLeft, 31, ScrollWidth, std::max(l.scrollHeight, 1));
    // Hidden rows are not moved; they get their place when they next fit. DateR is only resized,
    // because its left edge and top never change, and the money labels are only moved, because
    // their width is fixed. Row 3, for example, has its top at 14 * 3 + 35 = 77.
    for (int r = 0; r < TotalsRow; ++r) {
        const bool shown = r < l.fit;
        if (shown) {
            const int top = RowHeight * r + FirstRowTop;
            DateR[std::size_t(r)]->resize(l.dateWidth, RowHeight);
            DebitR[std::size_t(r)]->setGeometry(l.debitTextLeft, top, l.textWidth, RowHeight);
            MoneyR[std::size_t(r)]->move(l.moneyLeft, top);
            DateR2[std::size_t(r)]->setGeometry(l.creditDateLeft, top, l.dateWidth, RowHeight);
            CreditR[std::size_t(r)]->setGeometry(l.creditTextLeft, top, l.textWidth, RowHeight);
            CMoneyR[std::size_t(r)]->move(l.creditMoneyLeft, top);
        }
        for (auto* labels : {&DateR, &DebitR, &MoneyR, &DateR2, &CreditR, &CMoneyR})
            (*labels)[std::size_t(r)]->setVisible(shown);
    }
    LastVisibleRow = l.lastVisibleRow;
    Line3->setGeometry(3, l.totalsRuleY, std::max(l.headerRuleRight - 3, 1), 1);
    // k = 0 is the totals label, k = 1 the b/d label under it.
    for (int k = 0; k < 2; ++k) {
        MoneyR[std::size_t(TotalsRow + k)]->move(l.debitTotalLeft, k == 0 ? l.totalsTop : l.broughtDownTop);
        CMoneyR[std::size_t(TotalsRow + k)]->move(l.creditTotalLeft, k == 0 ? l.totalsTop : l.broughtDownTop);
    }
    m_resizing = false;
    // Must follow the update of LastVisibleRow, which sets the page step, and precede VS_Change,
    // which paints from the scroll value. The explicit repaint is needed because newly shown rows
    // need captions even when the scroll value stays the same.
    applyScrollSetting();
    Vs->Refresh();
    VS_Change();
}

void Report::applyScrollSetting()
{
    const ReportScrollSetting scroll = ComputeReportScroll(m_ledger.MaxRows, LastVisibleRow);
    if (!scroll.visible) {
        // Back to the first row before the bar goes; otherwise the rows would stay scrolled with
        // no bar to bring them back.
        Vs->setValue(0);
        Vs->hide();
        return;
    }
    Vs->show();
    Vs->setValueMax(scroll.valueMax);
    Vs->setValueLargeChange(scroll.largeChange);
}

bool Report::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

bool Report::eventFilter(QObject* watched, QEvent* event)
{
    // Sees only moves over the bare client area and the totals, since row labels accept their own
    // mouse moves. The event is still passed on.
    if (watched == m_client && event->type() == QEvent::MouseMove)
        Form_MouseMove();
    return QMainWindow::eventFilter(watched, event);
}
