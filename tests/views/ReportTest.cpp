#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "shell/MainWindowLink.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "files/Printformer.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/WindowsColour.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"
#include "views/RowLabel.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

#include "LedgerViewTest.h"
#include "support/MenuKeys.h"

#include <memory>

namespace {

// Cash: b/f 70 (line 0), then Bank 5 on the debit side; Sales 20 and Bank
// 55 on the credit side; entries numbered 1..4, notes "Sale" and "_".
Book ReportBook()
{
    return AcmeLedgerBook({
        {"1", {Dr(110, 70), Cr(400, 70)}, "Opening", Jan(3)},
        {"2", {Dr(400, 20), Cr(110, 20)}, "Refund", Jan(5)},
        {"3", {Dr(110, 5), Cr(120, 5)}, "_", Jan(10)},
        {"4", {Dr(120, -55), Cr(110.1, -55)}, "Sale", Jan(2)}, // out of date order
    });
}

// Fixture that opens the report over ReportBook. Tests call open() after they have arranged the
// session, because the window reads captions, dates and settings while it loads.
class ReportTest : public LedgerViewTest<Report> {
protected:
    Book testBook() const override { return ReportBook(); }
    Report& open()
    {
        Report& w = make();
        // The menu takes its height from the window, so it is added here to leave the rows the
        // designed 436 pixels, on which the row numbers in these tests depend.
        w.resize(792, 436 + w.menuWidget()->sizeHint().height());
        return w;
    }
    QString caption(const std::vector<RowLabel*>& labels, int r) const { return labels[std::size_t(r)]->text(); }
    // The handler takes the key by reference and sets it to 0 to swallow it. The returned value is
    // therefore what would still reach the box: the key itself, or 0.
    std::int16_t folioKey(char key)
    {
        std::int16_t ascii = key;
        window->Selectors->FolioChoiceTx_KeyPress(ascii);
        return ascii;
    }
};

} // namespace

// A name typed as soon as the window shows goes into its account box.
TEST_F(ReportTest, OpensWithTheFocusInTheAccountBox)
{
    Report& w = open();
    w.show();
    // A widget has the focus only while its window is the active one, so the test activates the
    // window and waits before it asks.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.tReportAcc->hasFocus());
}

TEST_F(ReportTest, LoadSetsCaptionsMenusAccountListAndTheJournalsDates)
{
    Report& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("T-Accounts Ledger..."));
    EXPECT_EQ(PlainCaption(w.TmenuOp->title()), QStringLiteral("File"));
    EXPECT_EQ(PlainCaption(w.Print_Account->text()), QStringLiteral("Print..."));
    EXPECT_EQ(w.Print_Account->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(PlainCaption(w.ShowOther->title()), QStringLiteral("Accounts"));
    EXPECT_EQ(PlainCaption(w.Subsee->text()), QStringLiteral("Unmasked Sub Accounts..."));
    EXPECT_EQ(PlainCaption(w.SortE->text()), QStringLiteral("Sort Entries by Date..."));
    QStringList listed;
    for (int i = 0; i < w.tReportAcc->count(); ++i)
        listed << w.tReportAcc->itemText(i);
    EXPECT_EQ(listed, (QStringList{"A", "B", "Bank", "C", "Cash", "Online sales", "Petty cash", "Sales", "Tax"}));
    // QComboBox selects the first item added to an empty list by itself; the window has to open
    // with no account chosen all the same.
    EXPECT_TRUE(w.tReportAcc->currentText().isEmpty());
    // The lowest and highest dates, the journal being out of date order.
    EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("02/01/2024"));
    EXPECT_EQ(w.DateSearch[1]->Text(), QStringLiteral("10/01/2024"));
    EXPECT_EQ(w.LedgerStartDate, Jan(2));
    EXPECT_EQ(w.LedgerEndDate, Jan(10));
    EXPECT_EQ(w.LastVisibleRow, 22);
    EXPECT_EQ(w.DebitR[0]->x(), 76);
    // The amount columns have two labels more than the date columns: the total at TotalsRow and
    // the balance brought down at TotalsRow + 1.
    EXPECT_EQ(w.MoneyR.size(), w.DateR.size() + 2);
    EXPECT_EQ(WindowsColour(w.palette().color(QPalette::Window)), 0xFFFFFFu);
    // The window cannot be made smaller than 12120 x 3600 twips.
    w.resize(300, 100);
    // At 15 twips to the pixel, 12120 / 15 = 808 and 3600 / 15 = 240.
    EXPECT_GE(w.width(), 808);
    EXPECT_GE(w.height(), 240);
}

