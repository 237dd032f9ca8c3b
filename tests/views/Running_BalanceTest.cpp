/*
 * Exercises a running-balance ledger window against a small book with three entries. Choosing an
 * account builds rows for the dates in the two date boxes, so tests that want another range set
 * the boxes first and choose afterwards; drawing, reversing, clicking, hovering, mailing, printing
 * and exporting are then checked on that build. Printers, message boxes and the shell are reached
 * through static seams, which record what was asked of them. Answers to dialogs are queued before
 * the call that opens the dialog. The expected figures follow from the book: Cash runs 70, 50, 55.
 */
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "files/LoadSave.h"
#include "files/Printformer.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/WindowsColour.h"
#include "support/ExportDialogAnswer.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Running_Balance.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LedgerViewTest.h"
#include "support/MenuKeys.h"

#include <memory>

namespace {

// Cash 110: 70 from Sales on 3 January ("Opening"), 20 back on the 5th
// ("Refund"), 5 from Bank on the 10th (no note).
Book RunningBook()
{
    // The expected texts below depend on these settings: style 2 gives 03/01/2024, two decimals
    // give 70.00, and the business name opens the subject of the mail draft.
    Book book = LedgerChartBook();
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    book.Settings.TAccountDecimals = 2;
    book.Settings.BusinessName = QStringLiteral("Acme");
    AppendEntry(book, "1", {{DebitLine, 110, 70}, {CreditLine, 400, 70}}, "Opening", Jan(3));
    AppendEntry(book, "2", {{DebitLine, 400, 20}, {CreditLine, 110, 20}}, "Refund", Jan(5));
    AppendEntry(book, "3", {{DebitLine, 110, 5}, {CreditLine, 120, 5}}, "_", Jan(10));
    return book;
}

// Fixture that gives the shared ledger test base this window and this book. A test that needs
// other data changes ArrangedBook(session), before opening the window if the load must see it.
class Running_BalanceTest : public LedgerViewTest<Running_Balance> {
protected:
    Book testBook() const override { return RunningBook(); }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an ASSERT has left the test early, so the shell's
        // recording flag and list, which are static and outlive the test, do not leak into the
        // next one.
        LedgerViewTest::TearDown();
        ShellSeam::setRecording(false);
        ShellSeam::clear();
    }
    Running_Balance& open() { return make(); }
    // The texts drawn in slot s.
    QStringList slotTexts(int s) const
    {
        QStringList texts;
        // Rows sit 20 apart from y = 60, so slot 2 is at 100. The match on y is exact, and the
        // texts come back in the order they were drawn, which the comparisons below depend on.
        for (const PageText& t : window->page().texts)
            if (t.y == 60 + 20 * s)
                texts << t.text;
        return texts;
    }

};

} // namespace

TEST_F(Running_BalanceTest, LoadSetsCaptionsMenuAccountListAndTheJournalsDates)
{
    Running_Balance& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Running Balance Ledger..."));
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(PlainCaption(w.PrintAuccount->title()), QStringLiteral("File"));
    // The separator is an action too: three commands and one separator make four.
    const QList<QAction*> items = w.PrintAuccount->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(PlainCaption(items[0]->text()), QStringLiteral("Print..."));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(PlainCaption(items[1]->text()), QStringLiteral("Send..."));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(PlainCaption(items[3]->text()), QStringLiteral("Export..."));
    EXPECT_EQ(w.mButton[0]->toolTip(), QStringLiteral("Print..."));
    EXPECT_EQ(w.tReportAcc->toolTip(), QStringLiteral("Select the Account..."));
    EXPECT_EQ(w.FolioChoiceTx->toolTip(), QStringLiteral("Enter Folio Number..."));
    EXPECT_EQ(w.tReportAcc->count(), 9);
    // The boxes start at the dates of the journal's first and last entries, the 3rd and the 10th.
    EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("03/01/2024"));
    EXPECT_EQ(w.DateSearch[1]->Text(), QStringLiteral("10/01/2024"));
    EXPECT_EQ(w.LedgerStartDate, Jan(3));
    EXPECT_EQ(w.ledger().rows.RowCount, 0); // loading builds nothing
    EXPECT_EQ(WindowsColour(w.palette().color(QPalette::Window)), 0xFFFFFFu);

    // A second load refills the list (no duplicates) and resets the dates.
    w.DateSearch[0]->setText(QStringLiteral("01/01/2020"));
    w.Form_Load();
    EXPECT_EQ(w.tReportAcc->count(), 9);
    EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("03/01/2024"));

    // The answer has to be forced before the second window is constructed, since its background
    // colour is read straight after construction.
    InstanceSeam::forceAnswer(true);
    Running_Balance second(session);
    EXPECT_EQ(WindowsColour(second.palette().color(QPalette::Window)), 0xC0FFFFu);
}

