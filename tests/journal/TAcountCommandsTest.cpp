// The entry commands of the main window: New Entry, compound lines, the Sum
// button, Delete Entry behind the administrator gate, Reconcile, and Copy
// and Paste Entry.

#include "MainWindowFixture.h"

#include "support/JournalBuilder.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "shell/Passit.h"
#include "core/Tmain.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "support/PasswordPrompt.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Entries numbered 1, 2, ..., the last one 41 when there are several; the
// amounts of entry i are 10 * i.
Book NumberedEntries(int count)
{
    Book book = ChartOnlyBook();
    for (int i = 1; i <= count; ++i)
        AppendSimpleEntry(book, QString::number(i == count && count > 1 ? 41 : i), 10 * i);
    return book;
}

// Gives one number for each journal line, not for each entry, so a two-line entry appears twice.
// The stored numbers are trimmed before they are joined.
QString Numbers(const Book& book)
{
    QStringList numbers;
    for (const EntryNumber& id : book.LineId)
        numbers << id.trimmed();
    return numbers.join(QLatin1Char(' '));
}

} // namespace

// Each test starts with no password entered and the prompt's session state reset, so a password
// accepted in one test cannot open the gate in another.
class EntryCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Passit::ResetSession();
        session().state().EnteredPassword.clear();
    }
};

TEST_F(EntryCommands, TheCommandsBuiltHereAreOffered)
{
    TAcount& w = open();
    for (MainAction command : {MainAction::NewEntry, MainAction::CopyEntry, MainAction::PasteEntry, MainAction::DeleteEntry})
        EXPECT_TRUE(w.action(command)->isEnabled()) << int(command);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.CalcButton[2]->isVisibleTo(w.ButtonBar)); // Copy and Paste icons
    EXPECT_TRUE(w.CalcButton[3]->isVisibleTo(w.ButtonBar));
}

TEST_F(EntryCommands, NewEntryAppendsANumberedEntryAndShowsIt)
{
    struct Case {
        std::int16_t autoIncrement;
        const char* dateText;
        const char* number;
    };
    const Case cases[] = {
        {1, "", "42"},          // an empty date field dates the entry today
        {0, "", ""},            // not numbered
        {1, "99/99/9999", "42"}, // an unreadable date too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoIncrement);
        TAcount& w = open();
        Book book = NumberedEntries(2);
        book.Settings.AutoIncrementId = c.autoIncrement;
        showBook(book, 0);
        // The text is put in while the first entry shows; whatever it holds, the new entry must be
        // dated today and the field rewritten in the book's date style.
        Probe(w).Datetext->setText(QString::fromLatin1(c.dateText));
        w.action(MainAction::NewEntry)->trigger();

        const Book& after = session().book();
        ASSERT_EQ(after.LastLine, 5);
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{4, 5}));
        EXPECT_EQ(w.ScrollAcc->ValueMax(), 5);
        EXPECT_EQ(after.LineId[4].trimmed(), QString::fromLatin1(c.number));
        EXPECT_EQ(after.LineId[5].trimmed(), QString::fromLatin1(c.number));
        EXPECT_EQ(Probe(w).JournalID->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(after.Lines[4].LineKind, DebitLine);
        EXPECT_EQ(after.Lines[5].LineKind, CreditLine);
        // An entry's note is kept on its last line, and an entry without a note holds an
        // underscore there.
        EXPECT_EQ(after.Lines[5].LineNote, "_");
        EXPECT_EQ(after.Lines[4].LineDate, TodayDate());
        EXPECT_EQ(Probe(w).Datetext->Text(), FormatEntryDate(TodayDate(), w.session()));
        EXPECT_TRUE(w.session().isChanged());
        // Both plus buttons show because the new entry is the journal's last, the only one that
        // takes further lines.
        EXPECT_TRUE(Probe(w).CompoundEntry[1]->isVisibleTo(Probe(w).eBox));
        EXPECT_TRUE(Probe(w).CompoundEntry[2]->isVisibleTo(Probe(w).eBox));
        EXPECT_EQ(w.StatusLabel->text(), "The Accounts are balanced");
    }
}

