// The shared statement window frame: controls, hover tip, drill-down,
// image buttons, scrolling and resizing.

#include "statements/StatementWindow.h"

#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/WheelRoute.h"
#include "controls/WindowTint.h"
#include "core/AmountFormat.h"
#include "core/Lookups.h"
#include "shell/CommandGuard.h"
#include "shell/MainWindowLink.h"
#include "core/BookSession.h"
#include "ledger/LedgerFolios.h"
#include "platform/Canvas.h"
#include "platform/Instance.h"
#include "platform/Pointer.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "platform/Twips.h"
#include "platform/WindowsColour.h"
#include "statements/StatementDrillDown.h"
#include "statements/StatementGuard.h"
#include "statements/StatementPictures.h"
#include "statements/StatementRowHits.h"
#include "views/ViewIcon.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// Designed places, in twips.
constexpr int ToolBandTwips = 450;
constexpr int ScrollWidthTwips = 315;
constexpr int MinWidthTwips = 5000;
constexpr int MinHeightTwips = 2000;
// The lefts lie 405 twips apart, so buttons 375 wide leave gaps of 30.
constexpr std::array<int, 3> ButtonLeftTwips{90, 495, 900};
constexpr int ButtonTopTwips = 30;

// The system's button-shadow colour, in which the hover tip rests.
QColor ButtonShadow()
{
    return QPalette().color(QPalette::Dark);
}

} // namespace

StatementWindow::StatementWindow(BookSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    m_surface = new StatementSurface(this);
    // The filter passes the surface's mouse events to the Form_ handlers.
    m_surface->installEventFilter(this);
    // The surface gets its size after the window: the drawing follows it.
    connect(m_surface, &StatementSurface::resized, this, &StatementWindow::Form_Resize);
    setCentralWidget(m_surface);
    setWindowIcon(TAccountWindowIcon());
    // Settled before the canvas takes m_background as its BackColor below.
    if (AnotherInstanceRunning()) {
        m_background = QtColour(SecondCopyTint);
        TintWindow(this, SecondCopyTint);
    }
    m_surface->canvas().BackColor = m_background;
    createFrameControls();
    setMinimumSize(MinWidthTwips / TwipsPerPixel, MinHeightTwips / TwipsPerPixel);
}

StatementWindow::~StatementWindow() = default;

void StatementWindow::createFrameControls()
{
    CalcButtonDown = new ImageControl(StatementButtonDownPicture(), m_surface);
    CalcButtonDown->resize(ScreenPixels(375), ScreenPixels(375));
    // The pressed look lies over a button and must not take the mouse from it.
    CalcButtonDown->setAttribute(Qt::WA_TransparentForMouseEvents);
    CalcButtonDown->hide();
    for (int i = 0; i < 3; ++i) {
        auto* button = new ImageControl(StatementImageButton(i), m_surface);
        button->setGeometry(ScreenPixels(ButtonLeftTwips[std::size_t(i)]), ScreenPixels(ButtonTopTwips), ScreenPixels(375), ScreenPixels(i == 2 ? 390 : 375));
        connect(button, &ImageControl::MouseDown, this, [this, i](Qt::MouseButton, double, double) { mButton_MouseDown(i); });
        connect(button, &ImageControl::MouseUp, this, [this, i](double, double) { mButton_MouseUp(i); });
        mButton[std::size_t(i)] = button;
    }
    // Created before the buttons, it would otherwise be stacked beneath them.
    CalcButtonDown->raise();

    TScroll = new KelVerticalScroll(m_surface);
    TScroll->setValueLargeChange(200);
    TScroll->setValueSmallChange(200);
    TScroll->setValueMax(0);
    // The height of 1 is only a start; Form_Resize sets the real place and height. The top counts
    // already, as ToolBandHeight reads it.
    TScroll->setGeometry(0, ScreenPixels(ToolBandTwips), ScreenPixels(ScrollWidthTwips), 1);
    TScroll->hide();
    connect(TScroll, &KelVerticalScroll::Change, this, &StatementWindow::TScroll_Change);
    RouteWheel(m_surface, TScroll);

    P = new QLabel(m_surface);
    P->setTextFormat(Qt::PlainText);
    // Moves and clicks over the tip go on to the surface, so rows under it still respond.
    P->setAttribute(Qt::WA_TransparentForMouseEvents);
    P->resize(ScreenPixels(5000), ScreenPixels(300));
    QPalette palette = P->palette();
    palette.setColor(QPalette::WindowText, ButtonShadow());
    P->setPalette(palette);
}

