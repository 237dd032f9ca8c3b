// The trial balance window: load, computation for the date control's text,
// Include Sub Accounts, the date control's keys, the overflow message, and
// a drill-down from a drawn row.

#include "StatementFixture.h"
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Clipboard.h"
#include "platform/Shell.h"
#include "reports/TrialBalanceCopy.h"
#include "statements/Trial_Balance.h"
#include "support/FakeMainWindow.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"
#include "views/Running_Balance.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the trial balance window over a small arranged book and checks what it computes, shows
// and opens. SetUp fills the session's book, creates the window and puts 05/01/2024 in the date
// box, but most tests call mainLOAD themselves to get the first statement. From there a date key,
// a calendar pick or the sub-accounts menu item recomputes, and rows() condenses the result into
// one comparable string. Clicks are aimed through RowTop, which drawing fills, so a statement must
// have been computed and drawn before a row can be hit. Messages are recorded by MessageSeam and
// read back from there.
class Trial_BalanceTest : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        // Entry 1 falls on 5 January and entry 2 on 6 January, so moving the date by one day shows
        // whether the later entry is taken in: Cash with Petty cash goes from 40 to 45, Sales from
        // -40 to -45.
        ArrangedBook(session) = BookBuilder()
                        .account(110, "Cash")
                        .sub(1, "Petty cash")
                        .account(400, "Sales", AccountType::Revenue)
                        .entry("1", Day(2024, 1, 5), {Dr(110, 30), Dr(110.1, 10), Cr(400, 40)})
                        .entry("2", Day(2024, 1, 6), {Dr(110, 5), Cr(400, 5)})
                        .build();
        ArrangedBook(session).Settings.DateStyleIndex = 2; // dd/mm/yyyy
        ArrangedBook(session).Settings.TrialDecimals = 2;
        // The book, its settings and the main window are in place before the window under test is
        // constructed and shown.
        RegisterMainWindow(&main);
        window = std::make_unique<Trial_Balance>(session);
        window->show();
        window->ISCalander->setText(QStringLiteral("05/01/2024"));
    }
    void TearDown() override
    {
        // The window was built on the session, so it goes before the base fixture is torn down.
        window.reset();
        StatementFixture::TearDown();
        // Recorded messages outlive a test; left in place they would upset the next check for
        // exactly one message.
        MessageSeam::clear();
    }
    // Reads the computed statement, not the drawing, as folio:balance pairs with debits positive
    // and credits negative, for example "110:40 400:-40". Only the first ListedCount entries are
    // read.
    QString rows() const
    {
        QStringList texts;
        const TrialBalance& s = window->statement();
        for (std::int32_t i = 0; i < s.ListedCount; ++i)
            texts << s.ListedFolio[std::size_t(i)].toPlainText() + QLatin1Char(':') +
                         s.ListedBalance[std::size_t(i)].toPlainText();
        return texts.join(QLatin1Char(' '));
    }

    // Members are destroyed in reverse order, so the locale and main window declared here outlive
    // the window below them.
    ScopedLocale locale{DayFirstLocale()};
    FakeMainWindow main;
    std::unique_ptr<Trial_Balance> window;
};

TEST_F(Trial_BalanceTest, LoadSetsCaptionsMenusAndToolTips)
{
    Trial_Balance& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trial Balance -"));
    // PrintAuccount is the File menu, while the similarly named PrintAccount below is its Print
    // item.
    EXPECT_EQ(PlainCaption(w.PrintAuccount->title()), QStringLiteral("File"));
    EXPECT_EQ(PlainCaption(w.SelectAccount->title()), QStringLiteral("Accounts"));
    const struct {
        QAction* item;
        const char* text;
        const char* shortcut;
    } items[] = {{w.PrintAccount, "Print...", "Ctrl+P"},
                 {w.CopyTrialBalance, "Copy...", "Ctrl+C"},
                 {w.SaveTrialBal, "Export...", "Ctrl+S"},
                 {w.DisplaySubAcc, "Include Sub Accounts", ""}};
    for (const auto& i : items) {
        EXPECT_EQ(PlainCaption(i.item->text()), QString::fromLatin1(i.text));
        EXPECT_EQ(i.item->shortcut(), QKeySequence(QString::fromLatin1(i.shortcut)));
    }
    EXPECT_TRUE(w.Sp1->isSeparator());
    EXPECT_FALSE(w.DisplaySubAcc->isChecked());
    EXPECT_EQ(w.mButton[0]->toolTip(), QStringLiteral("Print..."));
    EXPECT_EQ(w.mButton[1]->toolTip(), QString());
    EXPECT_EQ(w.mButton[2]->toolTip(), QStringLiteral("Copy..."));
}