TEST_F(Running_BalanceTest, ChoosingAnAccountShowsItsRowsAndTheCheckBoxReversesThem)
{
    Running_Balance& w = open();
    // Starting on the 4th puts the 70 of the 3rd before the range, so it comes in as the
    // brought-forward row. The balances go on from it: 70 - 20 = 50, then 50 + 5 = 55.
    w.DateSearch[0]->setText(QStringLiteral("04/01/2024"));
    choose(QStringLiteral("Cash"));
    EXPECT_EQ(w.FolioChoiceTx->text(), QStringLiteral("110"));
    // The b/f row: folio 1, outside this chart, named as the T-account names it.
    EXPECT_EQ(slotTexts(0), (QStringList{"04/01/2024", "Balance b/f", "70.00 Dr"}));
    EXPECT_EQ(slotTexts(1), (QStringList{"05/01/2024", "2", "Sales", "20.00", "50.00 Dr"}));
    EXPECT_EQ(slotTexts(2), (QStringList{"10/01/2024", "3", "Bank", "5.00", "55.00 Dr"}));
    EXPECT_EQ(w.ClickedRow, -1);

    w.Command1->click();
    EXPECT_TRUE(w.Command1->isChecked());
    // Reversing changes the order of the rows but not their balances: each row keeps the balance
    // it had in journal order, so the list now starts at 55 and ends at the 70 brought forward.
    EXPECT_EQ(slotTexts(0), (QStringList{"10/01/2024", "3", "Bank", "5.00", "55.00 Dr"}));
    EXPECT_EQ(w.page().PageRowLines[0], 4);
    EXPECT_EQ(slotTexts(2), (QStringList{"04/01/2024", "Balance b/f", "70.00 Dr"}));
    // A build clears the box and builds in journal order.
    choose(QStringLiteral("Cash"));
    EXPECT_FALSE(w.Command1->isChecked());
    // value() gives an empty string when the slot has no second text, so a missing row fails the
    // check instead of reading out of range.
    EXPECT_EQ(slotTexts(1).value(1), QStringLiteral("2"));
}

// A click on the reverse box hands the keys to the account box; Space on
// the box, reached by Tab, ticks it and the focus stays there.
TEST_F(Running_BalanceTest, SpaceOnTheReverseBoxKeepsTheFocusAClickGivesItToTheAccountBox)
{
    Running_Balance& w = open();
    choose(QStringLiteral("Cash"));
    // The focus is first put on a third control, so finding it on the account box afterwards can
    // only come from the click.
    w.DateSearch[0]->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(w.Command1, Qt::LeftButton, {}, w.Command1->rect().center());
    EXPECT_TRUE(w.Command1->isChecked());
    EXPECT_TRUE(w.tReportAcc->hasFocus()) << "a click left the keys elsewhere";

    w.Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Command1, Qt::Key_Space);
    EXPECT_FALSE(w.Command1->isChecked());
    EXPECT_EQ(slotTexts(1).value(1), QStringLiteral("2")) << "Space did not reverse the rows back";
    EXPECT_TRUE(w.Command1->hasFocus()) << "Space moved the focus";
}

TEST_F(Running_BalanceTest, AClickOpensTheRowsEntryAndHoveringShowsItsNote)
{
    Running_Balance& w = open();
    w.DateSearch[0]->setText(QStringLiteral("04/01/2024"));
    choose(QStringLiteral("Cash"));
    // Slot 1 starts at y = 80 and slot 2 at 100, so 90 falls in slot 1. With the brought-forward
    // row in slot 0, that is the refund.
    w.Form_MouseDown(100, 90); // slot 1: the refund's credit line 3
    ASSERT_EQ(main.shown.size(), 1u);
    EXPECT_EQ(main.shown.back(), 3);
    EXPECT_EQ(w.ClickedRow, -1);
    w.Form_MouseDown(w.ScaleWidth() - 20, 90); // the scroll bar's strip
    w.Form_MouseDown(100, 30);                 // the header
    // The count is still one, so neither the strip on the right nor the header opened an entry.
    EXPECT_EQ(main.shown.size(), 1u);

    // The detail is the note, ten spaces, the entry number and thirteen spaces. A note stored as
    // "_" is shown as it stands, and a point below the rows empties the bar.
    const struct {
        double y;
        QString detail;
    } hovers[] = {
        {60, QStringLiteral("Opening") + QString(10, ' ') + QStringLiteral("1") + QString(13, ' ')}, // b/f: line 0's entry
        {85, QStringLiteral("Refund") + QString(10, ' ') + QStringLiteral("2") + QString(13, ' ')},
        {105, QStringLiteral("_") + QString(10, ' ') + QStringLiteral("3") + QString(13, ' ')},
        {150, QString()}, // below the last row's band
    };
    for (const auto& h : hovers) {
        SCOPED_TRACE(h.y);
        w.Form_MouseMove(100, h.y);
        EXPECT_EQ(w.DetailBar->text(), h.detail);
    }
}

