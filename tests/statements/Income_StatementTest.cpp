// The income statement window: its default period, recomputing from the
// date fields, Refresh and Include Sub Accounts, the margins in the menu
// bar, NetProfit, the drill-down's end date, and its documents.

#include "IncomeFixtures.h"

#include "support/XlrdReadBack.h"
#include "controls/CalanderForm.h"
#include "core/DateStyle.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "files/LoadSave.h"
#include "files/Printformer.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "statements/Income_Statement.h"
#include "support/ExportDialogAnswer.h"
#include "support/FakeMainWindow.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Running_Balance.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sales 400 with its sub-account 400.1, Purchases 500, Rent 600 and Cash
// 110. The journal's lowest date (5 January) is on its second entry and
// its highest (30 June) on its third.
Book WindowBook()
{
    // The figures match the worked example: sales 800 + 200 = 1000, purchases 400, rent 700, net
    // -100. Entry 4 moves cash in and out again and so touches no income account. The sub-account
    // 1 under 400 is posted to as 400.1.
    Book book = BookBuilder()
                    .account(110, QStringLiteral("Cash"))
                    .account(400, QStringLiteral("Sales"), AccountType::Revenue)
                    .sub(1, QStringLiteral("Online sales"))
                    .account(500, QStringLiteral("Purchases"), AccountType::CostOfGoodsSold)
                    .account(600, QStringLiteral("Rent"), AccountType::Expense)
                    .entry("1", Day(2024, 3, 10), {Dr(110, 1000), Cr(400, 800), Cr(400.1, 200)})
                    .entry("2", Day(2024, 1, 5), {Dr(500, 400), Cr(110, 400)})
                    .entry("3", Day(2024, 6, 30), {Dr(600, 700), Cr(110, 700)})
                    .entry("4", Day(2024, 4, 1), {Dr(110, 50), Cr(110, 50)})
                    .build();
    book.Settings.BusinessName = QStringLiteral("Acme");
    book.Settings.IncomeDecimals = 2;
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    return book;
}

// Gives each test a session with WindowBook and a fake main window, and takes the windows down
// before either goes away. The tests mostly call the window's handlers directly and read the
// results from its fields, from the session's NetProfit and from the recorded messages.
class Income_StatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are kept outside the fixture, so those of an earlier test would spoil the
        // counts.
        MessageSeam::clear();
        session.replaceBook(WindowBook());
        RegisterMainWindow(&main);
    }
    void TearDown() override
    {
        // The order matters: windows are unloaded while the session and main window still exist,
        // and the pointer to main is withdrawn before main is destroyed.
        SingleWindows().unloadBookWindows();
        // Objects given to deleteLater are deleted when their event is delivered; this delivers it
        // now, without waiting for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterMainWindow(nullptr);
        MessageSeam::clear();
    }
    // The activation handler is called by hand before show, so the tests don't depend on the
    // platform sending an activation. The window is not the caller's to delete; TearDown unloads
    // it.
    Income_Statement& open()
    {
        Income_Statement* w = Income_Statement::DefaultInstance(session);
        w->Form_Activate2();
        w->show();
        return *w;
    }
    // Index 0 holds 0 for no row, so a row's number is its index here as in RowTop.
    static QList<double> Folios(const Income_Statement& w)
    {
        QList<double> folios;
        for (const Currency& f : w.RowFolio)
            folios << f.toDouble();
        return folios;
    }
    // Enters a date as a user would: the text, then Enter, which makes the window recompute. The
    // handler takes the key by reference and sets it to 0 to refuse it, so an unchanged 13 means
    // that Enter was let through.
    static void Type(Income_Statement& w, int field, const QString& text)
    {
        w.DateSearch[std::size_t(field)]->setText(text);
        std::int16_t enter = 13;
        w.DateSearch_KeyPress(field, enter);
        EXPECT_EQ(enter, 13);
    }

    ScopedLocale locale{DayFirstLocale()};
    BookSession session;
    FakeMainWindow main;
};

