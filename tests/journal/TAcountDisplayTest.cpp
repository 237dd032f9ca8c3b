/*
 * Puts small hand-built journals into the main window and checks what the entry area then shows:
 * which row each line takes, the texts, which controls are visible or enabled, and where they
 * stand. The tests open the window first; those that need a journal then call showBook, whose
 * second argument is a line of the journal, not an entry number. Further moves go through the
 * scroller, the arrows or the keys. Expectations read the widgets, the editor's mapping from rows
 * to lines and the session state, so a right-looking text over a wrong line still fails.
 */
#include "MainWindowFixture.h"

#include "support/JournalBuilder.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/Tmain.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Entries: 0..1 "1" simple; 2..5 "2" two debits and two credits, noted
// " rent "; 6..7 "3" simple; 8..9 "4" simple, reconciled.
Book FourEntries()
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    // The two sides balance: 5 + 5.5 = 10.5 and 7 + 3.5 = 10.5. Account 101 stands on both sides,
    // so a row can't be told by its folio alone.
    AppendEntry(book, QStringLiteral("2"),
                {{DebitLine, 101, 5}, {DebitLine, 102, 5.5}, {CreditLine, 103, 7}, {CreditLine, 101, 3.5}},
                QStringLiteral(" rent "), 45100);
    AppendSimpleEntry(book, QStringLiteral("3"));
    AppendSimpleEntry(book, QStringLiteral("4"));
    book.Lines[8].LineReconciled = 1;
    return book;
}

} // namespace

using EntryDisplay = MainWindowTest;

TEST_F(EntryDisplay, AnyLineOfAnEntryShowsTheWholeEntry)
{
    TAcount& w = open();
    // The first, a middle and the last line of entry 2..5. Each has to lead to the same bounds,
    // and CurrentLine has to become the entry's first line, 2, even when 3 or 5 was asked for.
    for (std::int32_t line : {2, 3, 5}) {
        SCOPED_TRACE(line);
        showBook(FourEntries(), line);
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 5}));
        EXPECT_EQ(session().state().EntryFirst, 2);
        EXPECT_EQ(session().state().EntryLast, 5);
        EXPECT_EQ(session().state().CurrentLine, 2);
        EXPECT_EQ(Probe(w).CELablel->text(), "Entry 2 - 3");
        EXPECT_EQ(Probe(w).JournalID->text(), "2");
        EXPECT_EQ(w.Text1->text(), "2");
        EXPECT_EQ(Probe(w).AccNote->text(), "rent");
        EXPECT_EQ(Probe(w).Datetext->Text(), FormatEntryDate(45100, w.session()));

        EXPECT_EQ(w.editor().debitRowLine(0), 2);
        EXPECT_EQ(w.editor().debitRowLine(1), 3);
        EXPECT_EQ(w.editor().creditRowLine(0), 4);
        EXPECT_EQ(w.editor().creditRowLine(1), 5);
        EXPECT_EQ(w.editor().debitRowLine(2), -1);
        EXPECT_EQ(Probe(w).DebitFolio[1]->text(), "102");
        EXPECT_EQ(Probe(w).DebitAccName[1]->currentText(), "Account 2");
        EXPECT_EQ(Probe(w).DebitAmountText[1]->text(), "5.5");
        EXPECT_EQ(Probe(w).CreditFolio[0]->text(), "103");
        EXPECT_EQ(Probe(w).CreditAmountText[1]->text(), "3.5");
        EXPECT_TRUE(Probe(w).DebitFolio[1]->isVisibleTo(Probe(w).eBox));
        EXPECT_TRUE(Probe(w).CreditAccName[1]->isVisibleTo(Probe(w).eBox));
        EXPECT_FALSE(Probe(w).DebitFolio[2]->isVisibleTo(Probe(w).eBox));
        // These are row indexes, not counts: 1 means that rows 0 and 1 are in use.
        EXPECT_EQ(Probe(w).LastDebitRow, 1);
        EXPECT_EQ(Probe(w).LastCreditRow, 1);
        // Credit rows stand below the debit rows, the note box below them all.
        EXPECT_EQ(Probe(w).CreditFolio[0]->y(), TwipsToPixels(15 + 2 * 395));
        // Each row takes 395 twips below a top margin of 15, and the note comes after two debit
        // and two credit rows: 15 + 4 * 395 = 1595 twips. The sum is converted once, as rounding
        // each row by itself could give another pixel.
        EXPECT_EQ(Probe(w).AccNote->y(), TwipsToPixels(15 + 4 * 395));
    }
}