TEST_F(EntryCommands, NewEntryOnANewBooksUntypedEntryKeepsNothing)
{
    struct Case {
        const char* name;
        const char* folioTyped; // into the first debit row before New Entry
        std::int32_t lastLine;
        const char* number;
    };
    const Case cases[] = {
        {"nothing typed", "", 1, "1"},
        {"an account typed, still in its box", "101", 3, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAcount& w = openActive();
        Book book = ChartOnlyBook();
        book.Settings.AutoIncrementId = 1;
        NewStartJournal(book, TodayDate());
        showBook(book, 0);
        if (*c.folioTyped) {
            Probe(w).DebitFolio[0]->setFocus();
            QTest::keyClicks(Probe(w).DebitFolio[0], QString::fromLatin1(c.folioTyped));
        }
        w.action(MainAction::NewEntry)->trigger();

        const Book& after = session().book();
        ASSERT_EQ(after.LastLine, c.lastLine);
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{c.lastLine - 1, c.lastLine}));
        EXPECT_EQ(after.LineId[std::size_t(c.lastLine)].trimmed(), QString::fromLatin1(c.number));
        EXPECT_EQ(Probe(w).JournalID->text(), QString::fromLatin1(c.number));
        if (*c.folioTyped) {
            EXPECT_EQ(after.Lines[0].LineFolio, Currency::fromInt(101));
        }
    }
}

TEST_F(EntryCommands, ThePlusButtonsFollowNewEntryInTheTabOrderAndAddALineFromTheKeyboard)
{
    // Focus can only be checked in an active window, hence openActive in place of open.
    TAcount& w = openActive();
    showBook(NumberedEntries(1), 0);
    // Adds a last entry with one row on each side, since the plus buttons are offered only on the
    // last entry.
    w.editor().Command1_Click();
    // An entry typed field by field still runs from the debit to the credit side.
    Probe(w).DebitAmountText[0]->setFocus();
    QTest::keyClick(Probe(w).DebitAmountText[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Probe(w).CreditFolio[0]);
    const struct {
        const char* side;
        QWidget* before;
        int plus;
        Qt::Key key;
    } cases[] = {
        {"debit", w.Command1, 1, Qt::Key_Space},
        {"credit", Probe(w).CompoundEntry[1], 2, Qt::Key_Return},
    };
    // The Tab order under test is New Entry, debit plus, credit plus. The first round presses its
    // button with Space and the second with Return, so both keys are covered, and each press must
    // add exactly one line to the journal.
    for (const auto& c : cases) {
        c.before->setFocus();
        QTest::keyClick(c.before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Probe(w).CompoundEntry[std::size_t(c.plus)]) << c.side;
        const std::int32_t before = session().book().LastLine;
        QTest::keyClick(Probe(w).CompoundEntry[std::size_t(c.plus)], c.key);
        EXPECT_EQ(session().book().LastLine, before + 1) << c.side;
        // The focus goes on to the new row.
        EXPECT_EQ(QApplication::focusWidget(), c.plus == 1 ? Probe(w).DebitFolio[1] : static_cast<QWidget*>(Probe(w).CreditFolio[1]))
            << c.side;
    }
}

TEST_F(EntryCommands, CompoundLinesJoinTheirSideAndStopAtThirtyOne)
{
    TAcount& w = open();
    showBook(NumberedEntries(1), 0);
    w.editor().Command1_Click(); // lines 2 (debit) and 3 (credit)
    Probe(w).AccNote->setText(QStringLiteral("rent"));
    QTest::keyClick(Probe(w).AccNote, Qt::Key_S);
    ASSERT_EQ(session().book().Lines[3].LineNote, "rents");
    w.session().markSaved();

    w.editor().CompoundEntry_Click(1);
    // A reference to the live book, so the checks further down see each later change.
    const Book& book = session().book();
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 4}));
    EXPECT_EQ(book.Lines[3].LineKind, DebitLine);
    EXPECT_EQ(book.Lines[4].LineKind, CreditLine);
    EXPECT_EQ(book.Lines[4].LineNote, "rents");
    EXPECT_EQ(book.Lines[3].LineNote, "");
    EXPECT_EQ(w.editor().debitRowLine(1), 3);
    EXPECT_EQ(w.editor().creditRowLine(0), 4);
    EXPECT_TRUE(Probe(w).DebitFolio[1]->isVisibleTo(Probe(w).eBox));
    EXPECT_TRUE(w.session().isChanged());
    EXPECT_EQ(Probe(w).CELablel->text(), "Entry 2 - 3");

    // Typing into the new row writes its own line.
    QTest::keyClicks(Probe(w).DebitAmountText[1], QStringLiteral("7"));
    EXPECT_EQ(book.Lines[3].LineAmount, Currency::fromInt(7));

    // Rows count from 0. The entry already has debit rows 0 and 1, so 29 more bring the last to
    // 30, which is 31 rows. The debit button then hides while the credit side can still grow.
    for (int i = 0; i < 29; ++i)
        w.editor().CompoundEntry_Click(1);
    EXPECT_EQ(Probe(w).LastDebitRow, 30);
    EXPECT_FALSE(Probe(w).CompoundEntry[1]->isVisibleTo(Probe(w).eBox));
    EXPECT_TRUE(Probe(w).CompoundEntry[2]->isVisibleTo(Probe(w).eBox));
    // Taken with the debit side full; the click that follows calls the handler directly, so the
    // limit must hold in the handler and not only by hiding the button.
    const std::int32_t lastLine = book.LastLine;
    w.editor().CompoundEntry_Click(1); // a 32nd debit line is never added
    EXPECT_EQ(book.LastLine, lastLine);
    w.editor().CompoundEntry_Click(2);
    EXPECT_EQ(Probe(w).LastCreditRow, 1);

    // Only the journal's last entry takes lines.
    w.ScrollAcc->setValue(0);
    w.editor().CompoundEntry_Click(2);
    // The one line over the noted count is the credit line added just before. The click made while
    // the first entry shows adds nothing.
    EXPECT_EQ(session().book().LastLine, lastLine + 1);
}