TEST_F(Trial_BalanceTest, ComputesForTheDateAndRecomputesWithSubAccounts)
{
    window->mainLOAD();
    EXPECT_EQ(window->statement().AsAtDate, Day(2024, 1, 5));
    // Cash shows 30 + 10 = 40 because Petty cash is rolled into it.
    EXPECT_EQ(rows(), QStringLiteral("110:40 400:-40"));
    EXPECT_GT(window->RowTop[0], 0);
    EXPECT_TRUE(window->isEnabled());

    // Triggering the item recomputes by itself, with no further mainLOAD; Cash falls back to its
    // own 30.
    window->DisplaySubAcc->trigger();
    EXPECT_TRUE(window->ShowSubAccounts);
    EXPECT_EQ(rows(), QStringLiteral("110:30 110.1:10 400:-40"));

    window->ISCalander->setText(QStringLiteral("06/01/2024"));
    // The handler takes the key by reference and may change it, so a variable is needed. Key 13,
    // Enter, makes the window compute for the typed date: Cash becomes 30 + 5 = 35.
    std::int16_t enter = 13;
    window->ISCalander_KeyPress(enter);
    EXPECT_EQ(rows(), QStringLiteral("110:35 110.1:10 400:-45"));
}

TEST_F(Trial_BalanceTest, ADayPickedInTheCalendarRecomputesOtherClicksDoNot)
{
    window->mainLOAD();
    window->ISCalander->setText(QStringLiteral("06/01/2024"));
    emit window->ISCalander->Click(); // a click in the box, no pick
    EXPECT_EQ(window->statement().AsAtDate, Day(2024, 1, 5));
    // The click signal comes for plain clicks as well; this flag tells the window that a day was
    // picked. The handler sets it back to 0, so one pick causes one recomputation.
    session.state().CalendarPick = 1;
    emit window->ISCalander->Click();
    EXPECT_EQ(window->statement().AsAtDate, Day(2024, 1, 6));
    EXPECT_EQ(session.state().CalendarPick, 0);
}