TEST_F(Running_BalanceTest, ADeletedEntryRebuildsOnActivationAndAnErrorStopKeepsTheRows)
{
    Running_Balance& w = open();
    choose(QStringLiteral("Cash"));
    EXPECT_EQ(w.ledger().rows.RowCount, 3);
    // The new entry is dated the 6th, inside the range the window already shows, so the next
    // rebuild gains exactly one row.
    AppendEntry(ArrangedBook(session), "4", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(6));
    w.Form_Activate();
    EXPECT_EQ(w.ledger().rows.RowCount, 3); // nothing deleted: no rebuild
    // Raising the change count is what makes the next activation rebuild; the appended entry alone
    // did not.
    ++session.state().ChangeCount;
    w.Form_Activate();
    EXPECT_EQ(w.ledger().rows.RowCount, 4);

    // Cash stands at 70 - 20 + 5 + 1 = 56 before these two. Entry 5 takes it to
    // 500,000,000,000,056 and still gets its row; entry 6 would take it to 1,000,000,000,000,056,
    // and the build stops there with a message.
    AppendEntry(ArrangedBook(session), "5", {{DebitLine, 110, 500000000000000.0}, {CreditLine, 400, 500000000000000.0}}, "_", Jan(7));
    AppendEntry(ArrangedBook(session), "6", {{DebitLine, 110, 500000000000000.0}, {CreditLine, 400, 500000000000000.0}}, "_", Jan(8));
    w.DateSearch[1]->setText(QStringLiteral("31/01/2024"));
    choose(QStringLiteral("Cash"));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Stopping due to Processing error"));
    // Five rows show that the build follows the journal and not the dates: entry 3 of the 10th is
    // in before the stop at entry 6 of the 8th.
    EXPECT_EQ(w.ledger().rows.RowCount, 5);
    w.Command1->click();
    // Four entries of two lines come before entry 5, so its Cash line is number 8.
    EXPECT_EQ(w.ledger().rows.RowLine.front(), 8); // the last row built comes first
}

TEST_F(Running_BalanceTest, TheDrillDownContractOfTheStatements)
{
    Running_Balance* view = Running_Balance::DefaultInstance(session);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Running_Balance::DefaultInstance(session), view);
    // The end date must be in place before the click handler runs, because that call builds the
    // ledger. Ending on the 5th leaves out entry 3, so two rows remain and the last balance is 50.
    view->DateSearch[1]->setText(QStringLiteral("05/01/2024"));
    view->tReportAcc->setEditText(QStringLiteral("Cash"));
    view->tReportAcc_Click();
    view->show();
    EXPECT_EQ(view->LedgerStartDate, Jan(3));
    EXPECT_EQ(view->LedgerEndDate, Jan(5));
    EXPECT_EQ(view->ledger().rows.RowCount, 2);
    EXPECT_EQ(view->ledger().rows.RowBalance.back(), Currency::fromInt(50));
    // Loading a book unloads it.
    QPointer<Running_Balance> guard(view);
    CloseBookWindows();
    // Qt carries out a deleteLater() when its event is delivered. No event loop runs here, so the
    // event is sent by hand; the QPointer turns null once the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// An old file's second account of one name shows its own lines, whether
// chosen in the list or reached from a statement row.
TEST_F(Running_BalanceTest, TheSecondAccountOfANameShowsItsOwnLines)
{
    Book book = RunningBook();
    book.AccName[2] = QStringLiteral("Cash"); // Bank, 120, now a second "Cash"
    book.AccountList[2] = QStringLiteral("Cash");
    ArrangedBook(session) = book;
    Running_Balance& w = make();
    // findText gives the first match, and the second "Cash" is the next item in the list. The two
    // share their text, so only the item's position tells them apart.
    const int second = w.tReportAcc->findText(QStringLiteral("Cash")) + 1;
    ASSERT_EQ(w.tReportAcc->itemText(second), QStringLiteral("Cash"));
    for (int item : {second - 1, second}) {
        w.tReportAcc->setCurrentIndex(item);
        // Setting the index from code does not emit activated(), which Qt keeps for a user's
        // choice, so the test emits it.
        emit w.tReportAcc->activated(item);
        const bool first = item == second - 1;
        EXPECT_EQ(w.ledger().LedgerAccount, Currency::fromInt(first ? 110 : 120));
        ASSERT_GT(w.ledger().rows.RowCount, 0);
        // Account 120 has one line in this book, the credit of 5 in entry 3, so its balance is -5.
        EXPECT_EQ(w.ledger().rows.RowBalance.back(), Currency::fromInt(first ? 55 : -5));
    }
}