double StatementWindow::ScaleWidth() const
{
    return m_surface->width() * double(TwipsPerPixel);
}

double StatementWindow::ScaleHeight() const
{
    return m_surface->height() * double(TwipsPerPixel);
}

double StatementWindow::OuterWidth() const
{
    return frameGeometry().width() * double(TwipsPerPixel);
}

double StatementWindow::scrollEndMargin() const
{
    return ToolBandTwips;
}

double StatementWindow::ToolBandHeight() const
{
    return TScroll->y() * double(TwipsPerPixel);
}

void StatementWindow::Form_MouseMove(double, double Y)
{
    // Comes before the guard, so that a move cancels a waiting press even while the handlers are
    // blocked.
    m_session.state().StatementClickPending = 0;
    if (StatementHandlersBlocked())
        return;
    // With a bottom edge at 3000 and the band of 200, a Y between 2800 and 3000 hits, while 2800
    // and 3000 themselves miss. A row not drawn has edge 0 and could match only a negative Y.
    const int row = RowUnder(RowTop, Y, HoverBand);
    if (row < 0) {
        SetWindowPointer(m_surface, PointerShape::Default);
        P->setText(QString());
        return;
    }
    SetWindowPointer(m_surface, PointerShape::Help);
    P->setText(RowTipText(m_session.book(), rowFolio(row), LocaleNumberChars(SystemLocale::current()).decimal));
}

void StatementWindow::Form_MouseDown()
{
    // Checks only for a running computation, so a press under the hourglass is still noted; the
    // release applies the fuller check.
    if (StatementComputation::Running())
        return;
    QPalette palette = P->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    P->setPalette(palette);
    // Marks a press that waits for its release. It is kept in the session's state, and a move sets
    // it back to 0.
    m_session.state().StatementClickPending = 1;
}

void StatementWindow::Form_MouseUp(Qt::MouseButton Button, double Y)
{
    if (StatementHandlersBlocked())
        return;
    QPalette palette = P->palette();
    palette.setColor(QPalette::WindowText, ButtonShadow());
    P->setPalette(palette);
    if (m_session.state().StatementClickPending != 1)
        return;
    // Cleared before the ledger opens, so one press serves one release, whichever button or row it
    // turns out to be.
    m_session.state().StatementClickPending = 0;
    if (Button != Qt::LeftButton && Button != Qt::RightButton)
        return;
    // The click band of 800 can span several rows, and the first match wins. With edges at 3000
    // and 3300, a click at 2900 lies in both bands and takes the first row; one at 3100 is past
    // the first edge and takes the second.
    const int row = RowUnder(RowTop, Y, ClickBand);
    if (row < 0)
        return;
    const Currency folio = rowFolio(row);
    // Lines outside the chart belong to no account: there is no ledger to open.
    if (folio.raw() <= 0 || AccountSlotByFolio(m_session.book(), folio) < 0)
        return;
    // Both must hold: the window rolls sub-accounts up, and this account has lines in them.
    // Otherwise a left click opens the running balance.
    const bool rolledUp = rollsUpSubAccounts() && HasSubAccountLines(m_session.book(), folio);
    // Runs before drillDownEndDate() is asked, so whatever an override changes here can still
    // affect the date handed over.
    beforeDrillDown(Button);
    DrillDownToLedger(m_session, Button, folio, drillDownEndDate(), rolledUp);
}

void StatementWindow::mButton_MouseDown(int Index)
{
    if (StatementHandlersBlocked())
        return;
    // One overlay serves all three buttons, so it is moved onto the pressed one before it shows.
    CalcButtonDown->move(mButton[std::size_t(Index)]->pos());
    CalcButtonDown->show();
}

void StatementWindow::mButton_MouseUp(int Index)
{
    if (StatementHandlersBlocked())
        return;
    if (Index == 0)
        printStatement();
    else if (Index == 1)
        emailStatement();
    else
        copyStatement();
    // Hidden after the command returns, so the button looks pressed while the command runs.
    CalcButtonDown->hide();
}

void StatementWindow::addSendItem(QMenu* fileMenu)
{
    SendItem = fileMenu->addAction(LoadResString(StringId::SendEllipsis));
    // The check is made when the item is chosen, not when the menu is built, and is the same one
    // the envelope button makes.
    ConnectCommand(SendItem, this, [this] {
        if (!StatementHandlersBlocked())
            emailStatement();
    });
}

