// The period close from the main window: Tools > Balance Brought / Forward
// and Tools > Carried Over Accounts..., each through "Are you sure ?", the
// administrator gate, help mode, the closing of the windows that show the
// book, and the refusals that leave the book as it was.

#include "FileCommandFixture.h"

#include "chart/ConfigAccounts.h"
#include "controls/KelVerticalScroll.h"
#include "shell/OpenWindows.h"
#include "journal/HelpTopics.h"
#include "journal/StartupValues.h"
#include "platform/Messages.h"
#include "statements/StatementGuard.h"
#include "support/JournalBuilder.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <limits>

namespace {

// Cash 4,000 from capital A 3,000 and B 1,000; revenue 1,000; expense 600.
Book ClosingBook()
{
    // Cash ends at 4,400 (4,000 + 1,000 - 600), the profit is 400 (1,000 - 600), and the capitals
    // stand 3 to 1. Debits equal credits in each entry, so no question about the balance comes up.
    // There are seven lines, the last at index 6.
    return BookBuilder()
        .account(1, "Balance b/f", AccountType::Other)
        .account(110, "Cash")
        .account(300, "Capital A", AccountType::CapitalEquity)
        .account(310, "Capital B", AccountType::CapitalEquity)
        .account(400, "Revenue", AccountType::Revenue)
        .account(600, "Expense", AccountType::Expense)
        .entry("1", Jan(3), {Dr(110, 4000), Cr(300, 3000), Cr(310, 1000)}, "Opening")
        .entry("2", Jan(10), {Dr(110, 1000), Cr(400, 1000)})
        .entry("3", Jan(20), {Dr(600, 600), Cr(110, 600)})
        .build();
}

// Fixture for the two closing commands. openOn puts a book, file names and a known net profit in
// place with the changed mark clear; a test then runs a command and compares the result through
// expectUntouched for a refusal or expectRebuilt for a journal made new. The changed mark is left
// out of expectUntouched, because a command stopped at the password or by help mode has already
// set it.
class TAcountPeriodClose : public TAcountFiles {
protected:
    TAcount& openOn(const Book& book)
    {
        TAcount& w = open();
        showBook(book, book.LastLine);
        // The mark is cleared after the book is shown, so a mark found later comes from what the
        // test does next.
        w.session().markSaved();
        session().state().AccountFilePath = path(QStringLiteral("book.acc"));
        session().state().TargetFileName = QStringLiteral("book.acc");
        // 123 is neither zero nor the 400 that ClosingBook earns, so a net that was cleared or
        // worked out again shows up.
        session().state().NetProfit = Currency::fromInt(123);
        w.setWindowTitle(FileCaption(session().state().AccountFilePath));
        MessageSeam::clear();
        return w;
    }

    void TearDown() override
    {
        // A chart editor left open would outlive its test. Windows closed with a deferred deletion
        // go only when the event loop handles it, and a test does not run one by itself, so the
        // pending deletions are sent by hand before the base fixture is taken down.
        SingleWindows().unload(QStringLiteral("ConfigAccounts"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAcountFiles::TearDown();
    }

    // The journal, the file names and the net profit are as openOn left them.
    void expectUntouched(const Book& book)
    {
        EXPECT_EQ(session().book().Lines, book.Lines);
        EXPECT_EQ(session().book().LastLine, book.LastLine);
        EXPECT_EQ(session().state().AccountFilePath, path(QStringLiteral("book.acc")));
        EXPECT_EQ(session().state().TargetFileName, QStringLiteral("book.acc"));
        EXPECT_EQ(session().state().NetProfit, Currency::fromInt(123));
        EXPECT_FALSE(session().state().CarryForwardRun);
        EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("book.acc")));
    }