TEST_F(EntryDisplay, ShowingASmallerEntryEmptiesAndHidesTheRowsItDoesNotUse)
{
    TAcount& w = open();
    showBook(FourEntries(), 2);
    w.ScrollAcc->setValue(6);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7}));
    EXPECT_FALSE(Probe(w).DebitFolio[1]->isVisibleTo(Probe(w).eBox));
    EXPECT_EQ(Probe(w).DebitFolio[1]->text(), "");
    EXPECT_EQ(Probe(w).DebitAccName[1]->currentText(), "");
    EXPECT_EQ(Probe(w).AccNote->text(), "");
    EXPECT_EQ(Probe(w).CELablel->text(), "Entry 4");
}

TEST_F(EntryDisplay, TheReconcileMarkShowsOnlyForOneAndOtherMarksAreCleared)
{
    TAcount& w = open();
    Book book = FourEntries();
    // 2 is neither unmarked (0) nor reconciled (1). Showing the entry writes 0 back into the
    // session's book, so a mere display can change this field.
    book.Lines[2].LineReconciled = 2;
    showBook(book, 3);
    EXPECT_EQ(session().book().Lines[2].LineReconciled, 0);
    // Reconcile[1] is the picture for a reconciled entry and appears only for mark 1; Reconcile[0]
    // is still there for an unmarked one.
    EXPECT_FALSE(Probe(w).Reconcile[1]->isVisibleTo(Probe(w).xFrame1));
    EXPECT_TRUE(Probe(w).Reconcile[0]->isVisibleTo(Probe(w).xFrame1));

    w.ScrollAcc->setValue(9);
    EXPECT_TRUE(Probe(w).Reconcile[1]->isVisibleTo(Probe(w).xFrame1));
}

TEST_F(EntryDisplay, ArrowsAndKeysMoveBetweenEntriesAndStopAtTheEnds)
{
    TAcount& w = open();
    showBook(FourEntries(), 0);

    // Index 1 moves to the next entry and index 0 to the one before. The steps follow the entry
    // bounds, so 2..5 is passed in one press although it has four lines.
    w.PNPag_Grey_MouseDown(1);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 5}));
    w.PNPag_Grey_MouseDown(1);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7}));
    w.PNPag_Grey_MouseDown(0);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 5}));

    // Keys on the scroller move by entries, not by the scroller's own step.
    PressKey(w.ScrollAcc, Qt::Key_Down);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7}));
    EXPECT_EQ(w.ScrollAcc->Value(), 6);
    PressKey(w.ScrollAcc, Qt::Key_Down);
    PressKey(w.ScrollAcc, Qt::Key_Down);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{8, 9}));
    // The second press had no entry left to go to. The scroller now rests on 9, the last line of
    // the journal, and the entry shown is still 8..9.
    EXPECT_EQ(w.ScrollAcc->Value(), 9);

    // An arrow key no field takes reaches the window.
    PressKey(Probe(w).JournalID, Qt::Key_Up);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{6, 7}));
    // One press more than needed: from 6..7 the first two lead to 2..5 and 0..1, and the third has
    // to stay there.
    for (int i = 0; i < 3; ++i)
        PressKey(Probe(w).JournalID, Qt::Key_Up);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1}));
    EXPECT_EQ(w.ScrollAcc->Value(), 0);
}

TEST_F(EntryDisplay, TheArrowUnderTheMouseShowsItsGreyTwin)
{
    TAcount& w = open();
    // Hovering hides the arrow of that index, which uncovers its grey twin; the other arrow stays.
    // Moving on to the second arrow has to bring the first one back.
    w.PNPage_MouseMove(0);
    EXPECT_FALSE(w.PNPage[0]->isVisibleTo(w.ButtonBar));
    EXPECT_TRUE(w.PNPage[1]->isVisibleTo(w.ButtonBar));
    w.PNPage_MouseMove(1);
    EXPECT_TRUE(w.PNPage[0]->isVisibleTo(w.ButtonBar));
    EXPECT_FALSE(w.PNPage[1]->isVisibleTo(w.ButtonBar));
    // A press on the grey twin puts the normal arrow back, and so does moving the mouse off the
    // arrows onto the bar below.
    w.PNPag_Grey_MouseDown(1);
    EXPECT_TRUE(w.PNPage[1]->isVisibleTo(w.ButtonBar));
    w.PNPage_MouseMove(1);
    w.ButtonBar_MouseMove();
    EXPECT_TRUE(w.PNPage[1]->isVisibleTo(w.ButtonBar));
}