TEST_F(ReportTest, AnotherCopyRunningTintsTheWindow)
{
    // The answer has to be in place before open(), since the tint is chosen while the window
    // loads.
    InstanceSeam::forceAnswer(true);
    EXPECT_EQ(WindowsColour(open().palette().color(QPalette::Window)), 0xC0FFFFu);
}

TEST_F(ReportTest, ChoosingAnAccountShowsTheTWithTotalsAndBalance)
{
    Report& w = open();
    w.DateSearch[0]->setText(QStringLiteral("04/01/2024")); // Change re-reads the dates
    EXPECT_EQ(w.LedgerStartDate, Jan(4));
    choose(QStringLiteral("Cash"));
    EXPECT_EQ(w.FolioChoiceTx->text(), QStringLiteral("110"));
    // Before the start: 70 on the debit side, -55 of Petty cash on the credit side.
    const struct {
        const std::vector<RowLabel*>& dates;
        const std::vector<RowLabel*>& texts;
        const std::vector<RowLabel*>& amounts;
        int row;
        const char* date;
        const char* text;
        const char* amount;
        bool bold;
    } rows[] = {
        {w.DateR, w.DebitR, w.MoneyR, 0, "", "Balance b/f", "70.00", true},
        {w.DateR, w.DebitR, w.MoneyR, 1, "10/01/2024", "Bank", "5.00", false},
        {w.DateR, w.DebitR, w.MoneyR, 2, "", "", "", false},
        {w.DateR2, w.CreditR, w.CMoneyR, 0, "", "Balance b/f", "(55.00)", true},
        {w.DateR2, w.CreditR, w.CMoneyR, 1, "05/01/2024", "Sales", "20.00", false},
        {w.DateR2, w.CreditR, w.CMoneyR, 2, "", "Balance c/d", "110.00", true},
        {w.DateR2, w.CreditR, w.CMoneyR, 3, "", "", "", false},
    };
    // Bold marks the lines the ledger adds itself, the balances brought forward and carried down;
    // lines that come from entries stay plain.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " " << row.row);
        EXPECT_EQ(caption(row.dates, row.row), QString::fromLatin1(row.date));
        EXPECT_EQ(caption(row.texts, row.row), QString::fromLatin1(row.text));
        EXPECT_EQ(caption(row.amounts, row.row), QString::fromLatin1(row.amount));
        EXPECT_EQ(row.texts[std::size_t(row.row)]->isBold(), row.bold);
        EXPECT_EQ(row.amounts[std::size_t(row.row)]->isBold(), row.bold);
    }
    // Debit is 70 + 5 = 75 and credit is -55 + 20 = -35, so the balance carried down is 75 - (-35)
    // = 110. Added to the credit side it makes both totals 75, and it comes back on the debit side
    // as the balance brought down.
    EXPECT_EQ(caption(w.MoneyR, w.TotalsRow), QStringLiteral("Total          75.00"));
    EXPECT_EQ(caption(w.CMoneyR, w.TotalsRow), QStringLiteral("Total          75.00"));
    EXPECT_EQ(caption(w.MoneyR, w.TotalsRow + 1), QStringLiteral("Balance b/d           110.00"));
    EXPECT_EQ(caption(w.CMoneyR, w.TotalsRow + 1), QString());
    EXPECT_FALSE(w.Vs->isVisible());

    // A brought-forward sum of 0 shows "   " with no date and no amount.
    w.DateSearch[0]->setText(QStringLiteral("03/01/2024"));
    // Setting the date text only re-reads the dates; the T is rebuilt by this click. From 3
    // January the opening 70 falls inside the period and only the -55 of 2 January lies before it,
    // so the debit side has nothing to bring forward.
    w.tReportAcc_Click();
    EXPECT_EQ(caption(w.DebitR, 0), QStringLiteral("   "));
    EXPECT_EQ(caption(w.DateR, 0), QString());
    EXPECT_EQ(caption(w.MoneyR, 0), QString());
}