TEST_F(Income_StatementTest, OpensOnTheLowestToTheHighestDateWithMarginsAndNetProfit)
{
    Income_Statement& w = open();
    EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("05/01/2024"));
    EXPECT_EQ(w.DateSearch[1]->Text(), QStringLiteral("30/06/2024"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Income Statement..."));
    EXPECT_FALSE(w.SubAccounts->isChecked());
    // Without sub-accounts, 400.1 has no row of its own, but its 200 still counts in Sales; if it
    // were dropped, the gross margin would be 400 of 800, 50% and not 60%.
    EXPECT_EQ(Folios(w), (QList<double>{0, 400, 500, 600}));
    EXPECT_EQ(session.state().NetProfit, Currency::fromInt(-100));
    EXPECT_TRUE(w.Ratio[0]->isVisible());
    EXPECT_EQ(w.Ratio[0]->text(), QStringLiteral("Gross Profit : 60.00%"));
    EXPECT_EQ(w.Ratio[1]->text(), QStringLiteral("Net Loss : (10.00%)"));
    ASSERT_EQ(w.RowTop.size(), 4u);
    EXPECT_GT(w.RowTop[1], 450);
    EXPECT_LT(w.RowTop[1], w.RowTop[2]);
    EXPECT_GT(w.ContentHeight, w.RowTop[3]);
}

TEST_F(Income_StatementTest, DatesSubAccountsAndRefreshRecompute)
{
    Income_Statement& w = open();
    // The menu item recomputes by itself; no Enter or Refresh follows.
    w.SubAccounts->trigger();
    EXPECT_TRUE(w.SubAccounts->isChecked());
    EXPECT_EQ(Folios(w), (QList<double>{0, 400, 400.1, 500, 600}));

    Type(w, 1, QStringLiteral("31/03/2024")); // the rent of 30 June drops out
    EXPECT_EQ(Folios(w), (QList<double>{0, 400, 400.1, 500}));
    EXPECT_EQ(session.state().NetProfit, Currency::fromInt(600));
    EXPECT_EQ(w.Ratio[1]->text(), QStringLiteral("Net Profit : 60.00%"));

    // A period without lines: NetProfit becomes 0, the gross margin hides
    // and the net margin keeps its caption.
    session.state().NetProfit = Currency::fromInt(55);
    Type(w, 0, QStringLiteral("01/07/2024"));
    w.DateSearch[1]->setText(QStringLiteral("31/12/2024"));
    w.Command1_Click();
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(w.RowFolio.size(), 1u);
    EXPECT_TRUE(session.state().NetProfit.isZero());
    EXPECT_FALSE(w.Ratio[0]->isVisible());
    EXPECT_EQ(w.Ratio[1]->text(), QStringLiteral("Net Profit : 60.00%"));
}

TEST_F(Income_StatementTest, AnEndBeforeTheStartIsTheSamePeriodAsTheLedgersTakeIt)
{
    Income_Statement& w = open();
    // Between the two entries both dates are 30 June, so the figures have moved away from these
    // before they must return.
    const Currency net = session.state().NetProfit;
    const QList<double> folios = Folios(w);
    Type(w, 0, QStringLiteral("30/06/2024"));
    Type(w, 1, QStringLiteral("05/01/2024"));
    EXPECT_EQ(session.state().NetProfit, net);
    EXPECT_EQ(Folios(w), folios);
    EXPECT_EQ(w.PeriodStartDate, ParseEntryDate(QStringLiteral("05/01/2024"), session));
    EXPECT_EQ(w.PeriodEndDate, ParseEntryDate(QStringLiteral("30/06/2024"), session));
    EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("30/06/2024")); // the fields keep their text
}

// A typed text that is no date in either box says "Invalid Date" and takes
// back the date of the statement shown: never a period from 30 December 1899.
TEST_F(Income_StatementTest, ATypedDateThatIsNoDateKeepsTheLastGoodPeriod)
{
    Income_Statement& w = open();
    // Moves the period away from the one the window opens with, so that falling back to the
    // default dates would be noticed: they give -100, not 600.
    Type(w, 1, QStringLiteral("31/03/2024"));
    ASSERT_EQ(session.state().NetProfit, Currency::fromInt(600));
    for (const int field : {0, 1}) {
        // 31 April does not exist, 06/13 has no such month when the day comes first, and an empty
        // box is no date either.
        for (const QString& typed : {QStringLiteral("31/04/2024"), QStringLiteral("06/13/2024"), QString()}) {
            SCOPED_TRACE(typed.toStdString() + " in box " + std::to_string(field));
            MessageSeam::clear();
            // Cleared so that the 600 below shows a recomputation even after a refused date.
            session.state().NetProfit = Currency();
            Type(w, field, typed);
            ASSERT_EQ(MessageSeam::shown().size(), 1);
            EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Invalid Date"));
            EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("05/01/2024"));
            EXPECT_EQ(w.DateSearch[1]->Text(), QStringLiteral("31/03/2024"));
            EXPECT_EQ(w.PeriodStartDate, Day(2024, 1, 5));
            EXPECT_EQ(w.PeriodEndDate, Day(2024, 3, 31));
            EXPECT_EQ(session.state().NetProfit, Currency::fromInt(600));
        }
    }
    // The drill-down's ledger ends where the statement's period ends, whatever the box shows since.
    w.DateSearch[1]->setText(QStringLiteral("20/06/2024"));
    w.Form_MouseDown();
    // RowTop holds bottom edges, so 100 twips above that of row 2 lies inside the Purchases row.
    w.Form_MouseUp(Qt::LeftButton, w.RowTop[2] - 100);
    Running_Balance* ledger = Running_Balance::DefaultInstance(session);
    EXPECT_EQ(ledger->tReportAcc->currentText(), QStringLiteral("Purchases"));
    EXPECT_EQ(ledger->DateSearch[1]->Text(), QStringLiteral("31/03/2024"));
}