TEST_F(EntryCommands, TheSumButtonFillsTheMissingSide)
{
    TAcount& w = open();
    showBook(NumberedEntries(1), 0);
    w.editor().Command1_Click();
    // With 100 on the debit side only, the entry is out by 100, and that is what makes the Sum
    // button appear.
    QTest::keyClicks(Probe(w).DebitAmountText[0], QStringLiteral("100"));
    EXPECT_EQ(w.StatusLabel->text(), "Debit : 100.00     Credit : 0.00     Balance : 100.00  ");
    ASSERT_TRUE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
    // The amount goes into the box and the journal line alike; with both sides at 100 the status
    // text turns black and the button hides again.
    w.editor().CalcCompound_Click();
    EXPECT_EQ(Probe(w).CreditAmountText[0]->text(), "100");
    EXPECT_EQ(session().book().Lines[3].LineAmount, Currency::fromInt(100));
    EXPECT_EQ(w.StatusLabel->text(), "Debit : 100.00     Credit : 100.00");
    EXPECT_EQ(w.StatusLabel->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_FALSE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));

    // Three debit rows of 10, 20 and 30 and one empty credit row.
    w.editor().Command1_Click();
    w.editor().CompoundEntry_Click(1);
    w.editor().CompoundEntry_Click(1);
    // The empty credit row must get the total of the other side, 10 + 20 + 30 = 60. It is the
    // entry's last line, so it is read back at LastLine.
    for (int row = 0; row < 3; ++row)
        QTest::keyClicks(Probe(w).DebitAmountText[std::size_t(row)], QString::number(10 * (row + 1)));
    w.editor().CalcCompound_Click();
    EXPECT_EQ(Probe(w).CreditAmountText[0]->text(), "60");
    EXPECT_EQ(session().book().Lines[std::size_t(session().book().LastLine)].LineAmount, Currency::fromInt(60));
}