TEST_F(ReportTest, TheDateColumnsHoldTheWidestDateInTheRowFont)
{
    // The font has to be wider than the designed one, or the designed date column would be wide
    // enough and the test would pass without any measuring.
    ArrangedBook(session).Settings.AppFontName = QStringLiteral("DejaVu Sans"); // wider than Arial
    Report& w = open();
    choose(QStringLiteral("Cash"));
    ASSERT_EQ(caption(w.DateR, 1), QStringLiteral("10/01/2024"));
    for (const auto* dates : {&w.DateR, &w.DateR2}) {
        const RowLabel* date = (*dates)[1];
        const QFontMetrics metrics(date->font());
        // Measured with a date that is not in the journal, so the column has to hold more than the
        // dates it happens to show. contentsRect() is the part of the label left for text.
        EXPECT_GE(date->contentsRect().width(), metrics.horizontalAdvance(QStringLiteral("28/12/2888")));
    }
    // The text columns follow the date columns without overlapping them.
    EXPECT_GE(w.DebitR[1]->x(), w.DateR[1]->geometry().right() + 1);
    // QRect::right() is the last pixel inside the label, so the first free one is right() + 1.
    EXPECT_GE(w.CreditR[1]->x(), w.DateR2[1]->geometry().right() + 1);
    EXPECT_LE(w.DebitR[1]->geometry().right(), w.MoneyR[1]->x());
    EXPECT_LE(w.CreditR[1]->geometry().right(), w.CMoneyR[1]->x());
}

TEST_F(ReportTest, FolioBoxChoosesByNumberAndFiltersKeys)
{
    Report& w = open();
    const struct {
        const char* typed;
        QChar decimal;
        const char* account; // "" : message 291
    } cases[] = {
        {"110-1", '.', "Petty cash"}, {"110.1", '.', "Petty cash"}, {"110,1", ',', "Petty cash"},
        {"400", '.', "Sales"},        {"", '.', ""},                {"999", '.', ""},
        {"123456789", '.', ""},       // as long as the box takes: no account, no overflow
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The separator is set in the session and in the system locale alike, so the result does
        // not depend on which of the two the lookup reads.
        session.state().DecimalSep = QString(c.decimal);
        SystemLocale system = DayFirstLocale();
        system.decimalChar = c.decimal;
        ScopedLocale numbers(system);
        MessageSeam::clear();
        // Starting from another account makes both outcomes visible: a folio that is found
        // replaces "Bank", one that is not found leaves it.
        w.tReportAcc->setEditText(QStringLiteral("Bank"));
        w.FolioChoiceTx->setText(QString::fromLatin1(c.typed));
        // The text was set directly, past the key filter, which is how "110,1" gets into the box
        // although the comma key is cancelled below. Enter then looks the folio up.
        const std::int16_t left = folioKey('\r');
        if (*c.account) {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(w.tReportAcc->currentText(), QString::fromLatin1(c.account));
            EXPECT_TRUE(MessageSeam::shown().isEmpty());
        } else {
            // An assertion that ends the test, because the next line reads the first message and
            // must not run on an empty list.
            ASSERT_EQ(MessageSeam::shown().size(), 1);
            EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("This account does not exists..."));
            EXPECT_EQ(w.tReportAcc->currentText(), QStringLiteral("Bank")); // the view is left as it was
        }
    }
    // Keys: digits, "-", ".", "/" and Backspace pass; letters are cancelled.
    for (const char key : {'1', '-', '.', '/', '\b'})
        EXPECT_EQ(folioKey(key), key);
    // The last case left "." as the decimal separator, so this is how the comma key behaves under
    // that setting.
    for (const char key : {'a', 'Z', ' ', ','})
        EXPECT_EQ(folioKey(key), 0);
}

