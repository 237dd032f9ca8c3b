// The comparative statement window: its controls and menus, the load, the
// layout of the two scroll bars and the drawing on the window's picture.

#include "statements/CashFlow.h"
#include "shell/CommandGuard.h"

#include "controls/FieldEvents.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "controls/RealhScroll.h"
#include "controls/WheelRoute.h"
#include "shell/ComboAutoComplete.h"
#include "core/Lookups.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "ledger/LedgerFolios.h"
#include "shell/AccountBoxFolios.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"
#include "statements/StatementGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Designed places, in twips.
constexpr int InnerWidthTwips = 11715, InnerHeightTwips = 6060;
// Form_Resize does nothing below this inner width or height. At the limit the horizontal bar still
// gets 1000 - 270 = 730 twips, so its size cannot turn negative.
constexpr int SmallestInnerTwips = 1000;

// Shared by the boxes in placeControls and the grid in layout, so both fall back to Arial when the
// book has no font name set.
QString BookFontName(const Book& book)
{
    const QString name = book.Settings.AppFontName.text();
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

} // namespace

// The order of the steps matters. The menus must exist before MakeMenusKeyboardReady handles them
// and before the menu bar's height enters the resize; the boxes and bars must exist before
// Form_Load fills and draws them. Widening comes last because it reads m_hits, which the load's
// drawing records.
CashFlow::CashFlow(BookSession& session, QWidget* parent) : StatementWindow(session, parent)
{
    for (ImageControl* button : mButton)
        button->hide();
    CalcButtonDown->hide();
    TScroll->hide();
    P->hide();
    createMenus();
    MakeMenusKeyboardReady(this);
    createControls();
    client()->installEventFilter(this);
    // The designed size covers the area below the menu bar, so the menu bar's height is added on
    // top.
    resize(ScreenPixels(InnerWidthTwips), ScreenPixels(InnerHeightTwips) + menuBar()->sizeHint().height());
    // The drawing area takes its size now, so that the load draws the grid
    // and the window knows how wide it is before it shows.
    QMainWindow::layout()->activate();
    Form_Load();
    widenToShowEveryColumn();
}

void CashFlow::widenToShowEveryColumn()
{
    // The grid shows whole when its heading row ends the scroll bar's
    // allowance short of the window's right edge; the screen's placement
    // narrows the window again where the screen has no room for it.
    const int needed = int(std::ceil((m_hits.headingEndX + 750) / TwipsPerPixel));
    // At 15 twips to a pixel, a heading row ending at 14250 needs (14250 + 750) / 15 = 1000
    // pixels; a window 781 wide grows by 219. A window already wide enough keeps its size.
    const int missing = needed - width();
    if (missing > 0)
        resize(width() + missing, height());
}

CashFlow::~CashFlow() = default;

CashFlow* CashFlow::DefaultInstance(BookSession& session)
{
    return SingleWindows().instance<CashFlow>(session, WindowRegistry::Scope::Book);
}

void CashFlow::Unload()
{
    SingleWindows().unload<CashFlow>();
}

QString CashFlow::WholeBookText()
{
    return LoadResString(StringId::Revenue) + QStringLiteral(" / ") + LoadResString(StringId::Expense);
}

void CashFlow::createMenus()
{
    OpFile = menuBar()->addMenu(LoadResString(StringId::Accounts));
    SaveB = OpFile->addAction(LoadResString(StringId::CopyEllipsis));
    SaveB->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    PrintCash = OpFile->addAction(LoadResString(StringId::PrintEllipsis));
    PrintCash->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    EmalSt = OpFile->addAction(LoadResString(StringId::SendEllipsis));
    OpFile->addSeparator();
    SaveA = OpFile->addAction(LoadResString(StringId::ExportEllipsis));
    ConnectCommand(SaveB, this, [this] { if (!inputBlocked()) SaveB_Click(); });
    ConnectCommand(PrintCash, this, [this] { if (!inputBlocked()) PrintCash_Click(); });
    ConnectCommand(EmalSt, this, [this] { if (!inputBlocked()) EmalSt_Click(); });
    ConnectCommand(SaveA, this, [this] { if (!inputBlocked()) SaveA_Click(); });
    mA = menuBar()->addAction(QString());
}

