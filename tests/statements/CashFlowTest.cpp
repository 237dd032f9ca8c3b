// The comparative statement window: load, selectors, folio box, hover and
// drill-down, the computation guard and the commands.

#include "StatementFixture.h"
#include "CashFlowFixtures.h"
#include "controls/KelVerticalScroll.h"
#include "controls/RealhScroll.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "files/LoadSave.h"
#include "files/Printformer.h"
#include "platform/Clipboard.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "reports/CashFlowDocuments.h"
#include "statements/CashFlow.h"
#include "statements/StatementGuard.h"
#include "support/ExportDialogAnswer.h"
#include "support/FakeMainWindow.h"
#include "support/TestSupport.h"
#include "views/Running_Balance.h"

#include "controls/CalanderForm.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// FlowBook with a sub-account of Cash that lent to Rent.
Book WindowBook()
{
    Book book = BookBuilder(FlowBook()).build();
    book.Settings.BusinessName = QStringLiteral("Acme");
    // Two decimals make the amounts read like (1,000.00), the form the tests look for in copied
    // and printed text.
    book.Settings.BalanceDecimals = 2;
    return book;
}

class CashFlowTest : public StatementFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the book put in afterwards is the one the window
        // loads.
        StatementFixture::SetUp();
        session.replaceBook(WindowBook());
        RegisterMainWindow(&main);
    }
    void TearDown() override
    {
        // The pointer shape and the messages are reset after the base is torn down, so a message
        // raised on the way down does not reach the next test, which may count the shown messages
        // from zero.
        StatementFixture::TearDown();
        SetScreenPointer(PointerShape::Default);
        MessageSeam::clear();
    }
    CashFlow& open()
    {
        // The window is a shared default instance. A test that wants it loaded again from another
        // book calls Unload before the next open. The fixed 800 by 420 size is what the
        // expectations about fitting columns and scrolling rest on.
        CashFlow* w = CashFlow::DefaultInstance(session);
        w->resize(800, 420);
        w->show();
        return *w;
    }
    static void Type(QWidget* box, const QString& keys)
    {
        // The keys are added to whatever the box already holds, so a test that needs an exact
        // entry clears the box first.
        box->setFocus();
        QTest::keyClicks(box, keys);
    }

    ScopedLocale locale{DayFirstLocale()};
    FakeMainWindow main;
};

// With no choice made yet, the window covers revenue and expense of the whole book. The five
// months run from the first entry in March to the last in July 2014. The account list holds Cash,
// Sales and Rent, so the caption Revenue / Expense is not an item of it.
TEST_F(CashFlowTest, OpensOnTheWholeBookByMonth)
{
    CashFlow& w = open();
    EXPECT_EQ(w.windowTitle(), "Comparative Statement...");
    EXPECT_EQ(w.tReportAcc->currentText(), "Revenue / Expense");
    EXPECT_EQ(w.DateTerm->currentText(), "Monthly");
    EXPECT_EQ(w.SmSelect->count(), 5);
    EXPECT_EQ(w.SmSelect->itemText(0), "Mar 2014");
    EXPECT_EQ(w.grid().statement.inflows.names, QStringList{"Sales"});
    EXPECT_EQ(w.grid().statement.outflows.names, QStringList{"Rent"});
    EXPECT_EQ(w.grid().title, "Acme Comparative Statement...");
    EXPECT_EQ(w.tReportAcc->count(), 3); // the book's account list
    EXPECT_EQ(PlainCaption(w.OpFile->title()), "Accounts");
    EXPECT_EQ(PlainCaption(w.SaveB->text()), "Copy...");
    EXPECT_EQ(PlainCaption(w.EmalSt->text()), "Send...");
}