TEST_F(Running_BalanceTest, TheEmailButtonWritesTheDraftOnlyWhenReleasedOverIt)
{
    QTemporaryDir temp;
    // The draft goes to a directory that QTemporaryDir removes at the end of the test.
    qputenv("TMP", temp.path().toLocal8Bit());
    ShellSeam::setRecording(true);
    Running_Balance& w = open();
    w.mButton_MouseUp(1, 5, 5);
    EXPECT_TRUE(ShellSeam::opened().isEmpty()); // nothing built yet
    choose(QStringLiteral("Cash"));
    w.mButton_MouseDown(1);
    EXPECT_TRUE(w.CalcButtonDown->isVisible());
    EXPECT_EQ(w.CalcButtonDown->x(), w.mButton[1]->x());
    // The pair is a point relative to the button: 30 across lies outside it, 5 across inside. A
    // release outside hides the pressed picture and writes nothing.
    w.mButton_MouseUp(1, 30, 5); // released beside it
    EXPECT_FALSE(w.CalcButtonDown->isVisible());
    EXPECT_TRUE(ShellSeam::opened().isEmpty());
    w.mButton_MouseUp(1, 5, 5);
    ASSERT_EQ(ShellSeam::opened().size(), 1);
    const QString draft = ShellSeam::opened()[0];
    EXPECT_TRUE(QFileInfo(draft).fileName().startsWith(QStringLiteral("AccountLedger")));
    EXPECT_TRUE(draft.endsWith(QStringLiteral(".eml")));
    QFile file(draft);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("Subject: Acme, Cash, 03/01/2024 to 10/01/2024\r\n"));
    EXPECT_TRUE(EmailDraftBody(content).contains("<b><center>Cash (110)"));

    // File > Send... writes the same draft, for the keyboard.
    w.EmailAccount->trigger();
    ASSERT_EQ(ShellSeam::opened().size(), 2);
    QFile second(ShellSeam::opened()[1]);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(EmailDraftBody(second.readAll()), EmailDraftBody(content));
    qunsetenv("TMP");
}

TEST_F(Running_BalanceTest, PrintingRebuildsATypedDateAndPrintsEachCopy)
{
    Running_Balance& w = open();
    choose(QStringLiteral("Cash"));
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    // The print dialog is modal and would block the test, so the function that presses its buttons
    // is queued before the call that opens it.
    MessageSeam::answerNextModal([](QWidget* dialog) {
        static_cast<Printformer*>(dialog)->Command2_Click(); // Cancel
        return 0;
    });
    w.PrintAccount_Click();
    EXPECT_TRUE(PrinterSeam::jobs().isEmpty());

    w.DateSearch[0]->setText(QStringLiteral("04/01/2024"));
    // The flag marks the date as typed but not yet built. Printing has to take up the new date
    // first, and the flag is back at 0 afterwards.
    w.DateTyped = 1;
    MessageSeam::answerNextModal([](QWidget* dialog) {
        auto* d = static_cast<Printformer*>(dialog);
        d->Copying->setText(QStringLiteral("2"));
        d->PxSize->setEditText(QStringLiteral("50%"));
        d->Command1_Click();
        return 0;
    });
    w.mButton_MouseUp(0, 5, 5);
    EXPECT_EQ(w.DateTyped, 0);
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    // Two copies arrive as two separate jobs, each with its own page 1, not as one job with the
    // pages repeated.
    for (int copy = 0; copy < 2; ++copy) {
        const QStringList texts = PrinterSeam::jobs()[copy].recording.textsInOrder();
        EXPECT_EQ(texts.count(QStringLiteral("Page 1")), 1);
        EXPECT_TRUE(texts.contains(QStringLiteral("70.00 Dr"))) << "the b/f row of the rebuilt ledger";
    }
    // The 50% chosen in the dialog does not stay in the session: the scale reads 1 again after
    // printing.
    EXPECT_EQ(session.state().PrintTextScale, 1.0f);
}