    // The journal became `lines` lines, the book has no file and the first entry shows.
    void expectRebuilt(TAcount& w, std::int32_t lines)
    {
        // LastLine is an index, so ten lines give 9. Lines and LineId run in parallel and must
        // keep the same size.
        EXPECT_EQ(session().book().LastLine, lines - 1);
        EXPECT_EQ(session().book().Lines.size(), std::size_t(lines));
        EXPECT_EQ(session().book().LineId.size(), std::size_t(lines));
        EXPECT_TRUE(w.session().isChanged());
        EXPECT_EQ(session().state().AccountFilePath, QString());
        EXPECT_EQ(session().state().TargetFileName, QString());
        EXPECT_EQ(w.ScrollAcc->Value(), 0);
        EXPECT_EQ(w.editor().shownEntry().first, 0);
        EXPECT_EQ(session().state().EntryFirst, 0);
        EXPECT_FALSE(session().state().CarryForwardRun);
        EXPECT_FALSE(w.windowTitle().contains(QStringLiteral("book.acc"))) << "Save asks for a new name";
    }
};

TEST_F(TAcountPeriodClose, BalanceBroughtForwardTurnsTheBookIntoOpeningEntries)
{
    TAcount& w = openOn(ClosingBook());
    w.runWindowCommand(MainAction::JournalEntries);
    // The lists only grow: earlier tests may have taken the first places.
    const std::int32_t place = OpenWindowLists().JournalWindows.count() - 1;
    ASSERT_NE(OpenWindowLists().JournalWindows.at(place), nullptr);

    QAction* item = w.action(MainAction::BroughtForward);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(PlainCaption(item->text()), QStringLiteral("Are you sure ?"));
    item->trigger();
    // The command closes the journal window, and its place in the list is expected to be null
    // below, so the deferred deletion has to have run by then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Two lines for each of the five accounts with a balance: 5 x 2 = 10. Revenue 1,000 and
    // expense 600 are carried as they stand instead of being closed into capital.
    expectRebuilt(w, 10); // cash, A, B, revenue, expense
    EXPECT_EQ(OpenWindowLists().JournalWindows.at(place), nullptr) << "the journal window showed the old journal";
    EXPECT_EQ(session().book().LineId[0].trimmed(), QStringLiteral("B/D"));
    EXPECT_EQ(session().book().Lines[1].LineNote, QStringLiteral("Balance Brought / Forward"));
    EXPECT_EQ(session().book().Lines[0].LineDate, TodayDate());
    EXPECT_EQ(Probe(w).JournalID->text().trimmed(), QStringLiteral("B/D"));
    EXPECT_EQ(session().state().NetProfit, Currency::fromInt(123)) << "brought forward leaves the net alone";
    EXPECT_EQ(MessageSeam::shown().size(), 0);
}

TEST_F(TAcountPeriodClose, CarriedOverClosesThePeriodAndClearsTheNet)
{
    TAcount& w = openOn(ClosingBook());
    QAction* item = w.action(MainAction::CarriedOver);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();

    expectRebuilt(w, 10); // cash, A, B, then the shares of A and B
    EXPECT_EQ(session().state().NetProfit, Currency());
    EXPECT_EQ(session().book().Lines[6].LineAmount, Currency::fromInt(300));
    EXPECT_EQ(session().book().Lines[7].LineNote, QStringLiteral("Profit / Loss Distribution"));
    // The share bears the date of the old journal's last entry, while brought forward dates its
    // lines today.
    EXPECT_EQ(session().book().Lines[9].LineDate, Jan(20));
    EXPECT_EQ(MessageSeam::shown().size(), 0);
}

TEST_F(TAcountPeriodClose, NothingToCarry)
{
    // Every balance zero: brought forward starts one empty entry, carried
    // over keeps the journal, and both forget the file.
    const Book zero = BookBuilder()
                          .account(1, "Balance b/f", AccountType::Other)
                          .account(110, "Cash")
                          .entry("1", Jan(3), {Dr(110, 5), Cr(1, 5)})
                          .entry("2", Jan(4), {Dr(1, 5), Cr(110, 5)})
                          .build();
    TAcount& w = openOn(zero);
    w.runWindowCommand(MainAction::BroughtForward);
    expectRebuilt(w, 2);
    EXPECT_EQ(session().book().Lines[1].LineNote, QStringLiteral("_"));

    // The first window goes before openOn makes the second; openOn then puts back the journal, the
    // file names and the net for the other command.
    window.reset();
    TAcount& again = openOn(zero);
    again.runWindowCommand(MainAction::CarriedOver);
    EXPECT_EQ(session().book().Lines, zero.Lines);
    EXPECT_EQ(session().state().NetProfit, Currency());
    EXPECT_EQ(session().state().AccountFilePath, QString());
}

// Each command asks for the password itself: one typed earlier does not count, a wrong one stops
// the command, and the right one lets it through and is wiped from the state afterwards.
TEST_F(TAcountPeriodClose, TheGateAsksForTheAdministratorPassword)
{
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carried over" : "brought forward");
        Book book = ClosingBook();
        book.Settings.AdminPassword = QStringLiteral("boss");
        TAcount& w = openOn(book);
        const auto run = [&] { carried ? w.runWindowCommand(MainAction::CarriedOver) : w.runWindowCommand(MainAction::BroughtForward); };

        session().state().EnteredPassword = QStringLiteral("boss"); // typed earlier: never opens the gate
        AnswerPasswordPrompt(QStringLiteral("wrong"));
        run();
        expectUntouched(book);
        EXPECT_TRUE(w.session().isChanged()) << "marked changed before the gate, as the command says";

        AnswerPasswordPrompt(QStringLiteral("boss"));
        run();
        expectRebuilt(w, 10);
        EXPECT_EQ(session().state().EnteredPassword, QString());
        // One prompt for each of the two runs: had the stored password been taken, there would be
        // fewer.
        EXPECT_EQ(MessageSeam::modalsShown(), 2);
        window.reset();
    }
}

