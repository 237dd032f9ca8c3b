/*
 * Checks the general journal window, the find window that feeds it and the sheet it exports, on
 * one small book of four entries in eight lines. open() gives a sized and activated window and
 * choose() lists an account; the tests then compare the selected line numbers, counted from 0,
 * with the lines JournalBook appends. Window handlers are mostly called directly instead of
 * through mouse and keyboard. Steps within a test build on the listing the step before left, so
 * their order matters.
 */
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "files/LoadSave.h"
#include "support/XlrdReadBack.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "support/ExportDialogAnswer.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Find_Entry.h"
#include "views/GeneralJournal.h"
#include "reports/GeneralJournalSheet.h"

#include "LedgerViewTest.h"
#include "support/MenuKeys.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

// 0-1 Cash/Sales "Rent" no. 7 (1 Jan); 2-3 Petty cash/Sales "_" no. 8 (1 Jan);
// 4-5 Tax/Sales unbalanced "Tax" no. AB12 (3 Jan); 6-7 Bank/Cash "Fee" no. 9 (5 Jan).
Book JournalBook()
{
    Book book = LedgerChartBook();
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    book.Settings.BusinessName = QStringLiteral("Acme");
    book.Settings.AppFontName = QStringLiteral("Arial");
    AppendEntry(book, "7", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "Rent", Jan(1));
    // Folio 110.1 belongs under 110: a listing of Cash is expected to bring this entry too.
    AppendEntry(book, "8", {{DebitLine, 110.1, 5}, {CreditLine, 400, 5}}, "_", Jan(1));
    // Debit 5 against credit 4 leaves the entry unbalanced on purpose. Its number is the only text
    // in the journal that a search for "ab" finds.
    AppendEntry(book, "AB12", {{DebitLine, 500, 5}, {CreditLine, 400, 4}}, "Tax", Jan(3));
    AppendEntry(book, "9", {{DebitLine, 120, 2}, {CreditLine, 110, 2}}, "Fee", Jan(5));
    return book;
}

// Line numbers with both ends included: Range(4, 7) gives 4, 5, 6, 7. `last` must not be below
// `first` - 1, or the size wraps round to a huge one.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> lines(std::size_t(last - first + 1));
    std::iota(lines.begin(), lines.end(), first);
    return lines;
}

// Runs each test on JournalBook, which it gives to the base fixture through testBook(). A test
// that must act between the making of the window and its first activation calls make() or builds
// the window itself instead of using open().
class GeneralJournalTest : public LedgerViewTest<GeneralJournal> {
protected:
    Book testBook() const override { return JournalBook(); }
    GeneralJournal& open()
    {
        // The size is set before the activation that lists the journal, since the paging tests
        // count on how many positions a drawing shows.
        GeneralJournal& j = make();
        j.resize(719, 419 + 30);
        j.Form_Activate();
        return j;
    }
    // Any text, listed or not, as if typed into the account box.
    void choose(const QString& account)
    {
        window->tReportAcc->setEditText(account);
        window->tReportAcc_Click();
    }
};

TEST_F(GeneralJournalTest, LoadAndFirstActivationListTheWholeJournal)
{
    // This first window is only loaded, never activated, which shows that the constructor alone
    // selects nothing; open() below then makes the one that is activated.
    GeneralJournal w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("General Journal..."));
    EXPECT_EQ(PlainCaption(w.PrintMenu->title()), QStringLiteral("File"));
    EXPECT_TRUE(w.Spacer->isSeparator());
    EXPECT_EQ(PlainCaption(w.SaveJournal->text()), QStringLiteral("Export..."));
    EXPECT_FALSE(w.ViewPrepared);
    EXPECT_EQ(w.selection().SelectedCount(), 0) << "no selection at load";

    GeneralJournal& j = open();
    EXPECT_TRUE(j.ViewPrepared);
    EXPECT_EQ(j.DateSearch[0]->Text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(j.DateSearch[1]->Text(), QStringLiteral("05/01/2024"));
    EXPECT_EQ(j.tReportAcc->currentText(), QStringLiteral("ALL"));
    EXPECT_EQ(j.tReportAcc->itemText(0), QStringLiteral("ALL"));
    EXPECT_EQ(j.selection().SelectedLines, Range(0, 7));
    // Eight lines are scrolled by position, 0 to 7, so the maximum is one less than their count.
    EXPECT_EQ(j.JJournal->ValueMax(), 7);
    EXPECT_TRUE(j.isEnabled());
}