TEST_F(Trial_BalanceTest, ATypedDateThatIsNoDateKeepsTheLastGoodDate)
{
    window->mainLOAD();
    // April has no 31st, 13 is no month in day-first order, and the last case is an empty box.
    for (const QString& typed : {QStringLiteral("31/04/2024"), QStringLiteral("06/13/2024"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        // Cleared on each pass, so the count of one below belongs to this date alone.
        MessageSeam::clear();
        window->ISCalander->setText(typed);
        std::int16_t enter = 13;
        window->ISCalander_KeyPress(enter);
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Invalid Date"));
        EXPECT_EQ(window->ISCalander->Text(), QStringLiteral("05/01/2024"));
        EXPECT_EQ(window->statement().AsAtDate, Day(2024, 1, 5)) << "never as at 30 December 1899";
        EXPECT_EQ(rows(), QStringLiteral("110:40 400:-40"));
    }
    // The drill-down's ledger ends at the statement's date, whatever the box shows since.
    window->ISCalander->setText(QStringLiteral("06/01/2024"));
    // RowTop holds a row's bottom edge, so going 100 up lands inside the row, and dividing by 15
    // turns drawing units into widget pixels. An edge at 1900 would give (1900 - 100) / 15 = 120.
    // Index 1 is Sales, as Petty cash is rolled up.
    const QPoint at(100, (window->RowTop[1] - 100) / 15);
    QTest::mousePress(window->centralWidget(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window->centralWidget(), Qt::LeftButton, {}, at);
    // Checked before DefaultInstance, which loads a window itself and would hide a click that
    // opened nothing.
    ASSERT_TRUE(SingleWindows().isLoaded<Running_Balance>());
    EXPECT_EQ(Running_Balance::DefaultInstance(session)->DateSearch[1]->Text(), QStringLiteral("05/01/2024"));
}

TEST_F(Trial_BalanceTest, DateKeysPassDigitsAndSeparatorsOnly)
{
    const struct {
        std::int16_t key;
        bool passes;
    } keys[] = {{'0', true}, {'9', true}, {'/', true}, {'-', true}, {8, true}, {'a', false}, {'.', false}, {' ', false}};
    for (const auto& k : keys) {
        // A refused key is set to 0 by the handler, so each case works on a copy and compares that
        // with zero.
        std::int16_t key = k.key;
        window->ISCalander_KeyPress(key);
        EXPECT_EQ(key != 0, k.passes) << k.key;
    }
    std::int16_t other = 37;
    window->ISCalander_KeyDown(other);
    EXPECT_EQ(other, 37);
    std::int16_t down = 40;
    // The down key is swallowed by the date box, while 37 above comes back unchanged.
    window->ISCalander_KeyDown(down);
    EXPECT_EQ(down, 0);
}

TEST_F(Trial_BalanceTest, ATotalBeyondTheCurrencyRangeKeepsThePreviousStatement)
{
    window->mainLOAD();
    const QString before = rows();
    ArrangedBook(session).Lines[0].LineAmount = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    ArrangedBook(session).Lines[3].LineAmount = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    window->ISCalander->setText(QStringLiteral("06/01/2024"));
    window->mainLOAD();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Stopping due to Processing error"));
    // Rows and date must both be the old ones: a half-replaced statement would show figures under
    // the wrong date.
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(window->statement().AsAtDate, Day(2024, 1, 5));
    // The failed computation must not leave the window disabled.
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(Trial_BalanceTest, ALeftClickOnADrawnRowOpensItsRunningBalanceUpToTheDate)
{
    window->mainLOAD();
    const QPoint at(100, (window->RowTop[1] - 100) / 15);
    QTest::mousePress(window->centralWidget(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window->centralWidget(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(SingleWindows().isLoaded<Running_Balance>());
    Running_Balance* ledger = Running_Balance::DefaultInstance(session);
    EXPECT_EQ(ledger->tReportAcc->currentText(), QStringLiteral("Sales"));
    EXPECT_EQ(ledger->DateSearch[1]->Text(), QStringLiteral("05/01/2024"));
}

// Rolled up, the Cash row holds Petty cash too: a left click opens the
// ledger that takes it in, the T-account, ending at the row's 40.00; with
// the sub-accounts shown the row is Cash alone and opens its running balance.
TEST_F(Trial_BalanceTest, ALeftClickOnARowThatRollsUpSubAccountsOpensALedgerThatHoldsThem)
{
    window->mainLOAD();
    ASSERT_EQ(window->statement().ListedFolio[0], Currency::fromInt(110));
    // Reads RowTop at the time of the click, since switching the sub-accounts redraws the rows.
    const auto click = [this](int row) {
        const QPoint at(100, (window->RowTop[std::size_t(row)] - 100) / 15);
        QTest::mousePress(window->centralWidget(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window->centralWidget(), Qt::LeftButton, {}, at);
    };
    click(0);
    EXPECT_FALSE(SingleWindows().isLoaded<Running_Balance>());
    ASSERT_TRUE(SingleWindows().isLoaded<Report>());
    Report* report = Report::DefaultInstance(session);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(report->ledger().carriedDown, Currency::fromInt(40));
    // A debit balance is carried down on the credit side, where it evens out the two sides of the
    // account.
    EXPECT_EQ(report->ledger().carriedDownSide, TAccountSideKind::Credit);
    // Hidden here so that the last check can tell whether the second click brought the report
    // back.
    report->hide();

    window->DisplaySubAcc->trigger();
    click(0);
    ASSERT_TRUE(SingleWindows().isLoaded<Running_Balance>());
    EXPECT_EQ(Running_Balance::DefaultInstance(session)->tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_FALSE(report->isVisible());
}

TEST_F(Trial_BalanceTest, CopyAndEmailReadTheLastComputation)
{
    window->DisplaySubAcc->trigger();
    // The item was triggered without a mainLOAD before it, so document() has that computation to
    // read: 30 + 10 debit against 40 credit.
    const TrialBalanceDocument d = window->document();
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[1].name, QStringLiteral("Petty cash"));
    EXPECT_EQ(d.rows[1].balance, Currency::fromInt(10));
    EXPECT_EQ(d.debitTotal, Currency::fromInt(40));
    EXPECT_EQ(d.creditTotal, Currency::fromInt(40));
    EXPECT_EQ(d.asAtDate, Day(2024, 1, 5));
    EXPECT_EQ(d.decimals, 2);

    // Button 2 copies: text and RTF are built from the same document, and the plain text must
    // reach the clipboard.
    window->mButton_MouseUp(2);
    EXPECT_EQ(window->StatementText, TrialBalanceText(d));
    EXPECT_EQ(window->StatementRtf, TrialBalanceRtf(d));
    EXPECT_EQ(Clipboard::text(), window->StatementText);

    QTemporaryDir dir;
    const QByteArray savedTmp = qgetenv("TMP");
    // Points the draft at a folder of the test's own, which is removed with dir at the end; the
    // file must therefore be checked before that.
    qputenv("TMP", dir.path().toUtf8());
    ShellSeam::setRecording(true);
    window->mButton_MouseUp(1);
    EXPECT_TRUE(QFileInfo(window->lastDraft).fileName().startsWith(QStringLiteral("TrialBalance")))
        << window->lastDraft.toStdString();
    EXPECT_TRUE(QFileInfo::exists(window->lastDraft));
    ShellSeam::setRecording(false);
    ShellSeam::clear();
    qputenv("TMP", savedTmp);
}

TEST_F(Trial_BalanceTest, LoadingABookUnloadsTheDefaultWindow)
{
    // The shared instance is separate from the fixture's window, which was constructed directly
    // and does not count as loaded.
    Trial_Balance* shared = Trial_Balance::DefaultInstance(session);
    ASSERT_TRUE(SingleWindows().isLoaded<Trial_Balance>());
    EXPECT_EQ(Trial_Balance::DefaultInstance(session), shared);
    CloseBookWindows();
    EXPECT_FALSE(SingleWindows().isLoaded<Trial_Balance>());
}

} // namespace
