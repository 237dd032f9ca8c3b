// The balance-sheet window: its default date, each sheet keeping its own
// profit, the date field's keys, the view menus, the drill-down after a
// deletion, the exports and a total beyond the currency range.

#include "StatementFixture.h"
#include "statements/Balance_Sheet.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "files/Printformer.h"
#include "support/XlrdReadBack.h"
#include "platform/Clipboard.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "support/FakeMainWindow.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"
#include "views/Running_Balance.h"
#include "support/MenuKeys.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Gives the tests one small book and opens windows on it. As at 10 January it holds capital of
// 1,000 and a profit of 200. As at 5 February, written Jan(36) because 31 + 5 = 36, the profit is
// 500 and cash is 1,500, of which 200 is Petty cash.
class Balance_SheetTest : public StatementFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs before the book goes into the inherited session, so it cannot
        // overwrite what is arranged here.
        StatementFixture::SetUp();
        // Capital paid in on 3 January; sales of 200 by 10 January, 300 more on 5 February.
        ArrangedBook(session) = BookBuilder()
                        .account(110, QStringLiteral("Cash"))
                        .sub(1, QStringLiteral("Petty cash"))
                        .account(300, QStringLiteral("Capital"), AccountType::CapitalEquity)
                        .account(400, QStringLiteral("Sales"), AccountType::Revenue)
                        .entry(QStringLiteral("1"), Jan(3), {Dr(110, 1000), Cr(300, 1000)})
                        .entry(QStringLiteral("2"), Jan(10), {Dr(110.1, 200), Cr(400, 200)})
                        .entry(QStringLiteral("3"), Jan(36), {Dr(110, 300), Cr(400, 300)})
                        .build();
        ArrangedBook(session).Settings.DateStyleIndex = 2;
        // The name turns up again as the first text of a printed copy and at the head of the email
        // subject.
        ArrangedBook(session).Settings.BusinessName = QStringLiteral("Acme");
        RegisterMainWindow(&main);
    }
    void TearDown() override
    {
        // The windows were built on the session, so they are destroyed before the base class takes
        // its part down. The clipboard is cleared because text left in it would carry over into
        // the next test.
        sheets.clear();
        StatementFixture::TearDown();
        Clipboard::clear();
    }
    // A new sheet, computed as at the date text (the latest line date when empty).
    Balance_Sheet* open(const QString& date = QString())
    {
        // The vector owns the sheet. Opening another may move the pointers in the vector but not
        // the sheets, so a pointer returned earlier stays good until TearDown.
        sheets.push_back(std::make_unique<Balance_Sheet>(session));
        Balance_Sheet* sheet = sheets.back().get();
        sheet->resize(700, 300);
        sheet->show();
        // The date has to be in the box before BalanceMainLOAD, which computes as at the text it
        // finds there.
        if (!date.isEmpty())
            sheet->ISCalander->setText(date);
        sheet->BalanceMainLOAD();
        return sheet;
    }

    // Makes 05/02/2024 read as 5 February and not as 2 May. As a member it is in place before
    // SetUp runs.
    ScopedLocale locale{DayFirstLocale()};
    FakeMainWindow main;
    std::vector<std::unique_ptr<Balance_Sheet>> sheets;
};