TEST_F(EntryDisplay, ThirtyOneDebitLinesUseEveryDebitRow)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 31);
    showBook(book, 0);

    EXPECT_EQ(Probe(w).LastDebitRow, 30);
    EXPECT_EQ(w.editor().debitRowLine(30), 30);
    EXPECT_EQ(w.editor().creditRowLine(0), 31);
    EXPECT_TRUE(Probe(w).DebitFolio[30]->isVisibleTo(Probe(w).eBox));
    EXPECT_FALSE(Probe(w).CompoundEntry[1]->isVisibleTo(Probe(w).eBox));
    EXPECT_TRUE(w.editor().entryEditable());
    EXPECT_EQ(w.StatusLabel->text(), "");
    // Far taller than the entry box: the compound scroller shows.
    EXPECT_TRUE(Probe(w).EScroll->isVisibleTo(Probe(w).xFrame1));
    // The maximum depends on the box height and on NextRowTop, both in twips, hence the conversion
    // from pixels. The function's result is dereferenced, which relies on this entry being too
    // tall for the box.
    const int box = PixelsToTwips(Probe(w).eBox->height());
    EXPECT_EQ(Probe(w).EScroll->ValueMax(), *CompoundScrollerMaximum(box, Probe(w).NextRowTop));

    // Moving the compound scroller moves the rows up inside the box.
    Probe(w).EScroll->setValue(200);
    // The offset is in twips and is taken off each row's place: row 0 moves from 15 to 15 - 200 =
    // -185, above the top edge of the box.
    EXPECT_EQ(Probe(w).EntryBoxOffset, 200);
    EXPECT_EQ(Probe(w).DebitFolio[0]->y(), TwipsToPixels(15 - 200));
}

TEST_F(EntryDisplay, EntriesTheRowsCannotHoldAreShownReadOnlyWithAMessage)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    // 40 debit lines are more than the 31 debit rows.
    AppendTallEntry(book, QStringLiteral("1"), 40);
    // Two debits and no credit. The value returned is the entry's first line, which the checks
    // below use as a journal position.
    const std::int32_t oneSided = AppendEntry(book, QStringLiteral("2"), {{DebitLine, 101, 1}, {DebitLine, 101, 1}});
    const std::int32_t simple = AppendSimpleEntry(book, QStringLiteral("3"));

    for (std::int32_t first : {0, oneSided}) {
        SCOPED_TRACE(first);
        showBook(book, first);
        EXPECT_FALSE(w.editor().entryEditable());
        EXPECT_FALSE(Probe(w).JournalID->isEnabled());
        EXPECT_FALSE(Probe(w).DebitFolio[0]->isEnabled());
        EXPECT_FALSE(Probe(w).CreditAmountText[0]->isEnabled());
        EXPECT_FALSE(Probe(w).AccNote->isEnabled());
        EXPECT_NE(w.StatusLabel->text(), "");
        EXPECT_EQ(w.StatusLabel->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    }
    // The loop ended on the one-sided entry. Read-only does not mean empty: its second debit line
    // still has its row, while no credit row has a line.
    EXPECT_EQ(w.editor().debitRowLine(1), oneSided + 1);
    EXPECT_EQ(w.editor().creditRowLine(0), -1);

    // The lock and the message belong to the entry shown, so moving to an ordinary one has to lift
    // both.
    w.ScrollAcc->setValue(simple);
    EXPECT_TRUE(w.editor().entryEditable());
    EXPECT_TRUE(Probe(w).JournalID->isEnabled());
    EXPECT_EQ(w.StatusLabel->text(), "");
}

