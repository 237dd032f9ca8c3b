// The general-journal window's load and resize: its controls at their
// designed places, the File menu, the background band, the painting of the
// last drawn page and the mouse over it.

#include "views/GeneralJournal.h"
#include "shell/CommandGuard.h"

#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "controls/WheelRoute.h"
#include "controls/WindowTint.h"
#include "shell/BandBackground.h"
#include "shell/WaitScreen.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/Instance.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/WindowPicture.h"
#include "views/ViewIcon.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// The system colour of light 3D surfaces.
QColor LightSurface()
{
    return QPalette().color(QPalette::Midlight);
}

} // namespace

GeneralJournal::GeneralJournal(BookSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    Form_Load();
}

GeneralJournal::~GeneralJournal() = default;

GeneralJournal* GeneralJournal::JournalWindow(BookSession& session)
{
    return SingleWindows().instance<GeneralJournal>(session, QString::fromLatin1(JournalWindowName), WindowRegistry::Scope::Book);
}

GeneralJournal* GeneralJournal::SearchJournal(BookSession& session)
{
    return SingleWindows().instance<GeneralJournal>(session, QString::fromLatin1(SearchJournalName), WindowRegistry::Scope::Book);
}

void GeneralJournal::Form_Load()
{
    m_client = CreateLedgerClient(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, LightSurface());
    setPalette(palette);
    setAutoFillBackground(true);
    setWindowIcon(TAccountWindowIcon());
    setFont(LedgerFont(m_session.book(), 9));
    createMenus();
    MakeMenusKeyboardReady(this);
    setWindowTitle(LoadResString(StringId::GeneralJournal) + QStringLiteral("..."));
    SeenChangeCount = m_session.state().ChangeCount;
    createControls();
    if (AnotherInstanceRunning())
        TintWindow(this, SecondCopyTint);
    resize(JournalDesignWidth, 419 + menuBar()->sizeHint().height());
}

void GeneralJournal::createMenus()
{
    PrintMenu = menuBar()->addMenu(LoadResString(StringId::File));
    PrintJournal = PrintMenu->addAction(LoadResString(StringId::PrintEllipsis));
    PrintJournal->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    ConnectCommand(PrintJournal, this, &GeneralJournal::PrintJournal_Click);
    Spacer = PrintMenu->addSeparator();
    SaveJournal = PrintMenu->addAction(LoadResString(StringId::ExportEllipsis));
    ConnectCommand(SaveJournal, this, &GeneralJournal::SaveJournal_Click);
}

void GeneralJournal::createControls()
{
    createSelectors(m_session, m_client, *this, LedgerSelectorPolicy::GeneralJournal());

    for (int i = 0; i < 2; ++i) {
        CalanderForm* date = DateSearch[std::size_t(i)];
        date->setGeometry(i == 0 ? 9 : 132, 4, 103, 23);
        PNPag_Grey[std::size_t(i)]->setGeometry(603 + 27 * i, 6, 24, 24);
        PNPage[std::size_t(i)]->setGeometry(603 + 27 * i, 6, 24, 24);
    }
    ToLable->setGeometry(114, 8, 14, 15);
    tReportAcc->setFont(LedgerFont(m_session.book(), 9, true));
    tReportAcc->setGeometry(240, 4, 285, 23);
    tReportAcc->setToolTip(QStringLiteral("Select Account..."));
    FolioChoiceTx->setGeometry(528, 4, 73, 23);
    ButtonUd1 = new ButtonUd(m_client);
    ButtonUd1->setGeometry(660, 9, 16, 19);
    // A transparent overlay in the design: it shows nothing and takes no
    // click, so it never covers the page arrows or the account box.
    ButtonUd1->hide();

    JJournal = new KelVerticalScroll(m_client);
    JJournal->setBackColor(std::uint32_t(0xC0FFFF));
    JJournal->setValueMax(0);
    JJournal->setValueLargeChange(1);
    JJournal->setGeometry(696, 52, 21, 320);
    connect(JJournal, &KelVerticalScroll::Change, this, &GeneralJournal::JJournal_Change);
    RouteWheel(m_client, JJournal);

    ShowTip = new QLabel(m_client);
    QFont tipFont(QStringLiteral("Arial"));
    tipFont.setPointSizeF(8.25);
    tipFont.setBold(true);
    ShowTip->setFont(tipFont);
    ShowTip->setStyleSheet(QStringLiteral("color: #C0C0C0"));
    ShowTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShowTip->move(520, 32);
}

