#include "MainWindowFixture.h"

#include "support/JournalBuilder.h"
#include "controls/KelVerticalScroll.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "core/Tmain.h"
#include "platform/Pointer.h"
#include "shell/OpenWindows.h"
#include "views/Find_Entry.h"
#include "views/GeneralJournal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Entries: 0..1 "INV-7"; 2..3 "B" 50/40 (out of balance); 4..5 "INV-7"
// again; 6..7 "D" 20/20.
Book GoToBook()
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("INV-7"), 100);
    // The only entry whose sides differ: from here on the running debits exceed the credits by 10,
    // though both later entries balance by themselves.
    AppendEntry(book, QStringLiteral("B"), {{DebitLine, 101, 50}, {CreditLine, 102, 40}});
    AppendSimpleEntry(book, QStringLiteral("INV-7"), 30);
    AppendSimpleEntry(book, QStringLiteral("D"), 20);
    return book;
}

// Sends the double-click event alone, with no press or release before it, so only the double-click
// handling is exercised. sendEvent delivers before it returns and does not take ownership, which
// lets the event live on the stack and the caller check the result at once.
void DoubleClick(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class GoToAndSearches : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        TAcount& w = open();
        // 6 is a line index, the first line of entry "D", not an entry count.
        showBook(GoToBook(), 6);
        // An empty label afterwards means that the command under test reported nothing.
        w.StatusLabel->clear();
    }
    void TearDown() override
    {
        // Help mode and the search state are reset while the session still exists, so the base
        // teardown has to come last.
        HC::Unload();
        SetHelpMode(false);
        session().state().SearchMode = 0;
        session().state().FindPending = 0;
        MainWindowTest::TearDown();
    }

    // Types into the go-to box key by key and presses Enter.
    void goTo(const QString& text)
    {
        // The box already holds the shown entry's number, and without this the keys would be added
        // to it. With empty text no key is typed and Enter acts on an empty box.
        window->Text1->clear();
        QTest::keyClicks(window->Text1, text);
        QTest::keyClick(window->Text1, Qt::Key_Return);
    }
};

} // namespace

TEST_F(GoToAndSearches, EnterShowsTheFirstEntryOfTheNumberTyped)
{
    TAcount& w = *window;
    const struct {
        const char* typed;
        EntryBounds shown;
    } cases[] = {
        {"INV-7", {0, 1}}, // two entries carry it: the first one
        {"inv-7", {0, 1}}, // typed in lower case
        {"b", {2, 3}},
        {"D", {6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts again from the last entry, so a result cannot be left over from the
        // case before.
        showBook(GoToBook(), 6);
        goTo(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.editor().shownEntry(), c.shown);
        EXPECT_EQ(session().state().EntryFirst, c.shown.first);
        // The box ends up with the number as the book holds it, less outer blanks: typing "b"
        // leaves "B".
        EXPECT_EQ(w.Text1->text(), session().book().LineId[std::size_t(c.shown.first)].trimmed());
        EXPECT_TRUE(w.StatusLabel->text().isEmpty());
    }
}

TEST_F(GoToAndSearches, TypedLettersTurnUpperCaseWithTheCaretInPlace)
{
    TAcount& w = *window;
    w.Text1->clear();
    QTest::keyClicks(w.Text1, QStringLiteral("inv-7"));
    EXPECT_EQ(w.Text1->text(), "INV-7");
    // Two steps left from the end of "INV-7" put the caret at 3, before the hyphen. The new letter
    // goes in there and the caret must end at 4; replacing the whole text with setText would send
    // it to the end, at 6.
    QTest::keyClick(w.Text1, Qt::Key_Left);
    QTest::keyClick(w.Text1, Qt::Key_Left);
    QTest::keyClicks(w.Text1, QStringLiteral("x"));
    EXPECT_EQ(w.Text1->text(), "INVX-7");
    EXPECT_EQ(w.Text1->cursorPosition(), 4);
    EXPECT_EQ(w.Text1->maxLength(), 14);
}

TEST_F(GoToAndSearches, ANumberNoEntryCarriesIsReportedAndNothingMoves)
{
    TAcount& w = *window;
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"INV-9", "Entry number INV-9 not found..."},
        {"", "Entry number  not found..."}, // an empty box never matches
        {"INV", "Entry number INV not found..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QColor colour = w.StatusLabel->palette().color(QPalette::WindowText);
        goTo(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.StatusLabel->text(), QString::fromLatin1(c.message));
        EXPECT_EQ(w.StatusLabel->palette().color(QPalette::WindowText), colour) << "the label keeps its colour";
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7}));
    }
}

