// The go-to box on the toolbar, the Balance Point command and the search
// commands of the Edit and Tools menus. Each command tests help mode first.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "controls/KelVerticalScroll.h"
#include "controls/WindowTint.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "core/BookSession.h"
#include "core/EntrySearch.h"
#include "controls/EventHook.h"
#include "controls/FieldEvents.h"
#include "controls/FieldKeys.h"
#include "journal/HelpTopics.h"
#include "platform/DoEvents.h"
#include "platform/Pointer.h"
#include "views/Find_Entry.h"
#include "views/GeneralJournal.h"


#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr std::int16_t KeyEnter = 13;

constexpr std::int16_t SearchNotes = 0;
constexpr std::int16_t SearchNumbers = 1;
constexpr std::int16_t SearchUnbalanced = 2;

// The tint of the unbalanced-entries journal (&HF0F0FF).
constexpr std::uint32_t UnbalancedTint = 0xF0F0FF;

} // namespace

void TAcount::connectGoToAndSearches()
{
    Text1->setMaxLength(LineIdLength);
    HookFieldEvents(Text1, {
        .keyDown = [this](std::int16_t& KeyCode, std::int16_t) { Text1_KeyDown(KeyCode); },
        .keyPress = [this](std::int16_t& KeyAscii) { Text1_KeyPress(KeyAscii); },
        .keyUp = [this](std::int16_t&, std::int16_t) { Text1_KeyUp(); },
        .gotFocus = [this] { Text1_GotFocus(); },
        .click = [this] { Text1_Click(); },
    });
    // Any mouse button empties the box as it is pressed.
    EventHook::Install(Text1, QEvent::MouseButtonPress, [this] { Text1_MouseDown(); });

    const MainAction searches[2] = {MainAction::SearchEntryNumbers, MainAction::SearchEntryNotes};
    const MainAction balanceSearches[2] = {MainAction::BalancePoint, MainAction::UnbalancedEntries};
    for (int i = 0; i < 2; ++i) {
        ConnectCommand(action(searches[i]), this, [this, i] { SearchMenu_Click(i); });
        ConnectCommand(action(balanceSearches[i]), this, [this, i] { SearchMenu2_Click(i); });
    }
    for (MainAction command : {searches[0], searches[1], balanceSearches[0], balanceSearches[1]})
        action(command)->setEnabled(true);
}

void TAcount::Text1_Click()
{
    helpModeTopic(HelpTopic::GoToNumber);
}

void TAcount::Text1_GotFocus()
{
    Text1->setSelection(0, int(Text1->text().size()));
}

void TAcount::Text1_MouseDown()
{
    Text1->clear();
}

void TAcount::Text1_KeyDown(std::int16_t& KeyCode)
{
    if (KeyCode != FieldKey::Up && KeyCode != FieldKey::Down)
        return;
    // The previous or next entry; the first and last show themselves again.
    Form_KeyDown(KeyCode);
    KeyCode = 0;
}

void TAcount::Text1_KeyUp()
{
    const QString upper = Text1->text().toUpper();
    if (upper == Text1->text())
        return;
    const int caret = Text1->cursorPosition();
    Text1->setText(upper);
    Text1->setCursorPosition(caret);
}

void TAcount::Text1_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii != KeyEnter)
        return;
    const QString typed = Text1->text();
    if (const std::optional<std::int32_t> line = FindEntryNumber(m_session.book(), typed)) {
        m_session.state().EntryFirst = *line;
        ScrollAcc->setValue(*line);
    } else {
        // The label keeps its colour.
        StatusLabel->setText(EntryNumberNotFoundMessage(typed));
    }
}

void TAcount::SearchMenu_Click(int Index)
{
    if (helpModeTopic(Index == 0 ? HelpTopic::SearchEntryNumbers : HelpTopic::SearchEntryNotes))
        return;
    // The find window reads the mode when the user confirms the search, so
    // the command chosen last decides what is searched.
    m_session.state().SearchMode = Index == 0 ? SearchNumbers : SearchNotes;
    Find_Entry::ShowFind(m_session);
}

void TAcount::SearchMenu2_Click(int Index)
{
    if (Index != 0) {
        if (helpModeTopic(HelpTopic::UnbalancedEntries))
            return;
        // The unbalanced-entries journal reads these when it becomes active.
        m_session.state().FindPending = 1;
        m_session.state().SearchMode = SearchUnbalanced;
        GeneralJournal* journal = GeneralJournal::SearchJournal(m_session);
        journal->setWindowTitle(LoadResString(StringId::UnbalancedEntriesEllipsis));
        TintWindow(journal, UnbalancedTint);
        journal->JJournal->setBackColor(UnbalancedTint);
        journal->show();
        journal->raise();
        journal->activateWindow();
        return;
    }
    if (helpModeTopic(HelpTopic::BalancePoint))
        return;
    SetWindowPointer(this, PointerShape::Hourglass);
    DoEvents();
    if (const std::optional<std::int32_t> line = BalancePointLine(m_session.book()))
        ScrollAcc->setValue(*line);
    SetWindowPointer(this, PointerShape::Default);
}