TEST_F(EntryCommands, TheSumButtonNeverWritesIntoAReadOnlyEntry)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    // The first entry is left 100 out of balance, so there is something for the Sum button to fill
    // in. With the administrator password set and 20 entries after it, it shows read-only, which
    // the ASSERT below confirms before anything is tried.
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 101, 100}, {CreditLine, 102, 0}});
    for (int i = 0; i < 20; ++i)
        AppendSimpleEntry(book, QString::number(i + 2));
    book.Settings.AdminPassword = QStringLiteral("boss");
    showBook(book, 0);
    ASSERT_FALSE(Probe(w).CreditAmountText[0]->isEnabled());
    // A new layout (the compound scroller, a resize) shows the button.
    Probe(w).DrCrArrange();
    ASSERT_TRUE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
    // The button shows, yet the click must leave the line's amount at zero, the box empty and the
    // book unchanged.
    w.editor().CalcCompound_Click();
    EXPECT_EQ(session().book().Lines[1].LineAmount, Currency());
    EXPECT_EQ(Probe(w).CreditAmountText[0]->text(), "");
    EXPECT_FALSE(w.session().isChanged());
}

TEST_F(EntryCommands, DeletingShowsTheFollowingOrTheNewLastEntryOrStartsAfresh)
{
    struct Case {
        const char* name;
        int entries;
        std::int32_t shown;
        EntryBounds after;
        const char* numbers;
    };
    const Case cases[] = {
        {"middle", 3, 2, {2, 3}, "1 1 41 41"},
        {"last", 3, 4, {2, 3}, "1 1 2 2"},
        {"only", 1, 0, {0, 1}, "1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAcount& w = open();
        showBook(NumberedEntries(c.entries), c.shown);
        // Noted after the book is shown, so the deletion alone must account for the single step in
        // the count.
        const std::int32_t changes = session().state().ChangeCount;
        w.action(MainAction::DeleteEntry)->trigger();
        EXPECT_EQ(w.editor().shownEntry(), c.after);
        EXPECT_EQ(Numbers(session().book()), QString::fromLatin1(c.numbers));
        EXPECT_EQ(w.ScrollAcc->ValueMax(), session().book().LastLine);
        EXPECT_EQ(session().state().ChangeCount, changes + 1);
        EXPECT_TRUE(w.session().isChanged());
        EXPECT_EQ(MessageSeam::modalsShown(), 0); // no administrator password, no prompt
    }
    // The fresh entry is dated today, empty, and takes compound lines.
    EXPECT_EQ(session().book().Lines[0].LineDate, TodayDate());
    EXPECT_EQ(session().book().Lines[0].LineAmount, Currency());
    // The loop's own reference is out of scope here, so the fixture's pointer to the last opened
    // window is used.
    EXPECT_TRUE(Probe(*window).CompoundEntry[1]->isVisibleTo(Probe(*window).eBox));
    EXPECT_TRUE(Probe(*window).CompoundEntry[2]->isVisibleTo(Probe(*window).eBox));
}

TEST_F(EntryCommands, DeletingAsksForTheAdministratorPasswordOnly)
{
    struct Case {
        const char* admin;
        const char* typed;
        bool prompted;
        bool deleted;
    };
    // Only the administrator password passes; the file password is refused both when typed and
    // when it is left over from opening the book. A refused deletion leaves LastLine at 5, and an
    // accepted one removes two lines and leaves 3.
    const Case cases[] = {
        {"boss", "", true, false},      // the prompt closed without typing
        {"boss", "file", true, false},  // the file password does not pass
        {"boss", "boss", true, true},
        {"", "", false, true},          // no administrator password: no prompt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears the count of modal windows, so each round sees only its own prompt.
        MessageSeam::clear();
        TAcount& w = open();
        Book book = NumberedEntries(3);
        book.Settings.AdminPassword = QString::fromLatin1(c.admin);
        book.Settings.FilePassword = QStringLiteral("file");
        showBook(book, 2);
        session().state().EnteredPassword = QStringLiteral("file"); // left from opening the book
        if (c.prompted)
            AnswerPasswordPrompt(QString::fromLatin1(c.typed));
        w.editor().ArUshore_Click();
        EXPECT_EQ(MessageSeam::modalsShown(), c.prompted ? 1 : 0);
        EXPECT_EQ(session().book().LastLine, c.deleted ? 3 : 5);
        EXPECT_EQ(w.session().isChanged(), c.deleted);
        // The prompt replaces the remembered password, and nothing is left of it afterwards,
        // whether it passed or not. Without a prompt the file password stays as it was.
        EXPECT_EQ(session().state().EnteredPassword, c.prompted ? "" : "file");
    }
}

TEST_F(EntryCommands, ReconcileTogglesEveryLineOfTheEntryEvenReadOnly)
{
    TAcount& w = open();
    Book book = NumberedEntries(1);
    AppendEntry(book, QStringLiteral("2"), {{DebitLine, 101, 1}, {DebitLine, 102, 1}, {CreditLine, 103, 2}});
    for (int i = 0; i < 20; ++i)
        AppendSimpleEntry(book, QString::number(i + 3));
    book.Settings.AdminPassword = QStringLiteral("boss");
    showBook(book, 2);
    ASSERT_FALSE(Probe(w).JournalID->isEnabled());

    // The click takes the index by reference and flips it, 0 to 1 and back to 0, so the same
    // variable is passed to the second call.
    int Index = 0;
    Probe(w).Reconcile_Click(Index);
    EXPECT_EQ(Index, 1);
    for (std::size_t k : {2, 3, 4})
        EXPECT_EQ(session().book().Lines[k].LineReconciled, 1);
    EXPECT_EQ(session().book().Lines[1].LineReconciled, 0);
    EXPECT_TRUE(Probe(w).Reconcile[1]->isVisibleTo(Probe(w).xFrame1));
    EXPECT_TRUE(w.session().isChanged());

    Probe(w).Reconcile_Click(Index);
    EXPECT_EQ(Index, 0);
    for (std::size_t k : {2, 3, 4})
        EXPECT_EQ(session().book().Lines[k].LineReconciled, 0);
    EXPECT_FALSE(Probe(w).Reconcile[1]->isVisibleTo(Probe(w).xFrame1));
}

TEST_F(EntryCommands, CopyThenPasteAppendsTheSameEntryDatedToday)
{
    TAcount& w = open();
    Book book = NumberedEntries(2);
    AppendEntry(book, QStringLiteral("7"), {{DebitLine, 101, 5}, {DebitLine, 102, 7.5}, {CreditLine, 103, 12.5}},
                QStringLiteral("stock"));
    showBook(book, 4);
    w.action(MainAction::CopyEntry)->trigger();
    // One row for each line: debit folio, credit folio, account name, amount and note, parted by
    // tabs. The folio's column tells the side, the note stands only on the last row, and the
    // closing NV without a line end marks the text as an entry.
    EXPECT_EQ(Clipboard::text(),
              "101\t\tAccount 1\t5\t\r\n102\t\tAccount 2\t7.5\t\r\n\t103\tAccount 3\t12.5\tstock\r\nNV");
    EXPECT_FALSE(w.session().isChanged());

    w.action(MainAction::PasteEntry)->trigger();
    const Book& after = session().book();
    ASSERT_EQ(after.LastLine, 9);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{7, 9}));
    EXPECT_EQ(w.ScrollAcc->ValueMax(), 9);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(after.Lines[7 + k].LineKind, after.Lines[4 + k].LineKind);
        EXPECT_EQ(after.Lines[7 + k].LineFolio, after.Lines[4 + k].LineFolio);
        EXPECT_EQ(after.Lines[7 + k].LineAmount, after.Lines[4 + k].LineAmount);
        EXPECT_EQ(after.Lines[7 + k].LineNote, after.Lines[4 + k].LineNote);
        EXPECT_EQ(after.Lines[7 + k].LineDate, TodayDate());
        EXPECT_EQ(after.LineId[7 + k].trimmed(), "8"); // one more than the entry before it
    }
    EXPECT_EQ(Probe(w).AccNote->text(), "stock");
    EXPECT_TRUE(w.session().isChanged());
}