// Walks from monthly to three-month periods and then to years, checking that the first-period list
// is refilled and the grid re-formed at each change.
TEST_F(CashFlowTest, PeriodTypeAndFirstPeriodChangeTheGrid)
{
    CashFlow& w = open();
    w.DateTerm->setCurrentIndex(2);
    // The test calls the click handler itself after setting the index, so it does not depend on
    // which signal the window connects.
    w.DateTerm_Click();
    EXPECT_EQ(w.grid().statement.BoundaryCount, 3); // 1 Mar, 1 Jun, closing 1 Aug
    EXPECT_EQ(w.SmSelect->count(), 2);
    // The second period starts on 1 June and closes with July, the last month of the book, and it
    // carries the name of that closing month.
    EXPECT_EQ(w.SmSelect->itemText(1), "Jul 2014");
    w.SmSelect->setCurrentIndex(1);
    w.SmSelect_Click();
    // List positions count from 0 and periods from 1, so item 1 is period 2. The March to May
    // column then drops out, leaving an empty label cell, Jul 2014 and Total in the heading row.
    EXPECT_EQ(w.grid().FirstShownPeriod, 2);
    EXPECT_TRUE(w.Ptable().contains("\r\n\tJul 2014\tTotal\r\n"));
    w.DateTerm->setCurrentIndex(3);
    w.DateTerm_Click();
    EXPECT_EQ(w.SmSelect->itemText(0), "2014");
    // The new period type has a single period, 2014, so the earlier choice of period 2 must not
    // survive; it goes back to 1.
    EXPECT_EQ(w.grid().FirstShownPeriod, 1);
}

TEST_F(CashFlowTest, AFigureOutOfRangeStopsWithAMessageAndTheLeastAmountShowsAsItIs)
{
    // Builds a one-entry book with Sales on the given side and Cash on the other. The lines are
    // entered with 0 and then overwritten with the raw 64-bit minimum, which avoids any rounding
    // through a floating-point number.
    const auto book = [](std::uint8_t salesSide) {
        Book b = BookBuilder().account(110, "Cash").account(400, "Sales", AccountType::Revenue).build();
        const std::uint8_t cashSide = salesSide == DebitLine ? CreditLine : DebitLine;
        AppendEntry(b, "1", {{cashSide, 110, 0}, {salesSide, 400, 0}}, "x", Day(2014, 7, 6));
        for (EntryLine& line : b.Lines)
            line.LineAmount = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
        b.Settings.BalanceDecimals = 2;
        return b;
    };
    // Sales credited with the least amount: an inflow of exactly that.
    session.replaceBook(book(CreditLine));
    CashFlow& w = open();
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    // Its 17 digits are more than a spreadsheet's number keeps: written as text.
    EXPECT_TRUE(w.Ptable().contains("\r\nSales\t'(922,337,203,685,477.58)\t'(922,337,203,685,477.58)\t\r\n"))
        << w.Ptable().toStdString();
    // Sales is the sole inflow and July 2014 the sole period, so both indexes of at() count from
    // 1. The raw value is compared because the printed text is rounded from .5808 to .58.
    EXPECT_EQ(w.grid().statement.inflows.at(1, 1), Currency::fromRaw(std::numeric_limits<std::int64_t>::min()));
    // The default instance still shows the first book; unloading it makes the next open load the
    // second one.
    CashFlow::Unload();

    // Sales debited with it: an inflow one beyond the range, refused.
    session.replaceBook(book(DebitLine));
    // The inflow would be the minimum with its sign turned, 2^63 in raw units, while the largest
    // raw value is 2^63 - 1. The message comes up while the window is being opened, before any
    // selector is touched.
    open();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, "Stopping due to Processing error");
}

// One row of the folio table: the separator and dash settings in force, the keys typed, and the
// account name and folio text expected afterwards.
struct FolioCase {
    const char* name;
    QChar decimal;
    bool folioDash;
    const char* typed;
    const char* account; // "" when the folio names none
    const char* shown;
};

class FolioBox : public CashFlowTest, public ::testing::WithParamInterface<FolioCase> {};