// In help mode the commands show their topic and stop short of the journal. The mode is switched
// on once and still holds for the second command, and neither a prompt nor a question appears.
TEST_F(TAcountPeriodClose, HelpModeExplainsAfterClosingTheWindows)
{
    const Book book = ClosingBook();
    TAcount& w = openOn(book);
    SetHelpMode(true);
    w.action(MainAction::BroughtForward)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), HelpTopicFor(HelpTopic::BroughtForward).title);
    w.action(MainAction::CarriedOver)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), HelpTopicFor(HelpTopic::CarriedOver).title);
    expectUntouched(book);
    EXPECT_TRUE(w.session().isChanged());
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
}

TEST_F(TAcountPeriodClose, AnUnbalancedBookIsNamedAndGoesOnOnlyOnYes)
{
    // Rent 50 against a bank line of 0: the debits are 50 larger.
    Book book = ClosingBook();
    AppendEntry(book, "4", {Dr(600, 50), Cr(110, 0)}, "Rent", Jan(21));
    for (const bool carried : {false, true}) {
        for (const int answer : {int(vbNo), int(vbYes)}) {
            SCOPED_TRACE(std::string(carried ? "carried over" : "brought forward") +
                         (answer == vbYes ? ", Yes" : ", No"));
            TAcount& w = openOn(book);
            w.runWindowCommand(MainAction::JournalEntries);
            const std::int32_t place = OpenWindowLists().JournalWindows.count() - 1;
            // The answer is queued after openOn, which clears the messages, and before the
            // command, which asks as it runs.
            MessageSeam::answerNext(answer);
            carried ? w.runWindowCommand(MainAction::CarriedOver) : w.runWindowCommand(MainAction::BroughtForward);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_GE(MessageSeam::shown().size(), 1);
            const ShownMessage& question = MessageSeam::shown()[0];
            EXPECT_TRUE(question.prompt.contains(QStringLiteral("debits are larger than the credits by 50.00")))
                << question.prompt.toStdString();
            // The low three bits of a message style hold the buttons; the mask drops the icon and
            // default button that share the number.
            EXPECT_EQ(question.style & 7, MsgBoxStyle::YesNo);
            if (answer == vbNo) {
                expectUntouched(book);
                // The question comes before the changed mark is set, unlike the password prompt:
                // No leaves the mark clear, a wrong password does not.
                EXPECT_FALSE(w.session().isChanged()) << "No changes nothing";
                EXPECT_NE(OpenWindowLists().JournalWindows.at(place), nullptr) << "No closes no window";
            } else {
                expectRebuilt(w, 10);
                EXPECT_EQ(MessageSeam::shown().size(), 1);
            }
            window.reset();
        }
    }
}

// One entry of two lines is too small a journal for the command. That check comes before the
// changed mark and before help mode, so neither the mark nor the help topic appears. The zero book
// of NothingToCarry has four lines, and there the command does rebuild the journal.
TEST_F(TAcountPeriodClose, ASmallJournalIsLeftAloneByBroughtForward)
{
    const Book book = BookBuilder().account(110, "Cash").entry("1", Jan(3), {Dr(110, 5), Cr(110, 5)}).build();
    TAcount& w = openOn(book);
    SetHelpMode(true);
    w.runWindowCommand(MainAction::BroughtForward);
    EXPECT_FALSE(w.session().isChanged());
    EXPECT_NE(HC::Instance()->HelpLabel1->text(), HelpTopicFor(HelpTopic::BroughtForward).title);
    expectUntouched(book);
}