TEST_F(Income_StatementTest, DateFieldsTakeOnlyDigitsAndSeparators)
{
    Income_Statement& w = open();
    // Codes the handler accepts come back unchanged and refused ones come back as 0; 8 is
    // backspace. The full stop is refused under this locale, unlike under those of the next test.
    const struct {
        std::int16_t key;
        std::int16_t after;
    } keys[] = {{'5', '5'}, {'/', '/'}, {'-', '-'}, {8, 8}, {'a', 0}, {'.', 0}, {' ', 0}};
    for (const auto& k : keys) {
        std::int16_t key = k.key;
        w.DateSearch_KeyPress(0, key);
        EXPECT_EQ(key, k.after) << k.key;
    }
}

// Under de_DE and de_CH the period's dates show as 05.01.2024: both boxes
// take the ".".
TEST_F(Income_StatementTest, DateFieldsTakeTheLocalesOwnSeparator)
{
    for (const char* name : {"de_DE", "de_CH"}) {
        SCOPED_TRACE(name);
        // Installed before open, because the window writes its dates in the locale of the moment.
        SystemLocale::install(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(name))));
        Income_Statement& w = open();
        ASSERT_TRUE(w.DateSearch[0]->Text().contains(QLatin1Char('.')));
        for (int field : {0, 1}) {
            std::int16_t key = '.';
            w.DateSearch_KeyPress(field, key);
            EXPECT_EQ(key, '.') << field;
        }
        // Closes the window so that the next round opens a new one under its own locale.
        SingleWindows().unloadBookWindows();
    }
    SystemLocale::install(DayFirstLocale());
}

TEST_F(Income_StatementTest, AClickOnARowOpensItsLedgerUpToThePeriodsEnd)
{
    Income_Statement& w = open();
    // 20 June lies before the rent of 30 June, so the statement ends with Purchases as row 2.
    Type(w, 1, QStringLiteral("20/06/2024"));
    w.Form_MouseDown();
    w.Form_MouseUp(Qt::LeftButton, w.RowTop[2] - 100);
    Running_Balance* ledger = Running_Balance::DefaultInstance(session);
    EXPECT_TRUE(ledger->isVisible());
    EXPECT_EQ(ledger->DateSearch[1]->Text(), QStringLiteral("20/06/2024"));
    EXPECT_EQ(ledger->tReportAcc->currentText(), QStringLiteral("Purchases"));
}

TEST_F(Income_StatementTest, ATotalBeyondTheCurrencyRangeStopsWithAMessage)
{
    // Each amount fits, but their sum of 1,000,000,000,000,000 passes the Currency range, which
    // ends near 922,337,203,685,477. The book has to be changed before open, which computes the
    // statement.
    ArrangedBook(session) = BookBuilder(WindowBook())
                    .entry("5", Day(2024, 2, 1), {Dr(110, 500000000000000.0), Cr(400, 500000000000000.0)})
                    .entry("6", Day(2024, 2, 2), {Dr(110, 500000000000000.0), Cr(400, 500000000000000.0)})
                    .build();
    Income_Statement& w = open();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Stopping due to Processing error"));
    // Such a total leaves the statement without lines, so there is neither a net nor a gross
    // margin to show.
    EXPECT_TRUE(session.state().NetProfit.isZero());
    EXPECT_FALSE(w.Ratio[0]->isVisible());
}

TEST_F(Income_StatementTest, CopyPutsTextAndRtfOnTheClipboardAndKeepsTheRtf)
{
    Income_Statement& w = open();
    // Copy recomputes the statement, so the cleared value is back to -100 afterwards.
    session.state().NetProfit = Currency();
    w.mButton_MouseUp(2);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("REVENUE\r\n\r\nSales\t1,000.00\r\n")));
    EXPECT_TRUE(w.StatementRtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(w.StatementRtf.contains(QStringLiteral("Income Statement Ending 30 June 2024\\par")));
    EXPECT_EQ(QString::fromLatin1(data->data(QStringLiteral("text/rtf"))), w.StatementRtf);
    EXPECT_EQ(session.state().NetProfit, Currency::fromInt(-100));
}