TEST_F(GoToAndSearches, ClickEmptiesTheBoxAndArrowsStepOneEntry)
{
    TAcount& w = *window;
    EXPECT_EQ(w.Text1->text(), "D");
    // The box must be empty on the press already, before the button is released.
    MouseDownAt(w.Text1, {4, 4});
    EXPECT_TRUE(w.Text1->text().isEmpty());
    MouseUpAt(w.Text1, {4, 4});

    QTest::keyClick(w.Text1, Qt::Key_Up);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{4, 5})) << "one entry back, not two";
    QTest::keyClick(w.Text1, Qt::Key_Down);
    QTest::keyClick(w.Text1, Qt::Key_Down);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7})) << "the last entry shows itself again";
}

TEST_F(GoToAndSearches, BalancePointShowsTheEntryAfterWhichTheJournalBalances)
{
    TAcount& w = *window;
    QAction* balancePoint = w.action(MainAction::BalancePoint);
    ASSERT_TRUE(balancePoint->isEnabled());
    balancePoint->trigger();
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 3})) << "the 50/40 entry";
    EXPECT_EQ(WindowPointer(&w), PointerShape::Default);
    EXPECT_TRUE(w.isEnabled()) << "the main window is never disabled";

    ArrangedBook(session()).Lines[3].LineAmount = Currency::fromInt(50);
    balancePoint->trigger();
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7})) << "all balanced: the last entry";
}

TEST_F(GoToAndSearches, SearchCommandsSetTheModeThatTheLastOneChose)
{
    TAcount& w = *window;
    Probe(w).AccNote_DblClick();
    EXPECT_EQ(session().state().SearchMode, 0);
    // The menu index and the mode are not the same number: index 0 sets mode 1 and index 1 sets
    // mode 0.
    w.SearchMenu_Click(0); // chosen before the search was confirmed
    EXPECT_EQ(session().state().SearchMode, 1);
    w.SearchMenu_Click(1);
    EXPECT_EQ(session().state().SearchMode, 0);

    DoubleClick(Probe(w).JournalID);
    EXPECT_EQ(session().state().SearchMode, 1);
    DoubleClick(Probe(w).AccNote);
    EXPECT_EQ(session().state().SearchMode, 0);

    // Each text search shows the find window.
    EXPECT_TRUE(Find_Entry::Instance(session())->isVisible());
    Find_Entry::Instance(session())->Command3_Click();

    w.SearchMenu2_Click(1);
    EXPECT_EQ(session().state().SearchMode, 2);
    // The unbalanced-entries journal shows at once and consumes the search.
    GeneralJournal* unbalanced = GeneralJournal::SearchJournal(session());
    EXPECT_TRUE(unbalanced->isVisible());
    EXPECT_EQ(unbalanced->windowTitle(), QStringLiteral("Unbalanced Entries..."));
    unbalanced->Form_Activate();
    EXPECT_EQ(session().state().FindPending, 0);
    SingleWindows().unload(QStringLiteral("SearchJournal"));

    for (MainAction search : {MainAction::SearchEntryNumbers, MainAction::SearchEntryNotes, MainAction::UnbalancedEntries})
        EXPECT_TRUE(w.action(search)->isEnabled()) << int(search);
}

TEST_F(GoToAndSearches, InHelpModeEachCommandWritesItsTopicInstead)
{
    TAcount& w = *window;
    SetHelpMode(true);
    const struct {
        const char* name;
        std::function<void()> command;
        const char* title;
    } cases[] = {
        {"balance point", [&] { w.action(MainAction::BalancePoint)->trigger(); }, "Balance Point..."},
        {"unbalanced entries", [&] { w.SearchMenu2_Click(1); }, "Unbalanced Entries..."},
        {"search numbers", [&] { w.SearchMenu_Click(0); }, "Search Entries No..."},
        {"search notes", [&] { w.SearchMenu_Click(1); }, "Search Entries Notes..."},
        {"double-click number", [&] { DoubleClick(Probe(w).JournalID); }, "Entry Number"},
        {"double-click note", [&] { DoubleClick(Probe(w).AccNote); }, "Notes"},
        {"click go-to box", [&] {
             MouseDownAt(w.Text1, {4, 4});
             MouseUpAt(w.Text1, {4, 4});
         }, "Go to Reference Number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 5 is a marker that none of the searches sets (they use 0, 1 and 2), so a command that
        // really ran in help mode would overwrite it.
        session().state().SearchMode = 5;
        session().state().FindPending = 0;
        c.command();
        ASSERT_TRUE(HC::IsLoaded());
        // The help window stays loaded between cases, but every case has a different title, so
        // text left by the previous one cannot pass.
        EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QString::fromLatin1(c.title));
        EXPECT_FALSE(HC::Instance()->isVisible()) << "writing a topic does not show the window";
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7}));
        EXPECT_EQ(session().state().SearchMode, 5);
        EXPECT_EQ(session().state().FindPending, 0);
        EXPECT_TRUE(HelpModeOn());
        EXPECT_EQ(ScreenPointer(), PointerShape::Help);
    }

    // Typing in the go-to box still goes to the entry in help mode.
    goTo(QStringLiteral("B"));
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 3}));
}