// Listing disables the window, which takes the focus from its control: the
// control gets it back (a click in a date box lists again), and a new
// journal has its first date box focused, where Page Down pages at once.
TEST_F(GeneralJournalTest, AListingKeepsTheFocusOnAControl)
{
    // make() and not open(): the window has to be shown and active before its first activation, or
    // no control could hold the focus.
    GeneralJournal& j = make();
    j.show();
    QApplication::setActiveWindow(&j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.Form_Activate();
    // The focus lies on a widget inside the date box, so the test asks for an ancestor and not for
    // the box itself.
    EXPECT_TRUE(j.DateSearch[0]->isAncestorOf(QApplication::focusWidget()));

    j.DateSearch[1]->setFocus(Qt::MouseFocusReason);
    j.tReportAcc_Click(); // as a click in the box does
    EXPECT_TRUE(j.DateSearch[1]->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(GeneralJournalTest, AccountDatesAndRestartAfterADeletion)
{
    // Follows one window through narrowing, an unknown account, an empty result and a restart.
    GeneralJournal& j = open();
    choose(QStringLiteral("Cash"));
    EXPECT_EQ(j.selection().SelectedLines, (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7}));
    EXPECT_EQ(j.FolioChoiceTx->text(), QStringLiteral("110"));
    // A name that is no account falls back to ALL and empties the folio box.
    choose(QStringLiteral("Nobody"));
    EXPECT_EQ(j.tReportAcc->currentText(), QStringLiteral("ALL"));
    EXPECT_TRUE(j.FolioChoiceTx->text().isEmpty());
    j.DateSearch[0]->setText(QStringLiteral("03/01/2024"));
    j.tReportAcc_Click();
    EXPECT_EQ(j.selection().SelectedLines, Range(4, 7));
    // Nothing found: the scroll bar keeps its maximum.
    const std::int32_t max = j.JJournal->ValueMax();
    // Unlike "Nobody" this does not fall back to ALL: it lists nothing.
    choose(QStringLiteral("Online sales"));
    EXPECT_EQ(j.selection().SelectedCount(), 0);
    EXPECT_EQ(j.JJournal->ValueMax(), max);
    // A deletion in the main window: the next activation starts over.
    j.Form_Activate();
    EXPECT_EQ(j.selection().SelectedCount(), 0);
    // The activation before this left the empty listing alone. The raised count makes the next one
    // start over, with the account and the first date back at the whole journal.
    ++session.state().ChangeCount;
    j.Form_Activate();
    EXPECT_EQ(j.selection().SelectedLines, Range(0, 7));
}

TEST_F(GeneralJournalTest, DateKeysTypedMarkAndPaging)
{
    GeneralJournal& j = open();
    LedgerSelectorBar& bar = *j.Selectors;
    // The presses run on from one another: a digit or "/" sets DateTyped, and a refused key sets
    // it back to 0 as well as being cancelled.
    const struct {
        std::int16_t key;
        int typed;
        bool cancelled;
    } presses[] = {{'5', 1, false}, {'x', 0, true}, {'/', 1, false}, {'.', 0, true}};
    for (const auto& p : presses) {
        // The handler changes the key in place, and 0 means cancelled, so it gets a copy and the
        // table's key stays for the message.
        std::int16_t key = p.key;
        bar.DateSearch_KeyPress(key);
        EXPECT_EQ(bar.DateTyped, p.typed) << char(p.key);
        EXPECT_EQ(key == 0, p.cancelled) << char(p.key);
    }
    // Leaving a typed box rewrites its date and selects.
    bar.DateTyped = 1;
    j.DateSearch[0]->setText(QStringLiteral("3/1/24"));
    bar.DateSearch_LostFocus(0);
    EXPECT_EQ(j.DateSearch[0]->Text(), QStringLiteral("03/01/2024"));
    EXPECT_EQ(bar.DateTyped, 0);
    EXPECT_EQ(j.selection().SelectedLines, Range(4, 7));

    const struct {
        std::int16_t key;
        std::int32_t value;
        bool cancelled;
    } keys[] = {{35, 3, false}, {36, 0, false}, {40, 1, true}, {38, 0, true}, {34, 3, false}, {33, 2, false}};
    // A page step is the number of positions the last drawing showed: one on the last page.
    for (const auto& k : keys) {
        std::int16_t code = k.key;
        j.DateSearch_KeyDown(0, code, 0);
        EXPECT_EQ(j.JJournal->Value(), k.value) << k.key;
        EXPECT_EQ(code == 0, k.cancelled) << k.key;
    }
    std::int16_t end = 35;
    bar.FolioChoiceTx_KeyDown(end); // the folio box pages as a date box
    EXPECT_EQ(j.JJournal->Value(), 3);
    // One page back from the last position, as key 33 did above: 3 to 2.
    bar.PNPag_Grey_MouseDown(0);
    EXPECT_EQ(j.JJournal->Value(), 2);
}

TEST_F(GeneralJournalTest, ClickOpensTheEntryAndHoverShowsItsNumber)
{
    GeneralJournal& j = open();
    const JournalPage& page = j.page();
    ASSERT_GE(page.DrawnRowCount, 2);
    // A height taken from the tops the page recorded, so the click follows the drawing and not
    // fixed pixel rows.
    const double captionY = (page.DrawnRowTop[1] + page.DrawnRowTop[2]) / 2.0 + 10;
    j.Form_MouseDown(100, captionY); // on the caption under the note line
    EXPECT_EQ(main.shown, (std::vector<std::int32_t>{1}));
    j.Form_MouseDown(100, 40); // the heading
    // The size is still 1: the click on the heading opened nothing more.
    EXPECT_EQ(main.shown.size(), 1u);
    j.Form_MouseMove(100, page.DrawnRowTop[0] + 61);
    // The tip is padded with blanks, and the comparison counts them.
    EXPECT_EQ(j.ShowTip->text(), QStringLiteral("Go to No : 7             "));
    j.Form_MouseMove(100, 30);
    EXPECT_TRUE(j.ShowTip->text().isEmpty());
    // A row whose line has gone since the page was drawn answers nothing.
    ArrangedBook(session).resizeJournal(0);
    j.Form_MouseDown(100, captionY);
    EXPECT_EQ(main.shown.size(), 1u);
}

TEST_F(GeneralJournalTest, FindWindowRepeatsItsOwnSearchAfterUnbalancedEntries)
{
    // Two searches follow one another in the same pair of windows; between them the shared search
    // state is changed behind the find window's back.
    Find_Entry* find = Find_Entry::Instance(session);
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Find Entry..."));
    EXPECT_EQ(find->Command2->text(), QStringLiteral("&Find"));
    // In this mode the search is matched against entry numbers, whatever the case: "ab" finds
    // AB12.
    session.state().SearchMode = 1;
    find->Text1->setEditText(QStringLiteral("ab"));
    std::int16_t enter = 13;
    find->Text1_KeyPress(enter);
    GeneralJournal* journal = GeneralJournal::JournalWindow(session);
    EXPECT_EQ(journal->windowTitle(), QStringLiteral("General Journal...    Find 'ab' in :"));
    journal->Form_Activate();
    EXPECT_EQ(journal->selection().SelectedLines, Range(4, 5));
    // The activation that ran the search has used up the pending find, so a later one does not run
    // it again.
    EXPECT_EQ(session.state().FindPending, 0);
    EXPECT_EQ(find->Text1->count(), 1);

    // Unbalanced Entries changes the program-wide search; the find window
    // still repeats its own when its account changes.
    session.state().SearchMode = 2;
    session.state().FindText = QString();
    // The account narrows the search and does not replace it: AB12 has a Tax line, so it stays,
    // but no Cash line, so choosing Cash leaves nothing.
    journal->tReportAcc->setEditText(QStringLiteral("Tax"));
    journal->tReportAcc_Click();
    EXPECT_EQ(journal->selection().SelectedLines, Range(4, 5));
    journal->tReportAcc->setEditText(QStringLiteral("Cash"));
    journal->tReportAcc_Click();
    EXPECT_TRUE(journal->selection().SelectedLines.empty());

    // A new Find loads the window afresh.
    session.state().SearchMode = 0;
    find->Text1->setEditText(QStringLiteral("fee"));
    find->Command2_Click();
    // Asked for again instead of using `journal`, since the new Find loads the window afresh.
    GeneralJournal* again = GeneralJournal::JournalWindow(session);
    again->Form_Activate();
    EXPECT_EQ(again->selection().SelectedLines, Range(6, 7));
    // Both texts searched for, "ab" and "fee", are now in the box's list.
    EXPECT_EQ(find->Text1->count(), 2);
    find->Command3_Click();
    EXPECT_FALSE(find->isVisible());
}

TEST_F(GeneralJournalTest, FindWindowReopensWithItsLastTextSelectedSoTypingReplacesIt)
{
    // Searches once and closes the window, so that the second ShowFind has a last text to bring
    // back.
    Find_Entry::ShowFind(session);
    Find_Entry* find = Find_Entry::Instance(session);
    find->Text1->setEditText(QStringLiteral("ab"));
    find->Command2_Click();
    find->Command3_Click();

    Find_Entry::ShowFind(session);
    EXPECT_EQ(find->Text1->lineEdit()->selectedText(), QStringLiteral("ab"));
    // The keys go to the line edit as real key events, which replace a selection; setEditText
    // would replace the text either way and prove nothing.
    QTest::keyClicks(find->Text1->lineEdit(), QStringLiteral("fee"));
    EXPECT_EQ(find->Text1->currentText(), QStringLiteral("fee"));
    find->Command3_Click();
}

TEST_F(GeneralJournalTest, ReconciliationViewLeavesOutReconciledAccountLines)
{
    ArrangedBook(session).Lines[0].LineReconciled = 1;
    // Built by hand because Audit has to be set before the first activation, which open() would
    // already have done.
    window = std::make_unique<GeneralJournal>(session);
    window->Audit = true;
    window->Form_Activate();
    choose(QStringLiteral("Cash"));
    EXPECT_EQ(window->selection().SelectedLines, (std::vector<std::int32_t>{2, 3, 6, 7}));
}

// The export asks before it replaces a file; No writes nothing.
TEST_F(GeneralJournalTest, ExportOverAnExistingFileAsksAndNoKeepsIt)
{
    QTemporaryDir dir;
    const QString current = QDir::currentPath();
    // The dialog is given a bare name, so the export goes to the current folder, which is made the
    // temporary one here.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        QFile book(dir.filePath(QStringLiteral("rt.xls")));
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        book.write("the book");
    }
    GeneralJournal& j = open();
    // Drops messages of earlier steps, so that the count below is this export's alone.
    MessageSeam::clear();
    MessageSeam::answerNext(vbNo);
    AnswerExportDialog(QString(), QStringLiteral("rt"));
    j.SaveJournal_Click();
    LoadSave::Unload();
    // The current folder is the whole process's, so it is put back before the assertions below,
    // which leave the test at once when they fail.
    QDir::setCurrent(current);
    QFile file(dir.filePath(QStringLiteral("rt.xls")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the book"));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("\"rt.xls\" already exists.\r\nDo you want to replace it?"));
}

TEST_F(GeneralJournalTest, ExportWritesTheSheetUnderTheXlsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Separators unlike the usual ones show that the sheet takes the session's: 10 is written as
    // "10,00" and folio 110.1 as "110,1".
    session.state().DecimalSep = QStringLiteral(",");
    session.state().ThousandSep = QStringLiteral(".");
    ArrangedBook(session).Settings.FolioDash = -1; // the window's dashes stay out of the sheet
    GeneralJournal& j = open();
    AnswerExportDialog(QString(), QStringLiteral("report.txt"), [](LoadSave& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save As..."));
    });
    j.SaveJournal_Click();
    LoadSave::Unload();
    const QString file = QDir(dir.path()).absoluteFilePath(QStringLiteral("report.xls"));
    ASSERT_TRUE(QFile::exists(file));
    // The typed ending is replaced, not added to: "report.txt" is saved as report.xls and no
    // report.txt appears.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).absoluteFilePath(QStringLiteral("report.txt"))));
    QDir::setCurrent(current);

    const XlrdSheet read = ReadSheetWithXlrd(file);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    QStringList filled;
    for (const QString& cell : read.cells) {
        // XlrdCell puts the value in brackets, so "[]" marks a cell that has a format but no text.
        if (!cell.contains(QStringLiteral("[]")))
            filled << cell;
    }
    const QString t = QStringLiteral("text");
    const QString indent(14, QLatin1Char(' '));
    // The title is in row 1 and entries start in row 3: debits in column 4, credits in column 5
    // with their account name indented, then a row with note and number, then an empty row. The
    // first entry takes rows 3 to 5, so the second starts in row 7.
    const QStringList expected = {
        XlrdCell(1, 2, t, QStringLiteral("General Journal, Acme"), 1, 1, QString(), false),
        XlrdCell(3, 1, t, QStringLiteral("01/01/2024"), 0, 1, QString(), false),
        XlrdCell(3, 2, t, QStringLiteral("Cash"), 0, 1, QString(), false),
        XlrdCell(3, 3, t, QStringLiteral("110"), 0, 3, QString(), false),
        XlrdCell(3, 4, t, QStringLiteral("10,00"), 0, 3, QString(), false),
        XlrdCell(4, 2, t, indent + QStringLiteral("Sales"), 0, 1, QString(), false),
        XlrdCell(4, 3, t, QStringLiteral("400"), 0, 3, QString(), false),
        XlrdCell(4, 5, t, QStringLiteral("10,00"), 0, 3, QString(), false),
        XlrdCell(5, 2, t, QStringLiteral("Rent / 7"), 3, 2, QString(), false),
        XlrdCell(7, 2, t, QStringLiteral("Petty cash"), 0, 1, QString(), false),
        XlrdCell(7, 3, t, QStringLiteral("110,1"), 0, 3, QString(), false),
        XlrdCell(7, 4, t, QStringLiteral("5,00"), 0, 3, QString(), false),
    };
    ASSERT_GE(filled.size(), expected.size());
    // Only the first entry and the start of the second are compared cell by cell; what follows may
    // be longer.
    EXPECT_EQ(filled.mid(0, expected.size()), expected);
    // The second entry's lines are in rows 7 and 8, its note in row 9. The note "_" is written as
    // it stands.
    EXPECT_TRUE(filled.contains(XlrdCell(9, 2, t, QStringLiteral("_ / 8"), 3, 2, QString(), false)));
}

// Needs no fixture: the writer takes the book and the line numbers directly, without a window or a
// session.
TEST(GeneralJournalSheet, EmptySelectionAndAnUnwritableFolder)
{
    QTemporaryDir dir;
    const Book book = JournalBook();
    const QString file = QDir(dir.path()).absoluteFilePath(QStringLiteral("empty.xls"));
    EXPECT_EQ(WriteGeneralJournalSheet(book, {}, file, NumberChars{}).error, 0);
    const XlrdSheet read = ReadSheetWithXlrd(file);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // The two rows are those above the first entry, which would start in row 3; a sheet without
    // entries is still a readable file and no error.
    EXPECT_EQ(read.sheet[QStringLiteral("rows")].toInt(), 2);
    // The folder "none" does not exist, so the file cannot be created there, and the writer must
    // report that in its result.
    const GeneralJournalSheetResult failed =
        WriteGeneralJournalSheet(book, Range(0, 7), QDir(dir.path()).absoluteFilePath(QStringLiteral("none/x.xls")), NumberChars{});
    EXPECT_NE(failed.error, 0);
}

} // namespace
