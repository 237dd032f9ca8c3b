/*
 * Drives the window that moves one account's entry lines to another account's folio number, from
 * its captions to the confirmation and the changed book. Each test starts from the same small
 * book, built afresh by the fixture, and acts through RunMoveWindow, which queues a callback for
 * the next modal window and returns a snapshot taken inside it. What the user was asked is read
 * afterwards from MessageSeam, whose record is shared and so is cleared around each test. An
 * answer has to be queued before the window is driven, because the question comes up during the
 * click on Move.
 */
#include "ChartEditorFixture.h"

#include "chart/MoveAccounts.h"
#include "controls/ButtonKeys.h"
#include "platform/Messages.h"
#include "platform/WindowFrames.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The book: accounts 1..3 at 101..103, a sub-account 101.1, and lines on
// each; the window is answered by `drive`.
struct MoveRun {
    // Plain copies, since the window itself is gone by the time a test compares them.
    QString title;
    Qt::WindowFlags flags;
    QStringList labels;
    QStringList listed;
    // True when the window had gone by the end of the drive, before RunMoveWindow closes it.
    bool closed = false;
};

// The callback is queued before Ask, since it runs while Ask has the window up; the snapshot it
// fills is complete once Ask returns.
MoveRun RunMoveWindow(BookSession& session, const std::function<void(MoveAccounts&)>& drive)
{
    MoveRun run;
    MessageSeam::answerNextModal([&](QWidget* window) {
        auto* w = qobject_cast<MoveAccounts*>(window);
        run.title = w->windowTitle();
        run.flags = w->windowFlags();
        run.labels = {w->Label1[0]->text(), w->Label1[1]->text(), w->Command1->text()};
        for (int i = 0; i < w->A1->count(); ++i)
            run.listed << w->A1->itemText(i);
        // The drive may press Move, which can close and delete the window; the QPointer then turns
        // null instead of dangling.
        const QPointer<MoveAccounts> guard(w);
        w->show(); // as the modal loop shows it
        drive(*w);
        run.closed = guard.isNull() || !guard->isVisible();
        // A refused move leaves the window open, so it is closed here and cannot hold up the
        // return from Ask.
        if (guard)
            guard->close();
        return 0;
    });
    MoveAccounts::Ask(session);
    // No event loop runs here to carry out deferred deletions, so they are forced before the next
    // window opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// Sets the text without picking an item, so a blank or a name that is not in the list can reach
// Move as well.
void Choose(MoveAccounts& w, const QString& from, const QString& to)
{
    w.A1->setEditText(from);
    w.A2->setEditText(to);
    w.Command1->click();
}

// One number for each line in book order, so an entry of two lines gives two neighbouring values.
QList<double> Folios(const Book& book)
{
    QList<double> folios;
    for (const EntryLine& line : book.Lines)
        folios << line.LineFolio.toDouble();
    return folios;
}

class MoveAccountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageSeam::clear();
        // The sub-account's 101.1 shares its whole part with 101 and stands in the same entry, so
        // a move that compared whole numbers would take both lines.
        Book book = ChartBook(3);
        book.AccName[4] = QStringLiteral("Sub 1");
        book.AccFolio[4] = Currency::fromDouble(101.1);
        AppendEntry(book, QStringLiteral("9"), {{DebitLine, 101.1, 1}, {CreditLine, 101, 1}});
        session.replaceBook(std::move(book));
    }
    void TearDown() override { MessageSeam::clear(); }

    BookSession session;
};

} // namespace

TEST_F(MoveAccountsTest, LoadsItsCaptionsAndEverySlotsNameInAFixedDialogFrame)
{
    const MoveRun run = RunMoveWindow(session, [](MoveAccounts&) {});
    EXPECT_EQ(run.title, QStringLiteral("Move Account to Account"));
    EXPECT_EQ(run.flags, FixedDialogFrame()) << "a small dialog: no minimise or maximise button";
    EXPECT_EQ(run.labels, (QStringList{"Move Account :", "To Account :", "Move"}));
    // Items follow the name slots: 0 is the balance, 1 to 4 are the accounts set up above, and the
    // remaining slots are blank.
    ASSERT_EQ(run.listed.size(), 14) << "blank slots give empty items";
    EXPECT_EQ(run.listed.mid(0, 5), (QStringList{"Balance b/f", "Account 1", "Account 2", "Account 3", "Sub 1"}));
    EXPECT_EQ(run.listed[13], QString());
}