// Ctrl+C is the window's Copy whatever control has the focus: a date box,
// whose own Copy would take the key, included.
TEST_F(Income_StatementTest, CtrlCCopiesTheStatementFromAFreshWindowAndFromItsDateBox)
{
    Income_Statement& w = open();
    QApplication::setActiveWindow(&w);
    // Shortcuts fire in the active window, so the key presses have to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copied = [clipboard] { return clipboard->text().startsWith(QStringLiteral("REVENUE\r\n")); };

    // A known text in between, so that a copy from before cannot pass for a new one.
    clipboard->setText(QStringLiteral("before"));
    // Sending the key to the window handle and not to a widget lets Qt look for shortcuts first,
    // as with a real key press.
    QTest::keyClick(w.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(copied()) << "fresh window, focus on " << (QApplication::focusWidget() ? "a control" : "nothing");

    clipboard->setText(QStringLiteral("before"));
    w.DateSearch[1]->setFocus();
    ASSERT_TRUE(w.DateSearch[1]->hasFocus() || w.DateSearch[1]->DateX->hasFocus());
    QTest::keyClick(w.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(copied()) << "from the date box";
}

TEST_F(Income_StatementTest, ExportWritesTheChosenTypeUnderItsOwnExtension)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The dialog is answered with a bare file name, which resolves against the current directory.
    QDir::setCurrent(dir.path());
    Income_Statement& w = open();
    QGuiApplication::clipboard()->setText(QStringLiteral("left alone"));
    const struct {
        const char* pattern;
        const char* written;
        // For the bytes of the *.xls case the explicit length keeps the zero byte, at which a
        // plain C string would end.
        QByteArray start;
    } cases[] = {
        {"*.htm", "income.htm", "<html><body><br><br><p align=\"center\""},
        {"*.rtf", "income.rtf", "{\\rtf1\\ansi"},
        {"*.xls", "income.xls", QByteArray("\x09\x00", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The answer is set up before SaveInc_Click, which shows the dialog. It names income.txt
        // each time, and the file must still get the extension of the chosen type, such as
        // income.rtf for *.rtf.
        AnswerExportDialog(QString::fromLatin1(c.pattern), QStringLiteral("income.txt"), [](LoadSave& dialog) {
            EXPECT_EQ(dialog.Combo1->count(), 3);
            EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("*.xls"));
        });
        w.SaveInc_Click();
        QFile file(dir.filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.startsWith(c.start));
    }
    // The RTF export keeps its RTF as Copy does, but leaves the clipboard alone.
    EXPECT_TRUE(w.StatementRtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("left alone"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("income.txt"))));
    const XlrdSheet sheet = ReadSheetWithXlrd(dir.filePath(QStringLiteral("income.xls")));
    ASSERT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    EXPECT_TRUE(sheet.cells.join('\n').contains(QStringLiteral("Net Profit")));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    LoadSave::Unload();
    // Leaves the directory before dir removes it at the end of the test.
    QDir::setCurrent(before);
}

TEST_F(Income_StatementTest, TheEmailDraftCarriesThePageAndThePeriod)
{
    QTemporaryDir temp;
    // Sends the draft into a folder that is removed after the test.
    qputenv("TMP", temp.path().toLocal8Bit());
    ShellSeam::setRecording(true);
    Income_Statement& w = open();
    w.mButton_MouseUp(1);
    ASSERT_FALSE(w.lastDraft.isEmpty());
    EXPECT_TRUE(QFileInfo(w.lastDraft).fileName().startsWith(QStringLiteral("IncomeStatement")));
    QFile file(w.lastDraft);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("Subject: Acme, Income Statement 05 January 2024 to 30 June 2024\r\n"));
    EXPECT_TRUE(EmailDraftBody(content).contains("<td style=\"border:none\" align=\"left\">Sales</td>"));
    qunsetenv("TMP");
}

TEST_F(Income_StatementTest, PrintsEachCopyAtTheChosenSizeAndKeepsTheWindowsRows)
{
    Income_Statement& w = open();
    const std::vector<std::int32_t> rows = w.RowTop;
    PrinterSeam::clearJobs();
    // Queued before the click, because the modal dialog would otherwise block the test.
    MessageSeam::answerNextModal([](QWidget* dialog) {
        auto* d = static_cast<Printformer*>(dialog);
        d->Copying->setText(QStringLiteral("2"));
        d->PxSize->setEditText(QStringLiteral("150%"));
        d->Command1_Click();
        return 0;
    });
    w.PrintToPrinter_Click();
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    for (const auto& job : PrinterSeam::jobs()) {
        const auto& texts = job.recording.texts;
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts[0].text, QStringLiteral("Acme"));
        EXPECT_DOUBLE_EQ(texts[0].font.Size, 18);
        EXPECT_EQ(texts.last().text, QStringLiteral("(100.00)"));
        EXPECT_DOUBLE_EQ(texts.last().font.Size, 15);
    }
    // Clicks are matched against RowTop, so printing at another size must not overwrite the
    // window's places.
    EXPECT_EQ(w.RowTop, rows);
    // The chosen size holds for the print job and is back to 1 afterwards.
    EXPECT_EQ(PrintingTextScale(session), 1.0f);
}

} // namespace
