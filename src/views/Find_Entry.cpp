/*
 * Keeps one find window and turns its text into a journal search. ShowFind gets the window from
 * Instance and brings it forward with the old text selected. The button and the Enter key both end
 * in Command2_Click, which stores the search in the session's shared state and opens the journal
 * on it. Cancel and closing only hide the window, so the list of texts survives.
 */
#include "views/Find_Entry.h"
#include "shell/CommandGuard.h"

#include "controls/FieldEvents.h"
#include "controls/MenuShortcuts.h"
#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/WindowFrames.h"
#include "views/GeneralJournal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr std::int16_t EnterKey = 13;

QPointer<Find_Entry>& TheWindow()
{
    // A QPointer turns null when its widget is deleted, for instance along with its owner, so
    // Instance then builds a new window instead of using a dead one.
    static QPointer<Find_Entry> window;
    return window;
}

} // namespace

Find_Entry* Find_Entry::Instance(BookSession& session)
{
    QPointer<Find_Entry>& window = TheWindow();
    // The session counts only when a window is created; an existing window keeps the one it was
    // built with.
    if (!window) {
        MainWindowLink* main = MainWindow();
        window = new Find_Entry(session, main ? main->mainWidget() : nullptr);
    }
    return window;
}

void Find_Entry::ShowFind(BookSession& session)
{
    Find_Entry* window = Instance(session);
    window->show();
    window->raise();
    window->activateWindow();
    window->Text1->setFocus();
    // The last text searched, selected: typing replaces it, End keeps it.
    window->Text1->lineEdit()->selectAll();
}

Find_Entry::Find_Entry(BookSession& session, QWidget* owner) : QWidget(owner, FixedDialogFrame()), m_session(session)
{
    KeepFixedDialogFrame(this);
    CloseOnEscape(this);
    Text1 = new QComboBox(this);
    Text1->setEditable(true);
    // Keeps the box from adding entries by itself on Enter, since Command2_Click adds the text.
    Text1->setInsertPolicy(QComboBox::NoInsert);
    Text1->setGeometry(90, 12, 200, 23);
    Label1 = new QLabel(this);
    Label1->setGeometry(10, 15, 78, 17);
    Command2 = new QPushButton(this);
    Command2->setGeometry(300, 10, 80, 26);
    Command2->setDefault(true);
    Command3 = new QPushButton(this);
    Command3->setGeometry(300, 42, 80, 26);
    ConnectCommand(Command2, this, &Find_Entry::Command2_Click);
    ConnectCommand(Command3, this, &Find_Entry::Command3_Click);
    HookFieldEvents(Text1, {.keyPress = [this](std::int16_t& ascii) { Text1_KeyPress(ascii); }});
    setFixedSize(392, 80);
    Form_Load();
}

void Find_Entry::Form_Load()
{
    setWindowTitle(LoadResString(StringId::FindEntryEllipsis));
    Label1->setText(LoadResString(StringId::FindWhatLabel));
    Command2->setText(LoadResString(StringId::Find));
    Command3->setText(LoadResString(StringId::Cancel));
    QFont font = Text1->font();
    const QString name = m_session.book().Settings.AppFontName.text();
    if (!name.isEmpty())
        font.setFamily(name);
    Text1->setFont(font);
}

void Find_Entry::Command2_Click()
{
    const QString text = Text1->currentText();
    // The old journal is unloaded first, because the search text is appended to the window's title
    // below and would otherwise pile up from one search to the next.
    SingleWindows().unload(QString::fromLatin1(GeneralJournal::JournalWindowName));
    SharedState& shared = m_session.state();
    shared.FindPending = 1;
    shared.FindText = text;
    Text1->addItem(text);
    Text1->setEditText(text);
    GeneralJournal* journal = GeneralJournal::JournalWindow(m_session);
    // The mode is held to 0 or 1 before the cast: a stored 5 becomes 1 and -2 becomes 0.
    journal->setFindSearch({JournalSearchMode(std::clamp<std::int16_t>(shared.SearchMode, 0, 1)), text});
    journal->setWindowTitle(journal->windowTitle() + QStringLiteral("    Find '") + text + QStringLiteral("' in :"));
    journal->show();
    journal->raise();
    journal->activateWindow();
}

void Find_Entry::Command3_Click()
{
    hide();
}

void Find_Entry::Text1_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii != EnterKey)
        return;
    // Enter is used up here, so it goes back to the field as no key.
    KeyAscii = 0;
    Command2_Click();
}

void Find_Entry::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