TEST_F(ReportTest, DateBoxesAcceptDateKeysAndRebuildOnEnterOrACalendarPick)
{
    Report& w = open();
    choose(QStringLiteral("Cash"));
    auto press = [&](char key) {
        std::int16_t ascii = key;
        w.Selectors->DateSearch_KeyPress(ascii);
        return ascii;
    };
    for (const char key : {'1', '-', '/', '\b'})
        EXPECT_EQ(press(key), key);
    // The full stop is cancelled here, although the folio box lets it pass: there it writes a
    // sub-account such as 110.1.
    for (const char key : {'.', 'a', ' '})
        EXPECT_EQ(press(key), 0);

    // A typed date takes effect in the dates at once, the T only on Enter.
    w.DateSearch[1]->setText(QStringLiteral("04/01/2024"));
    // The two boxes work in two steps: the change of text moves LedgerEndDate, while the rows keep
    // the old period until something rebuilds them. Bank, dated 10 January, is therefore still
    // shown here and gone after Enter.
    EXPECT_EQ(w.LedgerEndDate, Jan(4));
    EXPECT_EQ(caption(w.DebitR, 1), QStringLiteral("Bank"));
    w.tReportAcc->setEditText(QStringLiteral("Tax")); // typed, not chosen: dropped on Enter
    // Enter is passed on unchanged here, whereas the folio and account boxes swallow it once they
    // have built the T.
    EXPECT_EQ(press('\r'), '\r');
    EXPECT_EQ(w.tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(caption(w.DebitR, 1), QString());

    // A click rebuilds only after a day was picked in the calendar.
    w.DateSearch[1]->setText(QStringLiteral("31/01/2024"));
    emit w.DateSearch[1]->Click();
    EXPECT_EQ(caption(w.DebitR, 1), QString());
    // Set by hand in place of the calendar. The click uses the mark up by setting it back to 0, so
    // one pick causes one rebuild and a later plain click causes none.
    session.state().CalendarPick = 1;
    emit w.DateSearch[1]->Click();
    EXPECT_EQ(session.state().CalendarPick, 0);
    EXPECT_EQ(caption(w.DebitR, 1), QStringLiteral("Bank"));
}

TEST_F(ReportTest, TypeAheadCompletesOnceTheTextIsLongerThanOneCharacter)
{
    Report& w = open();
    // Only the handler runs here, so a key that is passed on is not written into the box; the test
    // sets the text itself before the next key.
    auto type = [&](char key) {
        std::int16_t ascii = key;
        w.Selectors->tReportAcc_KeyPress(ascii);
        return ascii;
    };
    w.tReportAcc->setEditText(QString());
    EXPECT_EQ(type('C'), 'C'); // the first two characters are typed without completion
    w.tReportAcc->setEditText(QStringLiteral("C"));
    EXPECT_EQ(type('a'), 'a');
    w.tReportAcc->setEditText(QStringLiteral("Ca"));
    // "Ca" and the new "s" make "Cas", which completes to Cash. The key becomes 0 because the
    // handler has already written the whole name, and passing it on would add a second "s".
    EXPECT_EQ(type('s'), 0);
    EXPECT_EQ(w.tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_TRUE(w.FolioChoiceTx->text().isEmpty()); // a completion builds nothing
    std::int16_t enter = 13;
    w.Selectors->tReportAcc_KeyPress(enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(w.FolioChoiceTx->text(), QStringLiteral("110")); // Enter built the T
    // Virtual key codes of the arrows. Left and Right are swallowed in the account box, while Up
    // is passed on.
    std::int16_t left = 37, right = 39, up = 38;
    w.Selectors->tReportAcc_KeyDown(left);
    w.Selectors->tReportAcc_KeyDown(right);
    w.Selectors->tReportAcc_KeyDown(up);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(up, 38);
}

TEST_F(ReportTest, ANameTypedKeyByKeyThenEnterShowsThatAccountsT)
{
    Report& w = open();
    w.tReportAcc->setFocus();
    // Real key events, so that completion, the swallowed keys and the box's own editing have to
    // work together: each further letter of "Petty" arrives when the box may already hold a
    // completed name.
    QTest::keyClicks(w.tReportAcc, QStringLiteral("Petty"));
    EXPECT_EQ(w.tReportAcc->currentText(), QStringLiteral("Petty cash"));
    EXPECT_TRUE(w.FolioChoiceTx->text().isEmpty());
    QTest::keyClick(w.tReportAcc, Qt::Key_Return);
    EXPECT_EQ(w.FolioChoiceTx->text(), QStringLiteral("110.1"));
    EXPECT_EQ(w.ledger().LedgerAccount, Currency::fromDouble(110.1));
    // Another name typed over the whole text.
    w.tReportAcc->lineEdit()->selectAll();
    // The box still holds "Petty cash" when the C arrives, so the selected text must not count as
    // typed, or the new letters would be added to the old name.
    QTest::keyClicks(w.tReportAcc, QStringLiteral("Cash"));
    QTest::keyClick(w.tReportAcc, Qt::Key_Return);
    EXPECT_EQ(w.tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(w.ledger().LedgerAccount, Currency::fromDouble(110));
}

TEST_F(ReportTest, PagingArrowsAndPageButtonsStayWithinTheRange)
{
    // Forty entries between the same two accounts give the T 40 rows on one side, more than the 23
    // that fit, so the scroll bar is needed. They are added before the window opens.
    for (int i = 0; i < 40; ++i)
        AppendEntry(ArrangedBook(session), QString::number(10 + i), {{DebitLine, 630, 1}, {CreditLine, 620, 1}}, "_", Jan(6));
    Report& w = open();
    choose(QStringLiteral("C"));
    EXPECT_EQ(w.MaxRows(), 40);
    ASSERT_TRUE(w.Vs->isVisible());
    // 40 rows less the page step of 21 leaves 19, the first row shown when the T is scrolled to
    // its end.
    EXPECT_EQ(w.Vs->ValueMax(), 19);
    w.Selectors->PNPag_Grey_MouseDown(1);
    EXPECT_EQ(w.Vs->Value(), 19); // 22 on, held at ValueMax
    EXPECT_EQ(caption(w.DebitR, 0), QStringLiteral("B")); // row 19
    EXPECT_EQ(caption(w.DebitR, 20), QStringLiteral("B")); // row 39, the last
    EXPECT_EQ(caption(w.DebitR, 21), QString());           // past the last row: blank lines
    w.Selectors->PNPag_Grey_MouseDown(1);
    EXPECT_EQ(w.Vs->Value(), 19); // next page on the last page stays
    // Two steps back from 19 go well past the top, so the value has to be held at 0 and must not
    // turn negative.
    w.Selectors->PNPag_Grey_MouseDown(0);
    w.Selectors->PNPag_Grey_MouseDown(0);
    EXPECT_EQ(w.Vs->Value(), 0);
    std::int16_t down = 40;
    // The arrow keys scroll the T by one row even while a text box has the focus, and are set to 0
    // so that the box does not act on them as well.
    w.Selectors->FolioChoiceTx_KeyDown(down);
    EXPECT_EQ(down, 0);
    EXPECT_EQ(w.Vs->Value(), 1);
    std::int16_t up = 38;
    w.Selectors->DateSearch_KeyDown(up);
    EXPECT_EQ(w.Vs->Value(), 0);

    // The grey face shows under the mouse only.
    w.Selectors->PNPage_MouseMove(1);
    // The face is changed by hiding the arrow on top, which uncovers the grey one. Moving to the
    // other arrow, or onto the form, has to bring the first one back.
    EXPECT_TRUE(w.PNPage[1]->isHidden());
    EXPECT_FALSE(w.PNPage[0]->isHidden());
    w.Selectors->PNPage_MouseMove(0);
    EXPECT_TRUE(w.PNPage[0]->isHidden());
    EXPECT_FALSE(w.PNPage[1]->isHidden());
    w.Form_MouseMove();
    EXPECT_FALSE(w.PNPage[0]->isHidden());
}

TEST_F(ReportTest, RowClicksShowTheEntryAndHoverShowsItsNoteAndNumber)
{
    Report& w = open();
    choose(QStringLiteral("Cash"));
    // Debit: Sales 70 (line 0), Bank 5 (line 4); credit: Sales 20 (line 3), Petty cash rows.
    main.widget.showMinimized();
    w.DebitR_Click(1);
    // Clicking a row brings the main window back from the taskbar, as the entry is shown there.
    // main.shown collects the journal lines asked for, in order.
    EXPECT_FALSE(main.widget.isMinimized());
    EXPECT_EQ(main.shown, (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(w.DateR[1]->isBold());
    EXPECT_TRUE(w.MoneyR[1]->isBold());
    EXPECT_FALSE(w.DebitR[0]->isBold());
    w.CreditR_Click(0);
    EXPECT_EQ(main.shown.back(), 3);
    EXPECT_FALSE(w.DebitR[1]->isBold()); // only the clicked line stays bold
    EXPECT_TRUE(w.CreditR[0]->isBold());
    w.DebitR_Click(10); // a blank line: nothing
    EXPECT_EQ(main.shown.size(), 2u);

    w.DebitR_MouseMove(0);
    // The strip is the note, 10 spaces, the entry number and 13 more spaces, so a change to this
    // padding shows up here.
    EXPECT_EQ(w.DetailBar->text(), QStringLiteral("Opening") + QString(10, ' ') + QStringLiteral("1") + QString(13, ' '));
    w.CreditR_MouseMove(0);
    EXPECT_TRUE(w.DetailBar->text().startsWith(QStringLiteral("Refund          2")));
    w.DebitR_MouseMove(10);
    EXPECT_TRUE(w.DetailBar->text().isEmpty());
    w.DebitR_MouseMove(1);
    w.Form_MouseMove();
    EXPECT_TRUE(w.DetailBar->text().isEmpty());

    // The mouse itself: over a row the strip fills and stays (the window
    // behind the label does not see the move); over the background it clears.
    auto moveOver = [](QWidget* widget) {
        // Sent as a real event rather than by calling the handler, because Qt passes a mouse event
        // the label ignores on to its parent. If the label did not accept it, the form would clear
        // the strip at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    moveOver(w.MoneyR[0]);
    EXPECT_TRUE(w.DetailBar->text().startsWith(QStringLiteral("Opening")));
    moveOver(w.centralWidget());
    EXPECT_TRUE(w.DetailBar->text().isEmpty());

    // Rows whose journal line is gone (the journal shrank) read nothing.
    ArrangedBook(session).resizeJournal(1);
    w.DebitR_Click(1);
    w.DebitR_MouseMove(1);
    EXPECT_EQ(main.shown.size(), 2u);
    EXPECT_TRUE(w.DetailBar->text().isEmpty());
}

TEST_F(ReportTest, SubAccountsSortingAndTheRebuildAfterADeletion)
{
    Report& w = open();
    choose(QStringLiteral("Bank"));
    // Bank: debit Petty cash -55 (Jan 2, masked as Cash), credit Cash 5 (Jan 10).
    EXPECT_EQ(caption(w.DebitR, 0), QStringLiteral("Cash"));
    // The switch changes only the name on the other side: the same line reads Cash while
    // sub-accounts are masked and Petty cash afterwards, with the amount still at (55.00).
    w.Subsee_Click();
    EXPECT_TRUE(w.Subsee->isChecked());
    EXPECT_EQ(caption(w.DebitR, 0), QStringLiteral("Petty cash"));
    EXPECT_EQ(caption(w.MoneyR, 0), QStringLiteral("(55.00)"));

    choose(QStringLiteral("Sales"));
    EXPECT_EQ(caption(w.CreditR, 0), QStringLiteral("Cash"));
    w.SortE_Click();
    EXPECT_EQ(w.Vs->Value(), 0);

    // An entry deleted elsewhere: the next activation rebuilds.
    ArrangedBook(session).Lines[1].LineAmount = Currency::fromInt(71);
    // The amount was changed behind the window's back without raising ChangeCount. Activation
    // compares that counter with SeenChangeCount and not the journal itself, so the old 70.00
    // stays until the counter moves.
    w.Form_Activate();
    EXPECT_EQ(caption(w.CMoneyR, 0), QStringLiteral("70.00"));
    ++session.state().ChangeCount;
    w.Form_Activate();
    EXPECT_EQ(caption(w.CMoneyR, 0), QStringLiteral("71.00"));
    EXPECT_EQ(w.SeenChangeCount, session.state().ChangeCount);
}

TEST_F(ReportTest, AnOverflowStopsWithAMessageAndShowsWhatCameBefore)
{
    AppendEntry(ArrangedBook(session), "9", {{DebitLine, 630, 1}, {CreditLine, 620, 1}}, "_", Jan(8));
    ArrangedBook(session).Lines[8].LineAmount = Currency::fromRaw(INT64_MAX);
    ArrangedBook(session).Lines[9].LineAmount = Currency::fromRaw(INT64_MAX);
    AppendEntry(ArrangedBook(session), "10", {{DebitLine, 630, 1}, {CreditLine, 620, 1}}, "_", Jan(9));
    ArrangedBook(session).Lines[10].LineAmount = Currency::fromRaw(INT64_MAX);
    ArrangedBook(session).Lines[11].LineAmount = Currency::fromRaw(INT64_MAX);
    Report& w = open();
    choose(QStringLiteral("C"));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Stopping due to Processing error"));
    EXPECT_EQ(caption(w.DebitR, 0), QStringLiteral("B"));
    // The second entry is dropped whole, yet the T is still finished: the first row stays and the
    // balance is carried down on the credit side.
    EXPECT_EQ(caption(w.DebitR, 1), QString());
    EXPECT_EQ(caption(w.CreditR, 0), QStringLiteral("Balance c/d"));
}

TEST_F(ReportTest, PrintCancelledOrAtHalfSize)
{
    Report& w = open();
    choose(QStringLiteral("Cash"));
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    // The answer is registered first because the print command opens a modal dialog and does not
    // return until it is closed. The cast relies on the print dialog being the next one to open.
    MessageSeam::answerNextModal([](QWidget* dialog) {
        static_cast<Printformer*>(dialog)->Command2_Click(); // Cancel
        return 0;
    });
    session.state().PrintTextScale = 1.0f;
    w.Print_Account_Click();
    EXPECT_TRUE(PrinterSeam::jobs().isEmpty());
    EXPECT_EQ(session.state().PrintTextScale, 1.0f);

    MessageSeam::answerNextModal([](QWidget* dialog) {
        auto* d = static_cast<Printformer*>(dialog);
        d->Copying->setText(QStringLiteral("2"));
        d->PxSize->setEditText(QStringLiteral("50%"));
        d->Command1_Click();
        return 0;
    });
    w.Print_Account_Click();
    // Two copies arrive as two separate jobs, not as one job with a copy count.
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    const CanvasRecording& r = PrinterSeam::jobs()[0].recording;
    EXPECT_TRUE(PrinterSeam::jobs()[1].sent);
    EXPECT_TRUE(r.textsInOrder().contains(QStringLiteral("Cash (110)")));
    EXPECT_TRUE(r.textsInOrder().contains(QStringLiteral("Total          75.00")) ||
                r.textsInOrder().contains(caption(w.MoneyR, w.TotalsRow)));
    for (const RecordedText& t : r.texts) {
        if (t.text == QStringLiteral("Acme")) {
            EXPECT_DOUBLE_EQ(t.font.Size, 6);
        }
    }
    // The 50% applies to this printout only; the session's own scale has to be 1 again, or the
    // next printout would start from half size.
    EXPECT_EQ(session.state().PrintTextScale, 1.0f);
}

TEST_F(ReportTest, ThePageArrowsAreWhatShowsAndTakesTheClickAtAnyWidth)
{
    Report& w = make();
    // 808 is the narrowest width the window allows and 1100 a wide one, so arrows placed by a
    // fixed position would fail at one of them.
    for (const int width : {808, 1100}) {
        w.resize(width, 436 + w.menuWidget()->sizeHint().height());
        for (int i = 0; i < 2; ++i) {
            QWidget* arrow = w.PNPage[std::size_t(i)];
            // childAt() returns the topmost child at a point, so a label lying over an arrow would
            // be found in its place and would also take its clicks. The corner is tested 2 pixels
            // inside the edge.
            for (const QPoint at : {arrow->geometry().center(), arrow->geometry().topRight() + QPoint(-2, 2)})
                EXPECT_EQ(arrow->parentWidget()->childAt(at), arrow) << width << " arrow " << i;
        }
        QWidget* account = w.tReportAcc;
        const QPoint right = account->geometry().topRight() + QPoint(-3, account->height() / 2);
        QWidget* hit = account->parentWidget()->childAt(right);
        // An editable combo box is covered by its own line edit, so a hit on one of its children
        // counts as a hit on the box.
        EXPECT_TRUE(hit == account || account->isAncestorOf(hit)) << width << " account box";
    }
}

TEST_F(ReportTest, ThePrintWritesDatesAndAmountsAsTheWindowsSessionDoes)
{
    ArrangedBook(session).Settings.DateStyleIndex = 4; // dd-mm-yyyy
    // The separators differ from those of the other tests, so a figure printed with a fixed "."
    // would be noticed.
    session.state().DecimalSep = QStringLiteral(",");
    session.state().ThousandSep = QStringLiteral(".");
    Report& w = open();
    choose(QStringLiteral("Cash"));
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    MessageSeam::answerNextModal([](QWidget* dialog) {
        static_cast<Printformer*>(dialog)->Command1_Click();
        return 0;
    });
    w.Print_Account_Click();
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    const QStringList texts = PrinterSeam::jobs()[0].recording.textsInOrder();
    // The opening entry of 3 January for 70 gives both texts. On failure the whole printed text is
    // written out, which shows the form that was used instead.
    EXPECT_TRUE(texts.contains(QStringLiteral("03-01-2024"))) << texts.join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("70,00"))) << texts.join(QStringLiteral("|")).toStdString();
}
