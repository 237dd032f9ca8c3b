#include "chart/Group_Entries.h"

#include "chart/RecurringEntries.h"
#include "controls/MenuShortcuts.h"
#include "controls/New_Menu.h"
#include "core/EntryFieldNumbers.h"
#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "core/FolioCheck.h"
#include "platform/Messages.h"
#include "ledger/GroupInclude.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QTimer>

namespace {

// The chooser's right edge lies this far right of the button's right edge,
// its bottom this far above the button's top (twips).
constexpr int RightBeyondButton = 100;
constexpr int BottomAboveButton = 120;

} // namespace

Group_Entries::Group_Entries(BookSession& session)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_session(session)
{
    CloseOnEscape(this);
    setWindowTitle(QStringLiteral("Groups of Entries"));
    Edit_Group = new New_Menu(session, this);
    Edit_Group->move(0, 0);
    connect(Edit_Group, &New_Menu::Click, this, &Group_Entries::Edit_Group_Click);
    Edit_Group->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Group_Entries::focusWindowChanged);
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &Group_Entries::Timer1_Timer);
    Edit_Group->Name_Refresh();
    fitToMenu();
}

Group_Entries* Group_Entries::Instance(BookSession& session)
{
    return SingleWindows().instance<Group_Entries>(session);
}

Group_Entries* Group_Entries::Find()
{
    return qobject_cast<Group_Entries*>(SingleWindows().find(QStringLiteral("Group_Entries")));
}

void Group_Entries::Toggle(BookSession& session, QWidget* owner)
{
    Group_Entries* chooser = Instance(session);
    if (chooser->isVisible()) {
        chooser->hide();
        return;
    }
    chooser->Edit_Group->Name_Refresh();
    chooser->fitToMenu();
    if (owner && chooser->parentWidget() != owner)
        chooser->setParent(owner, chooser->windowFlags());
    chooser->Timer1_Timer();
    chooser->show();
    chooser->takeFocus();
}

void Group_Entries::takeFocus()
{
    raise();
    activateWindow();
    // The list takes the keys: the arrows choose a row, Enter opens or includes it.
    Edit_Group->setFocus();
}

void Group_Entries::takeFocusAfterEditor()
{
    if (!isVisible())
        return;
    m_awaitingWindowManager = true;
    takeFocus();
}

void Group_Entries::focusWindowChanged(QWindow* focused)
{
    if (!m_awaitingWindowManager || (focused && focused == windowHandle()))
        return;
    // The window manager's answer to the editor's going: the focus went to
    // another window, or to none. The chooser takes it back once.
    m_awaitingWindowManager = false;
    if (isVisible() && !RecurringEntries::IsVisible())
        takeFocus();
}

bool Group_Entries::eventFilter(QObject* watched, QEvent* event)
{
    // A key or a click in the list is the user's: the focus is settled.
    if (watched == Edit_Group && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        m_awaitingWindowManager = false;
    return QWidget::eventFilter(watched, event);
}

void Group_Entries::fitToMenu()
{
    resize(Edit_Group->size());
}

void Group_Entries::Edit_Group_Click()
{
    // The editor's close writes its working copy into the group it edits,
    // before anything else happens; while it fails the folio check it stays
    // open and nothing else happens.
    if (!RecurringEntries::CloseIfOpen())
        return;
    const int k = Edit_Group->ClickedIndex();
    if (k >= 0 && k < GroupCount) {
        // The working copy of the group to include or edit: not saved.
        auto working = m_session.changeEntries();
        working->GroupLines = working->GroupNLines[std::size_t(k)];
        working.keepUnmarked();
    }
    if (Edit_Group->ClickedType() == New_Menu::IncludeClicked) {
        include();
        hide();
    } else if (k >= 0 && k < GroupCount) {
        RecurringEntries::OpenGroup(m_session, k, this);
    }
    if (MainWindow())
        MainWindow()->showJournalBalance();
}

void Group_Entries::include()
{
    // Include shows the added entry in the main window: the entry shown
    // there now keeps no box whose text it did not store.
    if (MainWindowLink* main = MainWindow(); main && !main->shownEntryBoxesPass())
        return;
    // Include books no line that names no account in the chart.
    const Book& book = m_session.book();
    if (const std::optional<std::size_t> bad = FirstFolioFault(book, book.GroupLines)) {
        MsgBox(QStringLiteral("Line %1 of the group: %2. Open the group, mend the folio or choose the account, then "
                              "include it.")
                   .arg(*bad + 1)
                   .arg(FolioFaultText(book.GroupLines[*bad], CurrentEntryTextRules(m_session))),
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return;
    }
    std::int32_t last = 0;
    {
        auto change = m_session.changeEntries();
        last = IncludeGroup(*change, change->GroupLines, TodayDate(), CurrentNumberChars(m_session.state()).decimal);
    }
    m_session.state().EntryFirst = last;
    if (MainWindowLink* main = MainWindow())
        main->showJournalLine(last);
}

bool Group_Entries::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (event->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return QWidget::event(event);
}

void Group_Entries::Form_Activate()
{
    Edit_Group->Name_Refresh();
    fitToMenu();
}

void Group_Entries::Form_Deactivate()
{
    // While the window manager has yet to answer the editor's going, the
    // focus it moves is not the user's turning away.
    if (!RecurringEntries::IsVisible() && !m_awaitingWindowManager)
        hide();
}

void Group_Entries::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Timer1->start();
}

void Group_Entries::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_awaitingWindowManager = false;
    // Nothing to follow while hidden; showing docks the chooser first.
    Timer1->stop();
}

void Group_Entries::Timer1_Timer()
{
    const MainWindowLink* main = MainWindow();
    if (!main)
        return;
    const QRect button = main->groupButtonPlace();
    const int left = button.x() + button.width() + TwipsToPixels(RightBeyondButton) - width();
    const int top = button.y() - TwipsToPixels(BottomAboveButton) - height();
    if (x() != left || y() != top)
        move(left, top);
}