// With no date given, the sheet takes the date of the last entry. Return on equity sets the profit
// of 500 against the capital of 1,000, hence 50.00%, and the computation also leaves that profit
// in the session state.
TEST_F(Balance_SheetTest, ANewSheetStandsAtTheLatestLineDateWithCaptionsAndMenus)
{
    Balance_Sheet* sheet = open();
    EXPECT_EQ(sheet->ISCalander->Text(), QStringLiteral("05/02/2024"));
    EXPECT_EQ(sheet->sheet().AsAtDate, Jan(36));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Balance Sheet..."));
    EXPECT_EQ(PlainCaption(sheet->USA->text()), QStringLiteral("Standard Accounting Display..."));
    EXPECT_EQ(PlainCaption(sheet->SubAccounts->text()), QStringLiteral("Include Sub Accounts"));
    EXPECT_EQ(sheet->PrintToPrinter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(sheet->Ratio->title(), QStringLiteral("Return on Equity : 50.00%"));
    EXPECT_TRUE(sheet->Ratio->menuAction()->isVisible());
    EXPECT_EQ(session.state().NetProfit, Currency::fromInt(500));
}

TEST_F(Balance_SheetTest, ASheetComputedBeforeItShowsIsDrawnAtItsShownSize)
{
    // As the main window opens it: computed first, shown afterwards.
    sheets.push_back(std::make_unique<Balance_Sheet>(session));
    Balance_Sheet* sheet = sheets.back().get();
    sheet->BalanceMainLOAD();
    sheet->show();
    QCoreApplication::processEvents();
    const QImage& picture = sheet->picture();
    // Dark pixels are counted from row 40 down, so what stands above cannot pass for the
    // statement, and more than 100 are asked for so that a few stray ones are not enough.
    int dark = 0;
    for (int y = 40; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    }
    EXPECT_GT(dark, 100) << "the statement is not on the window's picture";
}

TEST_F(Balance_SheetTest, EachSheetKeepsItsOwnProfitForItsDrawingAndDocuments)
{
    // The second computation overwrites the shared NetProfit with 500. The first sheet must still
    // use its own 200 for its copy, its ratio and its page: 1,000 + 200 = 1,200, where the shared
    // figure would give 1,500.
    Balance_Sheet* first = open(QStringLiteral("10/01/2024"));
    Balance_Sheet* second = open(QStringLiteral("05/02/2024"));
    EXPECT_EQ(session.state().NetProfit, Currency::fromInt(500)); // the last computation's
    first->resize(700, 200);
    first->VScroll1->setValue(first->VScroll1->ValueMax());
    first->CopyBalanceSheet_Click();
    EXPECT_TRUE(Clipboard::text().contains(QStringLiteral("PROFIT / LOSS\t200\r\nCapital\t1,000\r\nBalance\t\t1,200")));
    EXPECT_EQ(first->Ratio->title(), QStringLiteral("Return on Equity : 20.00%"));
    EXPECT_TRUE(first->WebTable().contains(QStringLiteral(">1,200<")));
    second->CopyBalanceSheet_Click();
    EXPECT_TRUE(Clipboard::text().contains(QStringLiteral("PROFIT / LOSS\t500\r\nCapital\t1,000\r\nBalance\t\t1,500")));
}

TEST_F(Balance_SheetTest, DateFieldKeys)
{
    Balance_Sheet* sheet = open();
    // The handler takes the key by reference and sets it to 0 to swallow it. Digits, the two date
    // separators and Backspace (8) come through unchanged.
    const struct {
        std::int16_t key;
        bool passes;
    } cases[] = {{'0', true}, {'9', true}, {'/', true}, {'-', true}, {8, true}, {'a', false}, {'.', false}, {' ', false}};
    for (const auto& c : cases) {
        std::int16_t key = c.key;
        sheet->ISCalander_KeyPress(key);
        EXPECT_EQ(key != 0, c.passes) << c.key;
    }
    // Enter recomputes for the typed date and keeps the scroll offset.
    sheet->resize(700, 200);
    // The window is made low first so that the scroll bar has room for an offset of 100, which
    // must survive the recomputation.
    sheet->VScroll1->setValue(100);
    sheet->ISCalander->setText(QStringLiteral("10/01/2024"));
    // 13 is Enter. It comes back unchanged, and by then the sheet stands as at 10 January, when
    // the sales of 200 were booked but not yet the 300.
    std::int16_t enter = 13;
    sheet->ISCalander_KeyPress(enter);
    EXPECT_EQ(enter, 13);
    EXPECT_EQ(sheet->sheet().PeriodProfit, Currency::fromInt(200));
    EXPECT_EQ(sheet->VScroll1->Value(), 100);
}

// A typed text that is no date says "Invalid Date" and keeps the date of the
// sheet shown (the latest line date before the first): never as at 30
// December 1899.
TEST_F(Balance_SheetTest, ATypedDateThatIsNoDateKeepsTheLastGoodDate)
{
    // April has 30 days, so this text is no date. No sheet has been computed yet, so there is no
    // earlier date to keep and the latest line date steps in.
    Balance_Sheet* first = open(QStringLiteral("31/04/2024"));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Invalid Date"));
    EXPECT_EQ(first->sheet().AsAtDate, Jan(36));
    EXPECT_EQ(first->ISCalander->Text(), QStringLiteral("05/02/2024"));

    Balance_Sheet* sheet = open(QStringLiteral("10/01/2024"));
    // Three ways to be no date: a day past the end of the month, a month 13 in day-first order,
    // and an empty box.
    for (const QString& typed : {QStringLiteral("31/04/2024"), QStringLiteral("06/13/2024"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        // The message from the sheet opened first, and later those of the earlier cases, would
        // otherwise still be counted.
        MessageSeam::clear();
        sheet->ISCalander->setText(typed);
        std::int16_t enter = 13;
        sheet->ISCalander_KeyPress(enter);
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Invalid Date"));
        EXPECT_EQ(sheet->ISCalander->Text(), QStringLiteral("10/01/2024"));
        EXPECT_EQ(sheet->sheet().AsAtDate, Jan(10));
        EXPECT_EQ(sheet->sheet().PeriodProfit, Currency::fromInt(200));
    }
    // The drill-down's ledger ends at the sheet's date, whatever the box shows since.
    sheet->ISCalander->setText(QStringLiteral("05/02/2024"));
    ASSERT_FALSE(sheet->RowTop.empty());
    sheet->Form_MouseDown();
    // The recorded position less 100 lands inside the row, and the tests below click the same way.
    // The press comes first, as in a real click, and the release carries the button and the
    // position.
    sheet->Form_MouseUp(Qt::LeftButton, sheet->RowTop[0] - 100);
    ASSERT_TRUE(SingleWindows().isLoaded<Report>());
    EXPECT_EQ(Report::DefaultInstance(session)->DateSearch[1]->Text(), QStringLiteral("10/01/2024"));
}

// The Other section's rows of lines outside the chart carry their folios:
// the hover tip names each as its row does, and a click opens no ledger,
// since no account holds those lines.
TEST_F(Balance_SheetTest, ARowOfLinesOutsideTheChartCarriesItsFolioAndOpensNothing)
{
    // Starts from the fixture's book and adds two entries that each have one line outside the
    // chart, on folio 999 and on folio 0.
    ArrangedBook(session) = BookBuilder(session.book())
                    .entry(QStringLiteral("4"), Jan(20), {Dr(110, 30), Cr(999, 30)})
                    .entry(QStringLiteral("5"), Jan(21), {Dr(0, 20), Cr(110, 20)})
                    .build();
    Balance_Sheet* sheet = open();
    // Finds a row by its folio, or gives -1 when the sheet has none. RowFolio and RowTop run in
    // step, so the index found serves both.
    const auto rowOf = [&](double folio) {
        const auto at = std::find(sheet->RowFolio.begin(), sheet->RowFolio.end(), Currency::fromDouble(folio));
        return at == sheet->RowFolio.end() ? -1 : int(at - sheet->RowFolio.begin());
    };
    const struct {
        double folio;
        const char* tip;
    } cases[] = {{999, "999 / Not in the chart"}, {0, "0 / No account"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        const int row = rowOf(c.folio);
        ASSERT_GE(row, 0);
        ASSERT_LT(std::size_t(row), sheet->RowTop.size());
        const double y = sheet->RowTop[std::size_t(row)] - 100;
        // The tip names the row under y, so the clicks below are known to land on the intended
        // row.
        sheet->Form_MouseMove(0, y);
        EXPECT_EQ(sheet->P->text(), QString::fromLatin1(c.tip));
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            sheet->Form_MouseDown();
            sheet->Form_MouseUp(button, y);
            // A window that is loaded but not visible counts as not opened.
            EXPECT_FALSE(SingleWindows().isLoaded<Report>() && Report::DefaultInstance(session)->isVisible());
            EXPECT_FALSE(SingleWindows().isLoaded<Running_Balance>() && Running_Balance::DefaultInstance(session)->isVisible());
        }
    }
    // A row of the chart still carries its own folio.
    EXPECT_GE(rowOf(300), 0);
}

// CalendarPick tells a date picked in the calendar from a bare click. Before it is set, a click
// leaves the sheet as at 5 February although the box already shows another date. Once it is 1, the
// click recomputes, scrolls back to 0 and clears the flag, so one pick causes one recomputation.
TEST_F(Balance_SheetTest, ACalendarPickRecomputesFromTheTopAndAPlainClickDoesNothing)
{
    Balance_Sheet* sheet = open();
    sheet->resize(700, 200);
    sheet->VScroll1->setValue(200);
    sheet->ISCalander->setText(QStringLiteral("10/01/2024"));
    sheet->ISCalander_Click();
    EXPECT_EQ(sheet->sheet().AsAtDate, Jan(36));
    session.state().CalendarPick = 1;
    sheet->ISCalander_Click();
    EXPECT_EQ(sheet->sheet().AsAtDate, Jan(10));
    EXPECT_EQ(sheet->VScroll1->Value(), 0);
    EXPECT_EQ(session.state().CalendarPick, 0);
}

TEST_F(Balance_SheetTest, SubAccountsAndTheLayoutSwitch)
{
    Balance_Sheet* sheet = open();
    ASSERT_EQ(sheet->sheet().CurrentAssetItems.size(), 1u);
    // 1,000 + 300 on Cash itself and 200 on Petty cash, rolled up into one row.
    EXPECT_EQ(sheet->sheet().CurrentAssetItems[0].ItemAmount, Currency::fromInt(1500));
    sheet->SubAccounts->trigger();
    // Split, the sub-account gets a row of its own right after its parent, with 110.1 as its
    // folio.
    ASSERT_EQ(sheet->sheet().CurrentAssetItems.size(), 2u);
    EXPECT_EQ(sheet->RowFolio.front(), Currency::fromInt(110));
    EXPECT_EQ(sheet->RowFolio[1], Currency::fromDouble(110.1));

    // The layout switch redraws at the scroll offset without recomputing.
    sheet->resize(700, 200);
    sheet->VScroll1->setValue(100);
    // The rows are noted before the switch because the other layout must record as many. DrawTop
    // is the scroll offset with its sign turned, so 100 gives -100.
    const std::vector<std::int32_t> before = sheet->RowTop;
    sheet->USA->trigger();
    EXPECT_EQ(sheet->layout(), BalanceLayout::TotalAssetsLayout);
    EXPECT_EQ(sheet->VScroll1->Value(), 100);
    EXPECT_EQ(sheet->DrawTop, -100);
    EXPECT_EQ(sheet->RowTop.size(), before.size());
    EXPECT_EQ(sheet->sheet().CurrentAssetItems.size(), 2u);
}

TEST_F(Balance_SheetTest, TheScrollRangeKeepsA1000TwipMarginAndEnlargingShowsTheWholeSheet)
{
    Balance_Sheet* sheet = open();
    sheet->resize(700, 180);
    ASSERT_TRUE(sheet->VScroll1->isVisible());
    sheet->VScroll1->setValue(300);
    // ContentHeight is measured from the scrolled origin, so the offset of 300 is added back to
    // get the full height. If that were 5,000 in a view of 2,700, the range would be 5,000 -
    // (2,700 - 1,000) = 3,300, and the end of the scroll would leave 1,000 free below the last
    // line.
    const double whole = sheet->ContentHeight + sheet->VScroll1->Value();
    EXPECT_EQ(sheet->VScroll1->ValueMax(), std::int32_t(whole - (sheet->ScaleHeight() - 1000)));
    sheet->resize(700, 900);
    EXPECT_FALSE(sheet->VScroll1->isVisible());
    // An offset left over from the low window would hide the top of the sheet with no bar to
    // scroll it back.
    EXPECT_EQ(sheet->VScroll1->Value(), 0);
    EXPECT_EQ(sheet->DrawTop, 0);
}

TEST_F(Balance_SheetTest, ALeftDrillDownSetsTheRunningBalanceUpAfreshOnlyAfterADeletion)
{
    Balance_Sheet* sheet = open();
    sheet->SubAccounts->trigger(); // Cash alone, a row that opens its running balance
    ASSERT_FALSE(sheet->RowTop.empty());
    const double y = sheet->RowTop[0] - 100;
    Running_Balance* ledger = Running_Balance::DefaultInstance(session);
    // With no change counted, the start date of 20 January already in the ledger is kept. With
    // ChangeCount at 1 the ledger is set up again and starts at 3 January, the date of the first
    // entry. The end date is the sheet's in both cases.
    for (const int changes : {0, 1}) {
        session.state().ChangeCount = changes;
        ledger->DateSearch[0]->setText(QStringLiteral("20/01/2024"));
        sheet->Form_MouseDown();
        sheet->Form_MouseUp(Qt::LeftButton, y);
        EXPECT_EQ(ledger->tReportAcc->currentText(), QStringLiteral("Cash"));
        EXPECT_EQ(ledger->DateSearch[1]->Text(), QStringLiteral("05/02/2024"));
        EXPECT_EQ(ledger->DateSearch[0]->Text(), changes ? QStringLiteral("03/01/2024") : QStringLiteral("20/01/2024"));
    }
}

// Rolled up, the Cash row holds Petty cash's 200: a left click opens the
// T-account, which takes the sub-account in and ends at the row's 1,500.
TEST_F(Balance_SheetTest, ALeftClickOnARowThatRollsUpSubAccountsOpensTheTAccount)
{
    Balance_Sheet* sheet = open();
    ASSERT_FALSE(sheet->RowTop.empty());
    sheet->Form_MouseDown();
    sheet->Form_MouseUp(Qt::LeftButton, sheet->RowTop[0] - 100);
    ASSERT_TRUE(SingleWindows().isLoaded<Report>());
    Report* report = Report::DefaultInstance(session);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(report->DateSearch[1]->Text(), QStringLiteral("05/02/2024"));
    // 1,000 + 300 + 200, the same sum as the row that was clicked.
    EXPECT_EQ(report->ledger().carriedDown, Currency::fromInt(1500));
    EXPECT_FALSE(SingleWindows().isLoaded<Running_Balance>() && Running_Balance::DefaultInstance(session)->isVisible());
}

TEST_F(Balance_SheetTest, ExportsWriteTheirFilesAndLeaveTheClipboardAlone)
{
    QTemporaryDir dir;
    Balance_Sheet* sheet = open();
    // Put there so that an RTF export going through the clipboard would be noticed when the text
    // is read again below.
    Clipboard::setText(QStringLiteral("kept"));
    const QString rtf = dir.filePath(QStringLiteral("sheet.rtf"));
    ASSERT_TRUE(sheet->exportTo(rtf, QStringLiteral("rtf")));
    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(rtfFile.readAll()), sheet->StatementRtf);
    // The last brace closes the outermost RTF group, so a text cut short would fail here.
    EXPECT_TRUE(sheet->StatementRtf.endsWith(QLatin1Char('}')));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("kept"));

    const QString htm = dir.filePath(QStringLiteral("sheet.htm"));
    ASSERT_TRUE(sheet->exportTo(htm, QStringLiteral("htm")));
    QFile htmFile(htm);
    ASSERT_TRUE(htmFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(htmFile.readAll()).contains(QStringLiteral("CAPITAL / EQUITY")));

    ASSERT_TRUE(sheet->exportTo(dir.filePath(QStringLiteral("sheet.xls")), QStringLiteral("xls")));
    const XlrdSheet xls = ReadSheetWithXlrd(dir.filePath(QStringLiteral("sheet.xls")));
    ASSERT_TRUE(xls.failure.isEmpty()) << xls.failure.toStdString();
    // An xls file gives column widths in 1/256 of a character, so the first column is 62
    // characters wide.
    EXPECT_TRUE(xls.widths.contains(XlrdWidth(1, 62 * 256))) << xls.widths.join(' ').toStdString();
    EXPECT_TRUE(xls.cells.filter(QStringLiteral("CAPITAL / EQUITY")).size() == 1) << xls.cells.join('\n').toStdString();

    // The folder does not exist. The count of 1 covers the whole test, so it also says that the
    // three successful exports showed no message.
    EXPECT_FALSE(sheet->exportTo(dir.filePath(QStringLiteral("no/such/folder/sheet.rtf")), QStringLiteral("rtf")));
    EXPECT_EQ(MessageSeam::shown().size(), 1);
}

TEST_F(Balance_SheetTest, ATotalBeyondTheCurrencyRangeStopsWithAMessage)
{
    // Each amount is within the range by itself, but Capital, and likewise the two assets
    // together, come to 1,800,000,000,000,000. The computation has to stop with one message.
    ArrangedBook(session) = BookBuilder()
                    .account(110, QStringLiteral("Cash"))
                    .account(120, QStringLiteral("Bank"))
                    .account(300, QStringLiteral("Capital"), AccountType::CapitalEquity)
                    .entry(QStringLiteral("1"), Jan(3), {Dr(110, 900000000000000), Cr(300, 900000000000000)})
                    .entry(QStringLiteral("2"), Jan(3), {Dr(120, 900000000000000), Cr(300, 900000000000000)})
                    .build();
    open();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Stopping due to Processing error"));
}

TEST_F(Balance_SheetTest, TheEmailButtonWritesADraftOfThePageWithACommaWithoutASpace)
{
    QTemporaryDir temp;
    // With TMP pointing here, the draft goes into a folder that is deleted when the test ends.
    qputenv("TMP", temp.path().toLocal8Bit());
    // Recording lets the test read the path of the draft that was to be opened. The recording and
    // the variable both hold for the whole process, so they are reset at the end.
    ShellSeam::setRecording(true);
    Balance_Sheet* sheet = open();
    sheet->mButton_MouseUp(1);
    ASSERT_EQ(ShellSeam::opened().size(), 1);
    const QString draft = ShellSeam::opened()[0];
    EXPECT_TRUE(QFileInfo(draft).fileName().startsWith(QStringLiteral("BalanceSheet")));
    QFile file(draft);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The subject is looked for in the raw file with its line ending, the page in the body that
    // EmailDraftBody gives back.
    EXPECT_TRUE(content.contains("Subject: Acme,Financial Position Ending 05 February 2024\r\n"));
    EXPECT_TRUE(EmailDraftBody(content).contains("<b><br>CAPITAL / EQUITY</b>"));
    ShellSeam::setRecording(false);
    qunsetenv("TMP");
}

TEST_F(Balance_SheetTest, PrintingDrawsEachCopyAfterAnEmptyLineAndLeavesTheWindowsRows)
{
    Balance_Sheet* sheet = open();
    const std::vector<std::int32_t> rows = sheet->RowTop;
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    // Printing waits on a modal dialog, so the answer is set up before the click. The cast relies
    // on the next modal dialog being the Printformer.
    MessageSeam::answerNextModal([](QWidget* dialog) {
        auto* d = static_cast<Printformer*>(dialog);
        d->Copying->setText(QStringLiteral("2"));
        d->PxSize->setEditText(QStringLiteral("50%"));
        d->Command1_Click();
        return 0;
    });
    sheet->PrintToPrinter_Click();
    // Two copies make two jobs, each with its own recording.
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    const CanvasRecording& r = PrinterSeam::jobs()[0].recording;
    ASSERT_FALSE(r.texts.isEmpty());
    EXPECT_EQ(r.texts[0].text, QStringLiteral("Acme"));
    // The 50% from the dialog holds for this print: the size is 6 here, while the session's text
    // scale reads 1 again afterwards.
    EXPECT_DOUBLE_EQ(r.texts[0].font.Size, 6);
    EXPECT_TRUE(r.textsInOrder().contains(QStringLiteral("PROFIT / LOSS")));
    EXPECT_EQ(PrintingTextScale(session), 1.0f);
    // The window finds the clicked row through RowTop, so drawing on the printer must not leave
    // its own positions there.
    EXPECT_EQ(sheet->RowTop, rows);
}

} // namespace