TEST_F(EntryDisplay, WithAnAdministratorPasswordOnlyTheLast31LinesAreEditable)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    for (int i = 1; i <= 50; ++i)
        AppendSimpleEntry(book, QString::number(i)); // LastLine 99
    book.Settings.AdminPassword = QStringLiteral("boss");
    showBook(book, 0);
    EXPECT_EQ(session().state().FirstEditableLine, 69);
    EXPECT_FALSE(Probe(w).JournalID->isEnabled());
    EXPECT_FALSE(Probe(w).CreditFolio[0]->isEnabled());
    EXPECT_TRUE(w.editor().entryEditable()); // the rows could hold it: only the age keeps it read-only
    // The read-only date is drawn as the other disabled fields are, also
    // after the date field was left (which turns its text black).
    const auto textColour = [](const QWidget* field) { return field->palette().color(QPalette::Disabled, QPalette::Text); };
    Probe(w).DateText_LostFocus();
    EXPECT_FALSE(Probe(w).Datetext->DateX->isEnabled());
    EXPECT_EQ(textColour(Probe(w).Datetext->DateX), textColour(Probe(w).JournalID));
    EXPECT_NE(textColour(Probe(w).Datetext->DateX), QColor(Qt::black));

    w.ScrollAcc->setValue(70);
    EXPECT_TRUE(Probe(w).JournalID->isEnabled());
    EXPECT_TRUE(Probe(w).CreditFolio[0]->isEnabled());
}

TEST_F(EntryDisplay, FolioDashShowsTheSystemDecimalAsADash)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    // Folio 110.1 has a decimal part, which is what the dash replaces; the amount 12.5 is there to
    // show that amounts keep the system's own mark.
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110.1, 12.5}, {CreditLine, 102, 12.5}});
    book.Settings.FolioDash = -1;
    session().state().DecimalSep = QStringLiteral(",");
    showBook(book, 0);
    EXPECT_EQ(Probe(w).DebitFolio[0]->text(), "110-1");
    EXPECT_EQ(Probe(w).DebitAmountText[0]->text(), "12,5");
    session().state().DecimalSep = QStringLiteral(".");
}

TEST_F(EntryDisplay, TheSumButtonStandsBesideASingleRowAfterALayoutOnly)
{
    TAcount& w = open();
    showBook(FourEntries(), 0);
    EXPECT_FALSE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox)); // the display hides it again

    // Running the layout by itself leaves the button visible when each side has one row, 30 twips
    // to the right of CompoundEntry[1]. The display has to hide it after the layout, so the order
    // of those two steps matters.
    Probe(w).DrCrArrange();
    EXPECT_TRUE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
    EXPECT_EQ(Probe(w).CalcCompound->x(), Probe(w).CompoundEntry[1]->x() + Probe(w).CompoundEntry[1]->width() + TwipsToPixels(30));
    EXPECT_EQ(Probe(w).CalcCompound->y(), Probe(w).CompoundEntry[1]->y());

    w.ScrollAcc->setValue(2); // two rows on each side
    Probe(w).DrCrArrange();
    EXPECT_FALSE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
}

TEST_F(EntryDisplay, ValuesPastTheJournalShowItsEnds)
{
    TAcount& w = open();
    showBook(FourEntries(), 500);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{8, 9}));
    w.ScrollAcc->setValue(-20);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1}));
}

TEST_F(EntryDisplay, TheCounterFitsTheLongestCounterOfTheJournal)
{
    TAcount& w = open();
    // Taken before any book is shown, because the counter label may be widened to fit its text;
    // only its right edge is fixed.
    const QRect designed = Probe(w).CELablel->geometry();
    // 150 001 two-line entries, then a four-line one: "Entry 150002 - 150003".
    Book book = ChartOnlyBook();
    book.resizeJournal(300005);
    for (std::int32_t k = 0; k <= book.LastLine; ++k) {
        EntryLine& line = book.Lines[std::size_t(k)];
        // Kinds alternate 1, 2 through the pairs, then run 1, 1, 2, 2 for the last four lines.
        line.LineKind = std::uint8_t(k < 300002 ? k % 2 + 1 : (k < 300004 ? 1 : 2));
        line.LineFolio = Currency::fromInt(101);
        line.LineAmount = Currency::fromInt(1);
        line.LineNote = (k < 300002 && k % 2 == 1) || k == book.LastLine ? QStringLiteral("_") : QString();
    }
    showBook(book, 300002);
    const QString counter = Probe(w).CELablel->text();
    EXPECT_EQ(counter, "Entry 150002 - 150003");
    EXPECT_GE(Probe(w).CELablel->width(), Probe(w).CELablel->fontMetrics().horizontalAdvance(counter));
    EXPECT_EQ(Probe(w).CELablel->geometry().right(), designed.right()) << "the counter keeps its right edge";

    // Laying the window out again keeps both.
    w.Form_Resize();
    EXPECT_GE(Probe(w).CELablel->width(), Probe(w).CELablel->fontMetrics().horizontalAdvance(counter));
    EXPECT_EQ(Probe(w).CELablel->geometry().right(), designed.right());
}