TEST_F(Running_BalanceTest, ExportWritesTheChosenTypeUnderTheCompletedName)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The file names given to the export are relative, so the working directory decides where the
    // files land.
    QDir::setCurrent(dir.path());
    Running_Balance& w = open();
    choose(QStringLiteral("Cash"));
    const struct {
        const char* pattern;
        const char* written;
        // The chosen pattern decides the extension: report.txt with *.csv is written as
        // report.csv. CSV amounts are plain, 70 and not 70.00. The length 2 in the last case is
        // needed because a QByteArray made from a bare C string ends at the first null byte.
        QByteArray start;
    } cases[] = {
        {"*.csv", "report.csv", "Date,No,Cash Account,Debit,Credit,Balance\r\n03/01/2024,1,Sales,70,0,70\r\n"},
        {"*.htm", "report.htm", "<html><head><meta charset=\"utf-8\"></head><body>"},
        {"*.xls", "report.xls", QByteArray("\x09\x00", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        AnswerExportDialog(QString::fromLatin1(c.pattern), QStringLiteral("report.txt"), [](LoadSave& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save As..."));
        });
        w.ExportAccount_Click();
        QFile file(dir.filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.start));
    }
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    LoadSave::Unload();
    // The old directory comes back before dir goes out of scope, since Windows does not remove a
    // directory that is still the current one.
    QDir::setCurrent(before);
}

// The export asks before it replaces a file (the book's own CSV file, say);
// No writes nothing.
TEST_F(Running_BalanceTest, ExportOverAnExistingFileAsksAndNoKeepsIt)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        // The inner block closes the file, which flushes "the book" to disk before the export
        // looks for it.
        QFile book(dir.filePath(QStringLiteral("rt.csv")));
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        book.write("the book");
    }
    Running_Balance& w = open();
    choose(QStringLiteral("Cash"));
    MessageSeam::clear();
    // The typed name "rt" becomes rt.csv, which exists, so the question comes up and takes this
    // No.
    MessageSeam::answerNext(vbNo);
    AnswerExportDialog(QStringLiteral("*.csv"), QStringLiteral("rt"));
    w.ExportAccount_Click();
    QFile file(dir.filePath(QStringLiteral("rt.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the book"));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("\"rt.csv\" already exists.\r\nDo you want to replace it?"));
    LoadSave::Unload();
    QDir::setCurrent(before);
}

// Without an account there is no statement: the export says so, asks for
// no file name and writes nothing, whatever the type.
TEST_F(Running_BalanceTest, ExportWithoutAnAccountSaysSoAndWritesNothing)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const struct {
        const char* what;
        bool shown; // the window shows the ledger of a name not in the chart
    } cases[] = {{"no account chosen yet", false}, {"a name not in the chart", true}};
    for (const auto& c : cases) {
        for (const char* pattern : {"*.csv", "*.htm", "*.xls"}) {
            SCOPED_TRACE(std::string(c.what) + " " + pattern);
            Running_Balance& w = open();
            if (c.shown) {
                // Index -1 clears the choice, and the click handler then builds for a name that
                // matches no account.
                w.tReportAcc->setCurrentIndex(-1);
                w.tReportAcc_Click();
            }
            MessageSeam::clear();
            AnswerExportDialog(QString::fromLatin1(pattern), QStringLiteral("empty"));
            w.ExportAccount_Click();
            // Hidden files are listed as well, so a leftover under a hidden name would also fail
            // the check.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
            ASSERT_EQ(MessageSeam::shown().size(), 1);
            EXPECT_EQ(MessageSeam::shown()[0].prompt,
                      QStringLiteral("Choose an account first: the export writes the statement of the account the "
                                     "window shows."));
            MessageSeam::clear(); // the dialog's answer, never asked for
            LoadSave::Unload();
        }
    }
    QDir::setCurrent(before);
}

TEST_F(Running_BalanceTest, TheStatementDocumentWritesDatesInTheStyleOfTheWindowsBook)
{
    // The style is changed before the window opens, so the load, the build and the document all
    // see it. The second check below makes sure no date was left with slashes.
    ArrangedBook(session).Settings.DateStyleIndex = 4; // dd-mm-yyyy
    Running_Balance& w = open();
    choose(QStringLiteral("Cash"));
    const QString html = w.HTMLcode();
    EXPECT_TRUE(html.contains(QStringLiteral("03-01-2024"))) << "the row of the 3 January entry";
    EXPECT_FALSE(html.contains(QStringLiteral("03/01/2024")));
}