void StatementWindow::scrollBy(std::int32_t step)
{
    // Draws nothing itself: the redraw comes through the Change connection to TScroll_Change.
    TScroll->setValue(TScroll->Value() + step);
}

void StatementWindow::TScroll_Change()
{
    m_surface->canvas().Cls();
    // Must be set before drawStatement, which draws from this origin. A scroll value of 600 gives
    // -600 and moves the statement up by 600 twips.
    DrawTop = -TScroll->Value();
    drawStatement(m_surface->canvas());
    // Painted after the statement, so that the toolbar picture covers rows scrolled up into the
    // band.
    paintToolBand();
    m_surface->update();
}

void StatementWindow::paintToolBand()
{
    Canvas& window = m_surface->canvas();
    // The box starts outside the top left corner and runs past the right edge, which leaves only
    // its lower edge in view.
    window.Box(-10, -10, ScaleWidth() + 100, ToolBandTwips * m_session.state().DpiScale, Qt::black, false);
    // The toolbar picture keeps its own width and takes the band's height.
    if (MainWindowLink* main = MainWindow()) {
        // Nothing is painted for a null picture, or while the scroll bar's top is 0 and gives no
        // height to scale to.
        const QImage toolbar = main->toolbarPicture();
        if (!toolbar.isNull() && TScroll->y() > 0)
            window.PaintPicture(toolbar.scaled(toolbar.width(), TScroll->y()), 0, 0, ToolBandHeight());
    }
    m_surface->update();
}

void StatementWindow::Form_Resize()
{
    // Writing the scroll value below can let pending events run; m_resizing turns away a resize
    // that arrives in between.
    if (isMinimized() || m_resizing)
        return;
    // A window computed before it first shows has no picture of its size
    // yet: the surface's first resize, when the window shows, draws it.
    if (!m_surface->sized())
        return;
    m_resizing = true;
    const int bandPx = ScreenPixels(ToolBandTwips);
    // Stays at one pixel or more when the surface is no higher than the tool band.
    const int scrollHeightPx = std::max(m_surface->height() - bandPx, 1);
    TScroll->setGeometry(m_surface->width() - TScroll->width(), bandPx, TScroll->width(), scrollHeightPx);
    // Has to come before the range is worked out, because drawStatement records the ContentHeight
    // used below. It also follows setGeometry, since the tool band is painted down to the scroll
    // bar's top.
    TScroll_Change();
    // The drawing at scroll value v is v shorter than the whole statement:
    // the range is taken from the whole, so the end stays reachable.
    const double whole = double(ContentHeight) + TScroll->Value();
    // With ScaleHeight 6000 and a margin of 450, visible is 5550. A statement of 9000 then gets a
    // maximum of 3450, and at that value its end lies at 5550, leaving 450 free below. Scrolled to
    // 600, ContentHeight is 8400 and the whole is 9000 again.
    const double visible = ScaleHeight() - scrollEndMargin();
    // Compared with the full height, not with visible: in a window of 6000, a statement of 5800
    // gets no scroll bar although it reaches into the margin.
    if (whole > ScaleHeight()) {
        const auto max = std::int32_t(std::lround(whole - visible));
        TScroll->setValueMax(max);
        TScroll->show();
        TScroll->Refresh();
        // A window made taller lowers the maximum, so a value beyond it is pulled back.
        if (TScroll->Value() > max)
            TScroll->setValue(max);
    } else {
        TScroll->hide();
        TScroll->setValueMax(0);
        // A value write lets pending events run; a resize while the window
        // is being shown must not (its children could go meanwhile), and a
        // drawing from the top needs no second one.
        if (TScroll->Value() != 0)
            TScroll->setValue(0);
    }
    m_resizing = false;
}

bool StatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_surface) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt gives pixels; the handlers compare with RowTop, which is in twips.
            Form_MouseMove(mouse->position().x() * TwipsPerPixel, mouse->position().y() * TwipsPerPixel);
            break;
        }
        // A press needs neither place nor button, as the release settles both.
        case QEvent::MouseButtonPress:
            Form_MouseDown();
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Form_MouseUp(mouse->button(), mouse->position().y() * TwipsPerPixel);
            break;
        }
        default:
            break;
        }
    }
    // The handlers only watch: the event goes on to the base class whatever they did.
    return QMainWindow::eventFilter(watched, event);
}

int StatementWindow::ScreenPixels(double twips) const
{
    // Takes the scale from this window's session, where the free function of the same name reads
    // Shared().
    return TwipsToPixels(twips, m_session.state().DpiScale);
}