// Types a folio, presses Enter and checks the account chosen, the text the folio box is rewritten
// to and the flows shown. An unknown folio must leave the earlier selection and grid as they were.
TEST_P(FolioBox, EnterSelectsTheAccountOfTheTypedFolio)
{
    const FolioCase& c = GetParam();
    SystemLocale system = DayFirstLocale();
    system.decimalChar = c.decimal;
    // The grouping character takes whichever of dot and comma the decimal character leaves free,
    // so the two never coincide.
    system.groupChar = c.decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    ScopedLocale scoped(system);
    // The session keeps separators of its own beside the system locale, and both are set alike
    // here.
    session.state().DecimalSep = QString(c.decimal);
    session.state().ThousandSep = QString(system.groupChar);
    // Petty cash is sub-account 1 of folio 110, which the second entry posts to as 110.1. That is
    // the number the typed 110-1, 110.1 and 110,1 must all reach.
    ArrangedBook(session) = BookBuilder()
                    .account(110, "Cash")
                    .sub(1, "Petty cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", Day(2014, 3, 10), {Dr(110, 100), Cr(400, 100)})
                    .entry("2", Day(2014, 4, 1), {Dr(110.1, 9), Cr(400, 9)})
                    .build();
    ArrangedBook(session).Settings.FolioDash = c.folioDash ? -1 : 0;
    CashFlow& w = open();
    const int rowsBefore = w.grid().statement.inflows.count();
    // An answer is queued for every row of the table, though the unknown folio is the one case
    // that brings up a message.
    MessageSeam::answerNext(vbOK);
    Type(w.FolioChoiceTx, QString::fromLatin1(c.typed));
    QTest::keyClick(w.FolioChoiceTx, Qt::Key_Return);
    if (QString::fromLatin1(c.account).isEmpty()) {
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, "This account does not exists...");
        EXPECT_EQ(w.tReportAcc->currentText(), "Revenue / Expense");
        EXPECT_EQ(w.grid().statement.inflows.count(), rowsBefore);
        return;
    }
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    EXPECT_EQ(w.tReportAcc->currentText(), QString::fromLatin1(c.account));
    EXPECT_EQ(w.FolioChoiceTx->text(), QString::fromLatin1(c.shown));
    // Cash received from Sales in the first entry and Petty cash in the second, so one expectation
    // serves every folio that is found.
    EXPECT_EQ(w.grid().statement.inflows.names, QStringList{"Sales"});
}