void CashFlow::createControls()
{
    QWidget* area = client();
    // Zeroes the key code for the two pick-only boxes, SmSelect and DateTerm, so their value
    // changes through a choice from the list.
    const auto swallow = [](std::int16_t& KeyAscii) { KeyAscii = 0; };

    tReportAcc = new QComboBox(area);
    tReportAcc->setEditable(true);
    tReportAcc->setInsertPolicy(QComboBox::NoInsert);
    tReportAcc->setToolTip(QStringLiteral("Select Account Inflow/ Outflow..."));
    // The signal activated comes from a user's choice only. Setting an index or text in code
    // therefore starts no computation; Form_Load relies on this and calls DateTerm_Click itself.
    connect(tReportAcc, &QComboBox::activated, this, [this] { if (!inputBlocked()) tReportAcc_Click(); });
    HookFieldEvents(tReportAcc, {.keyPress = [this](std::int16_t& KeyAscii) { ComboAutoComplete(tReportAcc, KeyAscii); }});

    FolioChoiceTx = new QLineEdit(area);
    FolioChoiceTx->setAlignment(Qt::AlignCenter);
    FolioChoiceTx->setToolTip(QStringLiteral("Enter Folio Number..."));
    HookFieldEvents(FolioChoiceTx, {.keyPress = [this](std::int16_t& KeyAscii) { FolioChoiceTx_KeyPress(KeyAscii); }});

    SmSelect = new QComboBox(area);
    connect(SmSelect, &QComboBox::activated, this, [this] { if (!inputBlocked()) SmSelect_Click(); });
    HookFieldEvents(SmSelect, {.keyPress = swallow});

    DateTerm = new QComboBox(area);
    DateTerm->setToolTip(QStringLiteral("Select Period..."));
    // Relies on the period names having consecutive string ids from Monthly to Yearly; the id
    // order becomes the order of the box's entries.
    for (int id = StringId::Monthly; id <= StringId::Yearly; ++id)
        DateTerm->addItem(LoadResString(id));
    connect(DateTerm, &QComboBox::activated, this, [this] { if (!inputBlocked()) DateTerm_Click(); });
    HookFieldEvents(DateTerm, {.keyPress = swallow});

    VScroll1 = new KelVerticalScroll(area);
    VScroll1->setValueLargeChange(150);
    VScroll1->setValueSmallChange(15);
    // The ranges set here for both bars are only starting values. Form_Resize sets the vertical
    // one, and DrawCashFlow the horizontal one when HScrollRangePending is set.
    VScroll1->setValueMax(0);
    // Both bars ignore changes while a computation runs, since a drawing then would read a grid
    // that is only partly rebuilt.
    connect(VScroll1, &KelVerticalScroll::Change, this, [this] { if (!m_computing) VScroll1_Change(); });

    HScroll1 = new RealhScroll(area);
    HScroll1->setValueMax(150);
    HScroll1->setValueLargeChange(150);
    HScroll1->setValueSmallChange(50);
    connect(HScroll1, &RealhScroll::Change, this, [this] { if (!m_computing) HScroll1_Change(); });
    RouteWheel(area, VScroll1, HScroll1);
    placeControls();
}

// Places everything for the designed area of 11715 by 6060 twips: the vertical bar ends at 11430 +
// 285 = 11715, the horizontal one at 5805 + 255 = 6060. Form_Resize later moves only the bars; the
// four boxes keep these places.
void CashFlow::placeControls()
{
    QFont boxFont(BookFontName(m_session.book()));
    boxFont.setPointSizeF(9 * m_session.state().DpiScale);
    boxFont.setBold(true);
    const struct {
        QWidget* box;
        int left, width;
    } boxes[] = {{tReportAcc, 45, 4275}, {FolioChoiceTx, 4365, 1095}, {SmSelect, 5625, 1500}, {DateTerm, 7200, 1590}};
    for (const auto& b : boxes) {
        b.box->setFont(boxFont);
        b.box->setGeometry(ScreenPixels(b.left), ScreenPixels(45), ScreenPixels(b.width), ScreenPixels(345));
    }
    VScroll1->setGeometry(ScreenPixels(11430), ScreenPixels(460), ScreenPixels(285), ScreenPixels(5620));
    HScroll1->setGeometry(0, ScreenPixels(5805), ScreenPixels(11445), ScreenPixels(255));
}

void CashFlow::Form_Load()
{
    setWindowTitle(LoadResString(StringId::ComparativeStatementEllipsis));
    tReportAcc->setEditText(WholeBookText());
    // In one insertion: the box's list takes every name at once.
    tReportAcc->addItems(m_session.book().AccountList);
    // Must follow addItems, because the folios belong to the entries just inserted and have to
    // stand in the same order.
    SetAccountBoxFolios(*tReportAcc, AccountListFolios(m_session.book()));
    // Adding items to an empty box selects the first one and puts its name in the edit field.
    // Clearing the selection empties that field, so the whole-book text is set once more.
    tReportAcc->setCurrentIndex(-1);
    tReportAcc->setEditText(WholeBookText());
    DateTerm->setCurrentIndex(0);
    // Setting the index emits no activated signal, so the handler is called directly to make the
    // first computation, for the Monthly entry.
    DateTerm_Click();
}