TEST_F(TAcountPeriodClose, RefusalsLeaveTheBookAsItWas)
{
    Book outside = ClosingBook();
    // The entry balances, 7 against 7, so the balance question stays away and the refusal is about
    // account 999, which the chart lacks.
    AppendEntry(outside, "4", {Dr(999, 7), Cr(110, 7)}, "_", Jan(21));
    // The only capital account overdrawn: no credit balance to share a profit over.
    const Book overdrawn = BookBuilder()
                               .account(1, "Balance b/f", AccountType::Other)
                               .account(300, "Capital A", AccountType::CapitalEquity)
                               .account(400, "Revenue", AccountType::Revenue)
                               .entry("1", Jan(3), {Dr(300, 500), Cr(1, 500)})
                               .entry("2", Jan(4), {Dr(1, 50), Cr(400, 50)})
                               .build();
    const Book noCapital = BookBuilder()
                               .account(1, "Balance b/f", AccountType::Other)
                               .account(110, "Cash")
                               .account(400, "Revenue", AccountType::Revenue)
                               .entry("1", Jan(4), {Dr(110, 50), Cr(400, 50)})
                               .build();
    // The last account's balance leaves the range after the pairs of the
    // accounts before it were built.
    Book huge = ClosingBook();
    // One more than half the largest value: a single amount fits, but the two put on account 600
    // below add up to one past the maximum, even before its own 600.
    const Currency half = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() / 2 + 1);
    for (const double capital : {300.0, 310.0}) {
        const std::int32_t first = AppendEntry(huge, "9", {Dr(600, 1), Cr(capital, 1)}, "_", Jan(22));
        // The entry is appended with a small amount, then both of its lines get the raw value, so
        // debit and credit stay equal. The two capital accounts take one such amount each, while
        // the expense account takes both.
        huge.Lines[std::size_t(first)].LineAmount = huge.Lines[std::size_t(first + 1)].LineAmount = half;
    }
    // The text in begins is matched at the start of the message, the one in says anywhere in it;
    // the refusals over a profit have to name its amount.
    const struct {
        const char* name;
        Book book;
        bool carried;
        QString begins;
        QString says;
    } cases[] = {
        // The reason first: the book balances.
        {"brought forward, a line outside the chart", outside, false,
         QStringLiteral("Lines on accounts that are not in the chart: 999"), QStringLiteral("journal stays as it was")},
        {"carried over, a line outside the chart", outside, true,
         QStringLiteral("Lines on accounts that are not in the chart: 999"), QStringLiteral("journal stays as it was")},
        {"carried over, a profit and only an overdrawn capital account", overdrawn, true,
         QStringLiteral("No capital account has a credit balance"), QStringLiteral("profit of 50.00")},
        {"carried over, a profit and no capital balance", noCapital, true,
         QStringLiteral("No capital account has a credit balance"), QStringLiteral("profit of 50.00")},
        // The book balances: the refusal says what is wrong instead.
        {"brought forward, a balance beyond the range", huge, false, QStringLiteral("Balance too large."),
         QStringLiteral("the journal stays as it was")},
        {"carried over, a balance beyond the range", huge, true, QStringLiteral("Balance too large."),
         QStringLiteral("the journal stays as it was")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAcount& w = openOn(c.book);
        c.carried ? w.runWindowCommand(MainAction::CarriedOver) : w.runWindowCommand(MainAction::BroughtForward);
        expectUntouched(c.book);
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(c.begins)) << MessageSeam::shown()[0].prompt.toStdString();
        EXPECT_TRUE(MessageSeam::shown()[0].prompt.contains(c.says));
        window.reset();
    }
}

TEST_F(TAcountPeriodClose, AChartEditorThatWillNotCloseStopsTheCommand)
{
    const Book book = ClosingBook();
    TAcount& w = openOn(book);
    w.runWindowCommand(MainAction::AccountSettings);
    ConfigAccounts* editor = ConfigAccounts::Find();
    ASSERT_NE(editor, nullptr);
    editor->RenameAccount[8]->setFocus();
    // The name is typed without a folio, and with this edit pending the editor refuses to close.
    QTest::keyClicks(editor->RenameAccount[8], QStringLiteral("No folio"));
    // Opening the editor and typing may have set the mark or shown a message; clearing both here
    // leaves the later checks to the two commands.
    w.session().markSaved();
    MessageSeam::clear();

    // A window that stays open makes the command give up before the book is marked changed, and
    // without a message.
    w.runWindowCommand(MainAction::CarriedOver);
    w.runWindowCommand(MainAction::BroughtForward);
    expectUntouched(book);
    EXPECT_FALSE(w.session().isChanged());
    EXPECT_EQ(ConfigAccounts::Find(), editor);
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
}

TEST_F(TAcountPeriodClose, NothingStartsWhileAStatementIsComputed)
{
    const Book book = ClosingBook();
    TAcount& w = openOn(book);
    QWidget statement;
    // The guard object lives to the end of the test, so both commands run while a computation
    // counts as started. It is declared after the widget it points to and is therefore destroyed
    // before it.
    const StatementComputation computing(&statement);
    ASSERT_TRUE(computing.started());
    w.runWindowCommand(MainAction::CarriedOver);
    w.runWindowCommand(MainAction::BroughtForward);
    expectUntouched(book);
    EXPECT_FALSE(w.session().isChanged());
}

} // namespace