void GeneralJournal::DateSearch_KeyDown(int, std::int16_t& KeyCode, std::int16_t)
{
    Selectors->DateSearch_KeyDown(KeyCode);
}

void GeneralJournal::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void GeneralJournal::Form_Resize()
{
    if (isMinimized())
        return;
    const int w = m_client->width(), h = m_client->height();
    if (w != JournalDesignWidth) {
        // The account box takes what the window adds, and gives up what a
        // narrower one lacks (down to 120 pixels), so that the boxes and
        // arrows after it stay inside the window.
        const int grow = std::max(w - JournalDesignWidth, 120 - 285);
        tReportAcc->resize(grow + 285, tReportAcc->height());
        FolioChoiceTx->move(grow + 520, FolioChoiceTx->y());
        for (int i = 0; i < 2; ++i) {
            PNPage[std::size_t(i)]->move(grow + 600 + 28 * i, PNPage[std::size_t(i)]->y());
            PNPag_Grey[std::size_t(i)]->move(grow + 600 + 28 * i, PNPag_Grey[std::size_t(i)]->y());
        }
    }
    if (h > 140)
        JJournal->resize(JJournal->width(), h - (JJournal->y() + 30));
    m_page.DrawnRowCount = 0;
    JJournal_Change();
    JJournal->Refresh();
}

bool GeneralJournal::event(QEvent* event)
{
    // Prepared once the activation is over, so that the wait window of the
    // selection does not come up in the middle of the focus change.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &GeneralJournal::activateWhenIdle);
    return QMainWindow::event(event);
}

bool GeneralJournal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client) {
        switch (event->type()) {
        case QEvent::Paint:
            paintPage(static_cast<QPaintEvent*>(event)->region());
            return true;
        case QEvent::MouseButtonPress: {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            Form_MouseDown(at.x(), at.y());
            break;
        }
        case QEvent::MouseMove: {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            Form_MouseMove(at.x(), at.y());
            break;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void GeneralJournal::activateWhenIdle()
{
    // Closed or unloaded since it was activated (the loader closes the
    // book's windows): it only waits to be destroyed, and a listing now
    // would run under a window that the listing's own yields destroy. Shown
    // again, it is activated again.
    if (!isVisible())
        return;
    // A long operation of another window is running (its wait window lets
    // events run): this one starts when it has ended.
    if (SelectionsRunning() > 0 || WaitScreen::IsLoaded()) {
        QTimer::singleShot(20, this, &GeneralJournal::activateWhenIdle);
        return;
    }
    Form_Activate();
}

void GeneralJournal::paintPage(const QRegion& region)
{
    QPainter painter(m_client);
    const QColor background = palette().color(QPalette::Window);
    ShowPicture(painter, region, BandPicture(m_session.state().GradientColours, m_client->size(), background));
    QFont plain = font();
    for (const JournalDrawOp& op : m_page.ops) {
        switch (op.kind) {
        case JournalDrawOp::Kind::Box:
            painter.setPen(op.colour);
            painter.setBrush(op.fill);
            painter.drawRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)));
            break;
        case JournalDrawOp::Kind::Rule:
            painter.setPen(op.colour);
            painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            break;
        case JournalDrawOp::Kind::Text: {
            QFont textFont = plain;
            textFont.setBold(op.bold);
            textFont.setItalic(op.italic);
            painter.setFont(textFont);
            painter.setPen(op.colour);
            const QFontMetricsF metrics(textFont);
            painter.drawText(QPointF(op.x1, op.y1 + metrics.ascent()), op.text);
            break;
        }
        }
    }
}