// The dash is accepted whatever the FolioDash setting, which decides how the folio is shown again:
// 110-1 comes back as 110.1 without it and as 110-1 with it. On a comma system a typed dot is
// accepted too and comes back as a comma.
INSTANTIATE_TEST_SUITE_P(
    Table, FolioBox,
    ::testing::Values(FolioCase{"DashOnDotSystem", '.', false, "110-1", "Petty cash", "110.1"},
                      FolioCase{"DashShownWithFolioDash", '.', true, "110-1", "Petty cash", "110-1"},
                      FolioCase{"DotOnCommaSystem", ',', false, "110.1", "Petty cash", "110,1"},
                      FolioCase{"CommaOnCommaSystem", ',', false, "110,1", "Petty cash", "110,1"},
                      FolioCase{"WholeAccount", '.', false, "110", "Cash", "110"},
                      FolioCase{"UnknownFolio", '.', false, "999", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashFlowTest, AnAccountShowsItsFlowsAndTheHoverTipNamesTheRow)
{
    CashFlow& w = open();
    w.tReportAcc->setEditText("Cash");
    w.tReportAcc_Click();
    EXPECT_EQ(w.FolioChoiceTx->text(), "110");
    EXPECT_EQ(w.grid().statement.inflows.names, QStringList{"Sales"});
    EXPECT_EQ(w.grid().statement.outflows.names, QStringList{"Rent"});
    const CashFlowHits& hits = w.hits();
    // Entry 1 belongs to Sales and entry 2 to Rent. A pointer 100 units above an entry is over
    // that row, while 300 below the last one is past the rows and the tip is empty.
    ASSERT_EQ(hits.RowTop.size(), 3u);
    w.Form_MouseMove(hits.RowTop[2] - 100);
    EXPECT_EQ(w.mA->text(), "600 / Rent");
    w.Form_MouseMove(hits.RowTop[2] + 300);
    EXPECT_EQ(w.mA->text(), "");
    // A click drills down into the running balance without setting its dates.
    w.Form_MouseMove(hits.RowTop[1] - 100);
    // The ledger window is fetched before the click so that its end date can be noted; the click
    // must then show this same instance with the date unchanged.
    Running_Balance* ledger = Running_Balance::DefaultInstance(session);
    const QString end = ledger->DateSearch[1]->Text();
    w.Form_MouseUp(Qt::LeftButton, hits.RowTop[1] - 100);
    EXPECT_EQ(ledger->tReportAcc->currentText(), "Sales");
    EXPECT_EQ(ledger->DateSearch[1]->Text(), end);
    EXPECT_TRUE(ledger->isVisible());
}

// Two accounts of one name (an old file's): each way of choosing an account
// takes the one chosen, by its folio, never the first of its name.
TEST_F(CashFlowTest, TwoAccountsOfOneNameEachShowTheirOwnFlows)
{
    // Folio 110 only receives, 100 from Sales, and folio 120 only pays, 30 to Rent. The flows
    // therefore tell which of the two accounts was really taken, which the shared name cannot.
    ArrangedBook(session) = BookBuilder()
                                .account(110, "Cash")
                                .account(120, "Cash")
                                .account(400, "Sales", AccountType::Revenue)
                                .account(600, "Rent", AccountType::Expense)
                                .entry("1", Day(2014, 3, 10), {Dr(110, 100), Cr(400, 100)})
                                .entry("2", Day(2014, 3, 11), {Dr(600, 30), Cr(120, 30)})
                                .build();
    const struct {
        const char* name;
        std::function<void(CashFlow&)> choose;
        const char* folio;
        QStringList inflows, outflows;
    } cases[] = {
        {"the second Cash of the list",
         [](CashFlow& w) {
             w.tReportAcc->setCurrentIndex(1);
             w.tReportAcc_Click();
         },
         "120", {}, {"Rent"}},
        {"the first Cash of the list",
         [](CashFlow& w) {
             w.tReportAcc->setCurrentIndex(0);
             w.tReportAcc_Click();
         },
         "110", {"Sales"}, {}},
        {"folio 120 typed, Enter",
         [](CashFlow& w) {
             Type(w.FolioChoiceTx, QStringLiteral("120"));
             QTest::keyClick(w.FolioChoiceTx, Qt::Key_Return);
         },
         "120", {}, {"Rent"}},
        {"folio 110 typed, Enter",
         [](CashFlow& w) {
             Type(w.FolioChoiceTx, QStringLiteral("110"));
             QTest::keyClick(w.FolioChoiceTx, Qt::Key_Return);
         },
         "110", {"Sales"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CashFlow& w = open();
        // Typing adds to the text in the box, so a folio left there by the load would run into the
        // one typed.
        w.FolioChoiceTx->clear();
        c.choose(w);
        EXPECT_TRUE(MessageSeam::shown().isEmpty());
        EXPECT_EQ(w.tReportAcc->currentText(), "Cash");
        EXPECT_EQ(w.FolioChoiceTx->text(), QString::fromLatin1(c.folio));
        EXPECT_EQ(w.SelectedFolio, Currency::fromInt(QString::fromLatin1(c.folio).toInt()));
        EXPECT_EQ(w.grid().statement.inflows.names, c.inflows);
        EXPECT_EQ(w.grid().statement.outflows.names, c.outflows);
        // A new period type keeps the chosen account.
        w.DateTerm->setCurrentIndex(3);
        // Re-forming the grid from the name alone could not tell the two accounts apart; the flows
        // stay right because the selected folio is kept.
        w.DateTerm_Click();
        EXPECT_EQ(w.grid().statement.inflows.names, c.inflows);
        EXPECT_EQ(w.grid().statement.outflows.names, c.outflows);
        CashFlow::Unload();
    }
}

// The scroll range follows the width of the columns: nothing to scroll for five months, and a
// positive range once a later entry stretches the book.
TEST_F(CashFlowTest, HorizontalRangeIsZeroWhenEveryColumnFits)
{
    CashFlow& w = open();
    // Five months and the Total fit 800 pixels: the bar stays at 0.
    EXPECT_EQ(w.HScroll1->ValueMax(), 0);
    EXPECT_EQ(w.HScroll1->Value(), 0);
    w.HScroll1->setValue(0); // still usable
    EXPECT_EQ(w.HScroll1->Value(), 0);

    AppendEntry(ArrangedBook(session), "9", {Dr(110, 1), Cr(400, 1)}, "later", Day(2016, 7, 1));
    // The period type is unchanged; the call serves to re-form the grid with the new entry in it.
    w.DateTerm_Click();
    EXPECT_GT(w.HScroll1->ValueMax(), 0);
    w.HScroll1->setValue(3000);
    // March 2014 to July 2016 is 29 months, which with the Total makes 30 columns of 1500.
    // Scrolled by 3000, the headings end at LabelWidth + 42000.
    EXPECT_EQ(w.hits().headingEndX, w.LabelWidth - 3000 + 1500.0 * w.grid().BoundaryCount());
}

TEST_F(CashFlowTest, OpensWideEnoughToShowEveryPeriodAndTheTotal)
{
    // March 2014 to April 2015: fourteen months and the Total, wider than
    // the designed window.
    AppendEntry(ArrangedBook(session), "9", {Dr(110, 1), Cr(400, 1)}, "later", Day(2015, 4, 1));
    // The window is shown without open(), whose fixed size would override the width the window
    // chooses for itself.
    CashFlow* w = CashFlow::DefaultInstance(session);
    w->show();
    EXPECT_EQ(w->HScroll1->ValueMax(), 0) << "the Total column is out of view";
    EXPECT_LE(w->hits().headingEndX, w->ScaleWidth() - 750);
}

TEST_F(CashFlowTest, CopyAndPrintHaveTheirShortcuts)
{
    CashFlow& w = open();
    EXPECT_EQ(w.SaveB->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(w.PrintCash->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(CashFlowTest, SelectorsDoNothingWhileAComputationRuns)
{
    CashFlow& w = open();
    QWidget other;
    {
        // The guard is taken for another widget, so the running computation is not this window's
        // own. It lasts to the end of the inner block.
        StatementComputation running(&other);
        ASSERT_TRUE(running.started());
        w.tReportAcc->setEditText("Cash");
        w.tReportAcc_Click();
        EXPECT_EQ(w.grid().statement.inflows.names, QStringList{"Sales"});
        EXPECT_EQ(w.grid().statement.outflows.names, QStringList{"Rent"});
        EXPECT_EQ(w.grid().statement.inflows.count(), 1);
        EXPECT_EQ(w.SmSelect->count(), 5);
    }
}

TEST_F(CashFlowTest, CopyPutsThePlainGridTextOnTheClipboard)
{
    CashFlow& w = open();
    // Old rich text is put on the clipboard first. Unless the copy removes it, a word processor
    // could paste the old content instead of the grid.
    Clipboard::setTextAndRtf("old", "{\\rtf1 old}");
    w.SaveB_Click();
    EXPECT_EQ(Clipboard::text(), w.Ptable());
    EXPECT_EQ(Clipboard::rtf(), "");
    EXPECT_TRUE(Clipboard::text().startsWith("Acme Comparative Statement...\r\n\r\n\tMar 2014\t"));
}

TEST_F(CashFlowTest, SendWritesTheIncomeStatementDraftOfThePage)
{
    QTemporaryDir temp;
    // TMP is redirected before the click so that the draft lands in the temporary directory, and
    // recording gives the test the path handed to the shell.
    qputenv("TMP", temp.path().toLocal8Bit());
    ShellSeam::setRecording(true);
    ShellSeam::clear();
    CashFlow& w = open();
    w.EmalSt_Click();
    ASSERT_EQ(ShellSeam::opened().size(), 1);
    EXPECT_TRUE(QFileInfo(ShellSeam::opened()[0]).fileName().startsWith("IncomeStatement"));
    QFile file(ShellSeam::opened()[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("Subject: Acme Comparative Statement...\r\n"));
    // The subject is looked for in the raw file, while the page text is read through
    // EmailDraftBody, which takes the body out of the draft.
    EXPECT_TRUE(EmailDraftBody(content).contains("Total Outflows:"));
    ShellSeam::setRecording(false);
    qunsetenv("TMP");
}

TEST_F(CashFlowTest, PrintWritesTheTitleLineAndTheGridOnEachCopy)
{
    CashFlow& w = open();
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    // The handler runs when the print dialog opens as a modal window. It asks for 2 copies and
    // presses the button, so two jobs are expected below.
    MessageSeam::answerNextModal([](QWidget* dialog) {
        auto* d = static_cast<Printformer*>(dialog);
        d->Copying->setText(QStringLiteral("2"));
        d->Command1_Click();
        return 0;
    });
    const double labelWidth = w.LabelWidth;
    w.PrintCash_Click();
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    const QStringList texts = PrinterSeam::jobs()[0].recording.textsInOrder();
    EXPECT_TRUE(texts.contains("Acme, Cash Flow Position"));
    EXPECT_TRUE(texts.contains("Ending Balance: "));
    // March closes at 100 - 1,100 = -1,000, printed in brackets as a negative.
    EXPECT_TRUE(texts.contains("(1,000.00)"));
    // The label width and the text scale are also used outside the print run, so printing must
    // leave both as it found them.
    EXPECT_EQ(w.LabelWidth, labelWidth);
    EXPECT_EQ(PrintingTextScale(session), 1.0f);
}

TEST_F(CashFlowTest, ExportWritesTheChosenTypeAndRefusesASheetTooWide)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The dialog is answered with a bare file name, which resolves against the current directory.
    QDir::setCurrent(dir.path());
    CashFlow& w = open();
    const struct {
        const char* pattern;
        const char* written;
        // The start is a QByteArray because the xls case contains a zero byte; its length of 2 is
        // given since a plain C string would end there.
        QByteArray start;
    } cases[] = {
        {"*.csv", "flows.csv", "Acme Comparative Statement...\r\n\r\n,Mar 2014,"},
        {"*.htm", "flows.htm", "<html><body><br><br><table"},
        {"*.xls", "flows.xls", QByteArray("\x09\x00", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The name typed ends in .txt in all three cases; the chosen pattern decides the
        // extension, so flows.txt becomes flows.csv, flows.htm or flows.xls.
        AnswerExportDialog(QString::fromLatin1(c.pattern), QStringLiteral("flows.txt"));
        w.SaveA_Click();
        QFile file(dir.filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.start));
    }
    EXPECT_TRUE(MessageSeam::shown().isEmpty());

    // March 2014 to January 2040 is 311 months, more than the 256 columns of an xls sheet. The
    // export must stop with a message and leave no file behind.
    AppendEntry(ArrangedBook(session), "9", {Dr(110, 1), Cr(400, 1)}, "far", Day(2040, 1, 1));
    w.DateTerm_Click();
    AnswerExportDialog(QStringLiteral("*.xls"), QStringLiteral("wide.xls"));
    MessageSeam::answerNext(vbOK);
    w.SaveA_Click();
    EXPECT_FALSE(QFile::exists(dir.filePath("wide.xls")));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.contains("longer period"));
    LoadSave::Unload();
    // The old directory is restored before the temporary one is removed at the end of the test.
    QDir::setCurrent(before);
}

} // namespace