// Two programs, one under each locale: what one copies, the other pastes
// with the same accounts and figures.
TEST_F(EntryCommands, AnEntryCopiedUnderOneLocaleIsPastedExactlyUnderAnother)
{
    Book book = LedgerChartBook();
    // Both the folio 110.1 and the amount 1234.56 have a fraction, so a reader that took the
    // writer's decimal sign for a thousands sign would get another account as well as another sum.
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110.1, 1234.56}, {CreditLine, 400, 1234.56}},
                QStringLiteral("Float"));
    const std::pair<const char*, const char*> programs[] = {
        {"de_DE", "en_US"}, {"en_US", "de_DE"}, {"fr_FR", "ja_JP"}, {"de_CH", "en_IN"}};
    for (const auto& [writer, reader] : programs) {
        SCOPED_TRACE(std::string(writer) + " to " + reader);
        {
            // The writer's locale lasts only for this block. The clipboard is what carries the
            // entry over to the window opened under the reader's locale.
            ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(writer))));
            open();
            showBook(book, 0);
            window->action(MainAction::CopyEntry)->trigger();
        }
        ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(reader))));
        TAcount& w = open();
        showBook(book, 0);
        w.action(MainAction::PasteEntry)->trigger();
        const Book& after = session().book();
        ASSERT_EQ(after.LastLine, 3);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(after.Lines[2 + k].LineFolio, book.Lines[k].LineFolio);
            EXPECT_EQ(after.Lines[2 + k].LineAmount, book.Lines[k].LineAmount);
        }
        // The name belongs to the account with folio 110.1, so finding it shows that the fraction
        // of the folio survived.
        EXPECT_EQ(Probe(w).DebitAccName[0]->currentText(), QStringLiteral("Petty cash"));
    }
}