TEST_F(MoveAccountsTest, YesMovesExactlyTheAccountsLinesNoAndUnknownNamesMoveNothing)
{
    // Taken once for all cases, which share one session: the first three leave the book alone, and
    // the one that changes it has to come last. There the 101s at positions 3 and 10 become 103,
    // while 101.1 at position 9 stays.
    const QList<double> before = Folios(session.book());
    const struct {
        const char* name;
        const char* from;
        const char* to;
        int answer;
        bool asked;
        bool closed;
        QList<double> folios;
        bool marked; // the book counts as changed, its entries signalled
    } cases[] = {
        {"No closes unchanged", "Account 1", "Account 3", vbNo, true, true, before, false},
        {"an empty box does nothing", "Account 1", "", vbYes, false, false, before, false},
        {"an unknown name is refused", "Account 1", "Account", vbYes, false, false, before, false},
        {"Yes moves 101 to 103, 101.1 stays", "Account 1", "Account 3", vbYes, true, true,
         {0, 0, 103, 1, 102, 1, 103, 1, 101.1, 103}, true},
    };
    for (const auto& c : cases) {
        MessageSeam::clear();
        // The refused cases queue Yes, so a question asked by mistake would go on to move lines
        // and show in the folios.
        MessageSeam::answerNext(c.answer);
        int entryChanges = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&session, &BookSession::entriesChanged, [&] { ++entryChanges; });
        const MoveRun run = RunMoveWindow(session, [&](MoveAccounts& w) {
            Choose(w, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        });
        EXPECT_EQ(run.closed, c.closed) << c.name;
        // The session outlives this pass, but the counter its lambda refers to does not.
        QObject::disconnect(counting);
        EXPECT_EQ(Folios(session.book()), c.folios) << c.name;
        EXPECT_EQ(session.isChanged(), c.marked) << c.name;
        // One signal for the whole move, not one for each line: two lines change in the Yes case.
        EXPECT_EQ(entryChanges, c.marked ? 1 : 0) << c.name;
        if (c.asked) {
            ASSERT_EQ(MessageSeam::shown().size(), 1) << c.name;
            EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Move Account 101 to 103, Are you sure ?"));
            EXPECT_EQ(MessageSeam::shown()[0].title, QStringLiteral("Accounts"));
            EXPECT_EQ(MessageSeam::shown()[0].style,
                      MsgBoxStyle::YesNo | MsgBoxStyle::Question | MsgBoxStyle::DefaultButton2)
                << "No is the default of a move that cannot be undone";
        } else if (QString::fromLatin1(c.to).isEmpty()) {
            EXPECT_TRUE(MessageSeam::shown().isEmpty()) << c.name;
        } else {
            // "Account" begins three real names, so this also shows that a partial name is not
            // taken for the first match.
            ASSERT_EQ(MessageSeam::shown().size(), 1) << c.name;
            EXPECT_EQ(MessageSeam::shown()[0].prompt,
                      QStringLiteral("\"Account\" is not an account with a Folio number; nothing was moved."));
        }
    }
}

TEST_F(MoveAccountsTest, TypingCompletesTheNameFromTheList)
{
    const MoveRun run = RunMoveWindow(session, [](MoveAccounts& w) {
        w.A1->setFocus();
        // Lower case matches too, and the first fitting item fills the box. The next keys continue
        // after the typed letters, so "acc" and "ount 3" arrive at Account 3.
        QTest::keyClicks(w.A1, QStringLiteral("acc"));
        EXPECT_EQ(w.A1->currentText(), QStringLiteral("Account 1"));
        QTest::keyClicks(w.A1, QStringLiteral("ount 3x"));
        EXPECT_EQ(w.A1->currentText(), QStringLiteral("Account 3")) << "a key that fits no item is dropped";
        w.A1->hidePopup();
    });
    EXPECT_FALSE(run.closed);
}

// Return in either account box presses Move, as does Return on the focused
// Move button; both ask first.
TEST_F(MoveAccountsTest, ReturnInAnAccountBoxOrOnMoveAsksToMove)
{
    AnswerReturnOnButtons(*qApp);
    MessageSeam::clear();
    MessageSeam::answerNext(vbNo);
    RunMoveWindow(session, [](MoveAccounts& w) {
        // Asks which button Return would press from each widget, without pressing it.
        EXPECT_EQ(ButtonForReturn(w.A1), w.Command1);
        EXPECT_EQ(ButtonForReturn(w.A2), w.Command1);
        EXPECT_EQ(ButtonForReturn(w.Command1), w.Command1);
        Choose(w, QStringLiteral("Account 1"), QStringLiteral("Account 3"));
        w.A2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.A2, Qt::Key_Return);
    });
    ASSERT_EQ(MessageSeam::shown().size(), 1) << "Return in the box did not press Move";
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Move Account 101 to 103, Are you sure ?"));
}