// Checked by the menu commands and the box handlers, so that no command starts while a computation
// is running or the statement handlers are blocked.
bool CashFlow::inputBlocked() const
{
    return m_computing || StatementHandlersBlocked();
}

// Describes the window's drawing at scale 1. PrintCash_Click takes a copy and replaces the label
// width and text scale with the printer's. The name hides QWidget::layout, which is why the
// constructor writes QMainWindow::layout.
CashFlowLayout CashFlow::layout() const
{
    CashFlowLayout l;
    l.LabelWidth = LabelWidth;
    l.fontName = BookFontName(m_session.book());
    l.fontCharset = m_session.book().Settings.AppFontCharset;
    l.textScale = 1;
    return l;
}

// Measures in the font currently set on the target, so the caller must set name, size and weight
// first. A longest name of 2000 twips gives a column of 3650.
double CashFlow::measureLabelWidth(Canvas& target) const
{
    const QString longest = LongestAccountName(m_session.book(), [&target](const QString& name) {
        return std::round(target.TextWidth(name));
    });
    return std::round(target.TextWidth(longest)) + 1650;
}

void CashFlow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void CashFlow::Form_Resize()
{
    if (isMinimized() || m_resizing || m_computing || ScaleHeight() < SmallestInnerTwips ||
        ScaleWidth() < SmallestInnerTwips)
        return;
    // Stops a nested resize from starting the same work again while the bars are being moved and
    // set.
    m_resizing = true;
    const double width = ScaleWidth(), height = ScaleHeight();
    HScroll1->move(HScroll1->x(), ScreenPixels(height - 260));
    VScroll1->move(ScreenPixels(width - 280), VScroll1->y());
    HScroll1->resize(ScreenPixels(width - 270), HScroll1->height());
    VScroll1->resize(VScroll1->width(), std::max(1, ScreenPixels(height) - VScroll1->y()));
    HScrollRangePending = true;
    // Drawn unscrolled first, so that m_hits.EndingBalanceTop is the full height of the grid and
    // not a position shifted by the current scroll value.
    DrawCashFlow(0, 0);
    // With the ending balance at 9000 and a height of 6060, the range is 9000 - (6060 - 750) =
    // 3690. A grid that fits gives 0.
    const int vMax = std::max(0, int(std::lround(m_hits.EndingBalanceTop - (height - 750))));
    VScroll1->setValueMax(vMax);
    // A taller window shortens the range; a value left beyond it would scroll the grid past its
    // end.
    if (VScroll1->Value() > vMax)
        VScroll1->setValue(vMax);
    HScrollRangePending = true;
    DrawCashFlow(-HScroll1->Value(), -VScroll1->Value());
    VScroll1->Refresh();
    HScroll1->Refresh();
    m_resizing = false;
}

void CashFlow::HScroll1_Change()
{
    DrawCashFlow(-HScroll1->Value(), -VScroll1->Value());
}

void CashFlow::VScroll1_Change()
{
    DrawCashFlow(-HScroll1->Value(), -VScroll1->Value());
}

// The canvas passed in is not used, as DrawCashFlow fetches the window's canvas itself. A repaint
// by the frame keeps the current scroll position.
void CashFlow::drawStatement(Canvas&)
{
    DrawCashFlow(-HScroll1->Value(), -VScroll1->Value());
}

void CashFlow::DrawCashFlow(double mX, double mY)
{
    Canvas& window = windowCanvas();
    window.Cls();
    window.Font.Size = 9;
    window.Font.Bold = true;
    // Records where rows and headings landed. The hit table must come from the latest drawing, or
    // rowFolio would answer for rows that have since moved.
    m_hits = DrawCashFlowOnWindow(window, m_grid, layout(), m_rowFolios, mX, mY);
    RowTop = m_hits.RowTop;
    if (HScrollRangePending) {
        // Cleared before the bar is touched, so a redraw started by the bar's Change handler does
        // not work out the range again.
        HScrollRangePending = false;
        // Zero when every column fits: the bar stays at 0 and usable.
        const int range = int(std::lround(m_hits.headingEndX - (ScaleWidth() - 750)));
        HScroll1->setValueMax(std::max(0, range));
        if (HScroll1->Value() > std::max(0, range) || HScroll1->Value() < 0)
            HScroll1->setValue(0);
    }
    paintToolBand();
}

Currency CashFlow::rowFolio(int i) const
{
    // A row outside the last drawing's table gives a default Currency. The sign is tested before
    // the cast, since a negative index would become a huge unsigned one.
    return i >= 0 && std::size_t(i) < m_hits.RowFolio.size() ? m_hits.RowFolio[std::size_t(i)] : Currency();
}