TEST_F(EntryCommands, PasteRefusesWhatIsNotAWholeEntry)
{
    TAcount& w = open();
    showBook(NumberedEntries(2), 0);
    const Book before = session().book();
    // 32 debits of 1 against a credit of 32: the entry balances, so it is refused for its size
    // alone, one line over the 31 a side can hold.
    QString tooMany;
    for (int i = 0; i < 32; ++i)
        tooMany += QStringLiteral("101\t\t\t1\t\r\n");
    tooMany += QStringLiteral("\t102\t\t32\t_\r\nNV");
    struct Case {
        QString text;
        bool message;
    };
    // Text that does not end exactly in NV is no copied entry and is passed over silently, even if
    // only a line end follows the mark. Text with the mark that cannot be used, for want of a
    // credit line, for too many lines or for an ambiguous amount, is refused with a message in the
    // status label.
    const Case cases[] = {
        {QStringLiteral("just text"), false},
        {QStringLiteral("101\t\t\t1\t\r\n\t102\t\t1\t_\r\nNV\r\n"), false},
        {QStringLiteral("101\t\t\t1\t_\r\nNV"), true},
        {tooMany, true},
        {QStringLiteral("101\t\t\t1.234,56\t\r\n\t102\t\t1.234,56\t_\r\nNV"), true}, // read only by guessing
    };
    for (const Case& c : cases) {
        // Emptied first, so any text found after the paste comes from that paste and not from
        // showing the book or from the case before.
        w.StatusLabel->clear();
        Clipboard::setText(c.text);
        w.editor().PageTheEntry_Click();
        EXPECT_EQ(session().book().LastLine, before.LastLine);
        EXPECT_EQ(session().book().Lines, before.Lines);
        EXPECT_EQ(w.StatusLabel->text().isEmpty(), !c.message) << c.text.left(20).toStdString();
    }
    EXPECT_FALSE(w.session().isChanged());
}
