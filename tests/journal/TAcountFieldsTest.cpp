// Typing into the entry fields of the main window: what each field takes,
// what it writes into the journal and when, and its messages.

#include "MainWindowFixture.h"

#include "support/JournalBuilder.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/Tmain.h"
#include "controls/AmountBoxMark.h"
#include "controls/ImageControl.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

namespace {

// Entries: 0..1 "1" (101 / 102, 10), 2..3 "2", 4..5 "3".
Book ThreeSimpleEntries()
{
    // In the builder's chart, folios 101, 102 and 103 are named Account 1, 2 and 3. Each entry
    // debits 101 and credits 102, so its even line is the debit and its odd line the credit.
    Book book = ChartOnlyBook();
    for (int i = 1; i <= 3; ++i)
        AppendSimpleEntry(book, QString::number(i));
    // The list holds the names apart from the chart, in the chart's order, and has to agree with
    // it for a chosen name to lead to the right folio.
    book.AccountList = QStringList{QStringLiteral("Account 1"), QStringLiteral("Account 2"), QStringLiteral("Account 3")};
    return book;
}

// Types into a box as the keyboard does, replacing what it shows.
void Retype(QLineEdit* box, const QString& text)
{
    // Setting the text sends no key event, so the clearing itself does not count as typing. The
    // characters that follow each come with a press and a release. An empty text would send no key
    // at all, which is why a cleared box needs real Backspace presses.
    box->setText(QString());
    QTest::keyClicks(box, text);
}

// A key release with no press before it.
void ReleaseOnly(QWidget* widget, Qt::Key key, const QString& text)
{
    // This arrives, for example, when a key was pressed in one widget and let go in another. The
    // box gets an event that carries a character though its own text never changed.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Day-first dates as in DayFirstLocale, with the two number marks exchanged: 1234.5 is written
// 1.234,5.
SystemLocale CommaSystem()
{
    SystemLocale locale = DayFirstLocale();
    locale.decimalChar = QLatin1Char(',');
    locale.groupChar = QLatin1Char('.');
    return locale;
}

// The label's text colour tells a warning from plain information: red for what needs attention,
// black otherwise.
QColor StatusColour(const TAcount& w)
{
    return w.StatusLabel->palette().color(QPalette::WindowText);
}

const QColor Red(0xFF, 0, 0);
const QColor Black(0, 0, 0);

} // namespace

using EntryFields = MainWindowTest;

TEST_F(EntryFields, AFolioTypedIsStoredAndNamesItsAccount)
{
    // What is typed, what the box then shows, the folio stored in the line and the account name
    // beside it.
    struct Case {
        bool commaSystem;
        const char* typed;
        const char* shows;
        double folio;
        const char* name;
    };
    const Case cases[] = {
        {false, "103", "103", 103, "Account 3"},
        {false, "110-1", "110-1", 110.1, ""},   // the dash is the decimal point
        {true, "110-1", "110-1", 110.1, ""},    // on a comma system too
        {true, "110,1", "110,1", 110.1, ""},
        {false, "1a0x2", "102", 102, "Account 2"}, // letters never reach the box
        {false, "", "", 0, ""},                // a cleared box stores 0 and no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The locale has to be in force before the window is opened and the book shown, so that
        // both work with the marks of this case. It lasts until the end of the loop body.
        ScopedLocale locale(c.commaSystem ? CommaSystem() : DayFirstLocale());
        TAcount& w = open();
        showBook(ThreeSimpleEntries(), 2);
        // Tests for an empty string: the first character of "" is the terminating zero.
        if (*c.typed) {
            Retype(Probe(w).CreditFolio[0], QString::fromLatin1(c.typed));
        } else {
            // Backspace over the whole folio, as a user clears it.
            QTest::keyClick(Probe(w).CreditFolio[0], Qt::Key_End);
            // Three presses for the three digits of the stored folio, 102.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(Probe(w).CreditFolio[0], Qt::Key_Backspace);
        }
        EXPECT_EQ(Probe(w).CreditFolio[0]->text(), QString::fromLatin1(c.shows));
        EXPECT_EQ(session().book().Lines[3].LineFolio, Currency::fromDouble(c.folio));
        EXPECT_EQ(Probe(w).CreditAccName[0]->currentText(), QString::fromLatin1(c.name));
        EXPECT_EQ(session().book().Lines[2].LineFolio, Currency::fromInt(101)); // the other side is left alone
        EXPECT_TRUE(w.session().isChanged());
    }
}

TEST_F(EntryFields, LeavingAFolioOfNoAccountSaysSoButKeepsIt)
{
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 0);
    Retype(Probe(w).DebitFolio[0], QStringLiteral("999"));
    // The handler is called directly, so the check needs no focus. The folio was stored by the
    // typing; leaving the box only adds the message.
    Probe(w).DebitFolio_LostFocus(0);
    EXPECT_EQ(w.StatusLabel->text(), "999 : This account does not exists...");
    EXPECT_EQ(session().book().Lines[0].LineFolio, Currency::fromInt(999));
    EXPECT_EQ(Probe(w).DebitAccName[0]->currentText(), "");

    // A cleared folio or a known one says nothing.
    w.StatusLabel->clear();
    // Folio 0 stands for no account chosen, so it is not reported as unknown. The status text is
    // checked once after both cases, which works because it was cleared before them.
    Retype(Probe(w).DebitFolio[0], QStringLiteral("0"));
    Probe(w).DebitFolio_LostFocus(0);
    Retype(Probe(w).DebitFolio[0], QStringLiteral("102"));
    Probe(w).DebitFolio_LostFocus(0);
    EXPECT_EQ(w.StatusLabel->text(), "");
}

// The folio box reads folios as the amount boxes read amounts: "110,1"
// under a "." system (once folio 1101, its "," dropped) is no folio: the
// box shows it marked and the line takes no account. Save then names the
// entry and the box's text (for a folio outside the chart, that the account
// does not exist) and writes nothing.
TEST_F(EntryFields, AFolioWithTheOtherMarkIsMarkedAndNeverSaved)
{
    // The mark a folio may carry depends on the system. A "." or "-" is read as the decimal point
    // on both, a "," only where it is the system's decimal mark. More than one mark, as in
    // "110,1,2" or "1.1.0", is never a folio. In "400,2" the digits before the mark name a real
    // account, and it must not be taken for that one.
    const struct {
        bool commaSystem;
        const char* typed;
        double folio;
        bool marked;
        const char* name;
    } cases[] = {
        {false, "110,1", 0, true, ""},              {true, "110,1", 110.1, false, "Petty cash"},
        {false, "110.1", 110.1, false, "Petty cash"}, {true, "110.1", 110.1, false, "Petty cash"},
        {false, "110-1", 110.1, false, "Petty cash"}, {false, "110,1,2", 0, true, ""},
        {true, "1.1.0", 0, true, ""},               {false, "999", 999, false, ""},
        {false, "400,2", 0, true, ""},              {true, "400", 400, false, "Sales"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.commaSystem ? " on a comma system" : ""));
        ScopedLocale locale(c.commaSystem ? CommaSystem() : DayFirstLocale());
        TAcount& w = open();
        Book book = LedgerChartBook();
        // The entry balances and has its number, so a refusal to save can only come from the folio
        // typed.
        AppendEntry(book, QStringLiteral("1"), {Dr(110, 10), Cr(400, 10)});
        showBook(book, 0);
        QLineEdit* box = Probe(w).CreditFolio[0];
        Retype(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "no key is dropped";
        EXPECT_EQ(AmountBoxMarked(box), c.marked);
        // A marked box leaves 0 in the line, not the old folio 400 and not the digits with the
        // mark left out. For "999" the text is a proper folio, so it is stored even though no
        // account has it.
        EXPECT_EQ(session().book().Lines[1].LineFolio, Currency::fromDouble(c.folio));
        EXPECT_EQ(Probe(w).CreditAccName[0]->currentText(), QString::fromLatin1(c.name));

        // Save goes on to ask for a file name only for a folio of the chart.
        const bool inChart = *c.name != 0;
        // Drops anything shown while typing, so that the prompts collected below come from saving
        // alone.
        MessageSeam::clear();
        w.SaveFile_Click(0);
        QStringList prompts;
        for (const ShownMessage& message : MessageSeam::shown())
            prompts << message.prompt;
        // A marked box is named with its entry; a folio outside the chart is said so.
        const QStringList refused{c.marked ? QStringLiteral("Entry 1: \"%1\" is not a folio. Mend the box first.")
                                                 .arg(QString::fromLatin1(c.typed))
                                           : QString::fromLatin1(c.typed)
                                                 + QStringLiteral(" : This account does not exists...")};
        // There are two kinds of refusal: an unreadable folio is named together with its entry,
        // while a readable one outside the chart gets the same sentence as on leaving the box.
        EXPECT_EQ(prompts, inChart ? QStringList() : refused);
        EXPECT_EQ(MessageSeam::modalsShown() > 0, inChart) << "the file dialog";
    }
}

TEST_F(EntryFields, NothingIsWrittenWithoutAChangeByTheUser)
{
    TAcount& w = open();
    Book book = ThreeSimpleEntries();
    // Stored values whose shown text differs: an unknown folio, a note with
    // blanks around it, two accounts of the same name, a date.
    book.resizeChart(3);
    book.AccName[3] = QStringLiteral("Account 1");
    book.AccFolio[3] = Currency::fromInt(105);
    book.Lines[2].LineFolio = Currency::fromInt(105);
    // No account has folio 102.5, so its name box is empty; leaving that box must not be taken as
    // clearing the folio.
    book.Lines[3].LineFolio = Currency::fromDouble(102.5);
    book.Lines[3].LineNote = QStringLiteral(" rent ");
    showBook(book, 2);
    EXPECT_EQ(Probe(w).DebitAccName[0]->currentText(), "Account 1");
    // Copied after the display and not before it, because showing an entry may itself tidy the
    // book. The comparison below is then about the keys and the leave handlers only.
    const Book shown = session().book();

    for (QLineEdit* box : {Probe(w).DebitFolio[0], Probe(w).CreditFolio[0], Probe(w).DebitAmountText[0], Probe(w).JournalID}) {
        ReleaseOnly(box, Qt::Key_5, QStringLiteral("5")); // a release alone
        QTest::keyClick(box, Qt::Key_Left);               // a key that changes no text
    }
    // Each handler runs on a field that was not edited. They must tell an edit from a mere
    // difference between the shown text and the stored value, for instance the trimmed note or the
    // formatted date.
    Probe(w).DebitFolio_LostFocus(0);
    Probe(w).CreditFolio_LostFocus(0);
    Probe(w).DebitAccName_LostFocus(0);
    Probe(w).CreditAccName_LostFocus(0);
    Probe(w).DateText_LostFocus();

    // The lines and the entry numbers are kept in separate arrays, so both have to be compared.
    EXPECT_EQ(session().book().Lines, shown.Lines);
    EXPECT_EQ(session().book().LineId, shown.LineId);
    EXPECT_FALSE(w.session().isChanged());
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(EntryFields, AmountsAreStoredAndTheEntryTotalled)
{
    // The caption is the whole status text after typing: both totals and, where they differ, the
    // balance.
    struct Case {
        bool commaSystem;
        const char* typed;
        const char* shows;
        double amount;
        const char* caption;
    };
    // The credit side stays at 10 throughout. The balance is debit less credit: 1234.5 - 10 =
    // 1224.5, and 5 - 10 = -5, which is written as (5.00). With 10 on both sides the balance part
    // is left out. The marks in the caption follow the system, as those in the box do.
    const Case cases[] = {
        {false, "100", "100", 100, "Debit : 100.00     Credit : 10.00     Balance : 90.00  "},
        {false, "1,234.5", "1,234.5", 1234.5, "Debit : 1,234.50     Credit : 10.00     Balance : 1,224.50  "},
        {true, "1.234,5", "1.234,5", 1234.5, "Debit : 1.234,50     Credit : 10,00     Balance : 1.224,50  "},
        {false, "-5x", "5", 5, "Debit : 5.00     Credit : 10.00     Balance : (5.00)  "}, // no minus, no letters
        {false, "10", "10", 10, "Debit : 10.00     Credit : 10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScopedLocale locale(c.commaSystem ? CommaSystem() : DayFirstLocale());
        TAcount& w = open();
        showBook(ThreeSimpleEntries(), 0);
        Retype(Probe(w).DebitAmountText[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(Probe(w).DebitAmountText[0]->text(), QString::fromLatin1(c.shows));
        // The grouping mark is only for reading: "1,234.5" and, on the comma system, "1.234,5"
        // both store 1234.5.
        EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromDouble(c.amount));
        EXPECT_EQ(w.StatusLabel->text(), QString::fromLatin1(c.caption));
        // Black only when the debit equals the credit amount of 10; any other amount leaves the
        // entry unbalanced and the caption red.
        EXPECT_EQ(StatusColour(w), c.amount == 10 ? Black : Red);
        EXPECT_TRUE(w.session().isChanged());
    }
}

TEST_F(EntryFields, ClearingAnAmountStoresZeroAndTheSumButtonOffersTheOtherSide)
{
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 0);
    // Fixes the starting text so that two Backspaces are known to empty the box; End puts the
    // cursor behind the last digit first.
    Probe(w).DebitAmountText[0]->setText(QStringLiteral("10"));
    QTest::keyClick(Probe(w).DebitAmountText[0], Qt::Key_End);
    QTest::keyClick(Probe(w).DebitAmountText[0], Qt::Key_Backspace);
    QTest::keyClick(Probe(w).DebitAmountText[0], Qt::Key_Backspace);
    // An empty box counts as 0. The line must not keep 1, the amount left after the first
    // Backspace.
    EXPECT_EQ(session().book().Lines[0].LineAmount, Currency());
    EXPECT_EQ(w.StatusLabel->text(), "Debit : 0.00     Credit : 10.00     Balance : (10.00)  ");
    // With 0 against 10 the entry is out of balance, and the button to make it up appears.
    EXPECT_TRUE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
}

TEST_F(EntryFields, AmountBoxesTakeCopyAndPasteButNotCutNorANegativePaste)
{
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 0);
    QLineEdit* box = Probe(w).DebitAmountText[0];

    // Everything is selected before each shortcut, so a cut that went through would empty the box
    // and a paste replaces the whole text.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "10");

    Clipboard::setText(QStringLiteral("250"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "250");
    EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromInt(250));

    // The paste is refused as a whole. If only the minus were dropped, as happens with a typed
    // one, 5 would replace the 250.
    Clipboard::setText(QStringLiteral("-5"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromInt(250));
    EXPECT_EQ(box->text(), "250");
}

TEST_F(EntryFields, TheDateIsWrittenOnLeavingOnlyWhenChangedAndCheckedFirst)
{
    // Makes 05/06/2021 the fifth of June; under a month-first system the same text would be
    // another day.
    ScopedLocale locale(DayFirstLocale());
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 2);
    const DateValue today = TodayDate();
    QLineEdit* box = Probe(w).Datetext->DateX;

    // Under this locale the date mark is "/", so the "." never reaches the box and the digits
    // around it close up.
    Retype(box, QStringLiteral("05.06/2021")); // "." is refused
    EXPECT_EQ(box->text(), "0506/2021");
    Retype(box, QStringLiteral("05/06/2021"));
    Probe(w).DateText_LostFocus();
    const DateValue june5 = QDateToDate(QDate(2021, 6, 5));
    EXPECT_EQ(session().book().Lines[2].LineDate, june5);
    EXPECT_EQ(session().book().Lines[3].LineDate, june5);
    EXPECT_EQ(session().book().Lines[1].LineDate, 45000);
    EXPECT_TRUE(w.session().isChanged());

    // There is no day 32 and no month 13. After the message today's date takes the place of the
    // typed one, in both lines and in the box, so the 5 June stored before is gone too.
    Retype(box, QStringLiteral("32/13/2020"));
    Probe(w).DateText_LostFocus();
    // Stops the test when there is no message, as the next line reads the first one.
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown().front().prompt, "Invalid Date");
    EXPECT_EQ(session().book().Lines[2].LineDate, today);
    EXPECT_EQ(session().book().Lines[3].LineDate, today);
    EXPECT_EQ(box->text(), FormatEntryDate(today, w.session()));
}

// In the C locale the system's short date writes the month by name; the
// box accepts that form as it is typed.
TEST_F(EntryFields, TheDateBoxTakesTheFormItShows)
{
    ScopedLocale locale(SystemLocale::fromQLocale(QLocale::c()));
    TAcount& w = open();
    Book book = ThreeSimpleEntries();
    book.Settings.DateStyleIndex = 0; // the system's short date
    showBook(book, 2);
    const DateValue day = QDateToDate(QDate(2026, 12, 13));
    // The rest of the test rests on this form. If the date were shown otherwise, typing this text
    // would prove nothing, so the test stops here.
    ASSERT_EQ(FormatEntryDate(day, w.session()), QStringLiteral("13 Dec 2026"));
    QLineEdit* box = Probe(w).Datetext->DateX;

    // The letters and blanks of the month form have to pass the same key filter that refuses a "."
    // elsewhere; which characters pass depends on the date form in force.
    Retype(box, QStringLiteral("13 Dec 2026"));
    EXPECT_EQ(box->text(), QStringLiteral("13 Dec 2026"));
    Probe(w).DateText_LostFocus();
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    EXPECT_EQ(session().book().Lines[2].LineDate, day);
}

// Under de_DE and de_CH the date box shows 15.01.27 and takes that form as
// it is typed, "." and all.
TEST_F(EntryFields, TheDateBoxTakesTheLocalesDotSeparatedDates)
{
    for (const char* name : {"de_DE", "de_CH"}) {
        SCOPED_TRACE(name);
        ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(name))));
        TAcount& w = open();
        Book book = ThreeSimpleEntries();
        book.Settings.DateStyleIndex = 0; // the system's short date
        showBook(book, 2);
        const DateValue day = QDateToDate(QDate(2027, 1, 15));
        // The year has only two digits here, so on leaving the box "27" has to be read back as
        // 2027 for the stored day to match.
        ASSERT_EQ(FormatEntryDate(day, w.session()), QStringLiteral("15.01.27"));
        QLineEdit* box = Probe(w).Datetext->DateX;
        Retype(box, QStringLiteral("15.01.27"));
        EXPECT_EQ(box->text(), QStringLiteral("15.01.27"));
        Probe(w).DateText_LostFocus();
        EXPECT_TRUE(MessageSeam::shown().isEmpty());
        EXPECT_EQ(session().book().Lines[2].LineDate, day);
        EXPECT_EQ(session().book().Lines[3].LineDate, day);
    }
}

TEST_F(EntryFields, UpAndDownInTheDateStoreItThenMove)
{
    ScopedLocale locale(DayFirstLocale());
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 2);
    QLineEdit* box = Probe(w).Datetext->DateX;
    Retype(box, QStringLiteral("01/02/2022"));
    // The text is still unsaved when Up is pressed. Both lines of entry 2..3 must get 1 February
    // 2022 before the display moves on, since the box then belongs to another entry.
    PressKey(box, Qt::Key_Up);
    EXPECT_EQ(session().book().Lines[3].LineDate, QDateToDate(QDate(2022, 2, 1)));
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1}));
    // The box now shows entry 0..1 and there is none before it.
    PressKey(box, Qt::Key_Up); // at the first entry it shows again
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1}));
    PressKey(box, Qt::Key_Down);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{2, 3}));
    // Goes straight to the last entry, 4..5, to try the other end.
    w.ScrollAcc->setValue(4);
    PressKey(box, Qt::Key_Down); // at the last entry it shows again
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{4, 5}));
}

TEST_F(EntryFields, NavigationKeysInTheBoxesMoveBetweenEntriesAndWriteNothing)
{
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 2);
    // Taken after the display, as the state that the key presses must leave alone.
    const Book shown = session().book();
    struct Case {
        QWidget* box;
        Qt::Key key;
        EntryBounds before;
        EntryBounds after;
    };
    // The cases form one walk: each starts at the entry where the one before it ended, so their
    // order can't be changed freely. Up and Down move by one entry and stay put at the ends.
    // PageDown in a box does not move at all.
    const Case cases[] = {
        {Probe(w).DebitFolio[0], Qt::Key_Down, {2, 3}, {4, 5}},
        {Probe(w).CreditAmountText[0], Qt::Key_Down, {4, 5}, {4, 5}}, // the last entry shows again
        {Probe(w).AccNote, Qt::Key_Up, {4, 5}, {2, 3}},
        {Probe(w).JournalID, Qt::Key_Up, {2, 3}, {0, 1}},
        {Probe(w).CreditFolio[0], Qt::Key_Up, {0, 1}, {0, 1}},
        {Probe(w).DebitAmountText[0], Qt::Key_PageDown, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        // A wrong step would make every later case fail as well, so the walk stops at the first
        // one that starts in the wrong place.
        ASSERT_EQ(w.editor().shownEntry(), c.before);
        PressKey(c.box, c.key);
        EXPECT_EQ(w.editor().shownEntry(), c.after);
    }
    EXPECT_EQ(session().book().Lines, shown.Lines);
    EXPECT_FALSE(w.session().isChanged());
}

TEST_F(EntryFields, AccountNamesCompleteAsTypedAndWriteTheirFolio)
{
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 0);
    QComboBox* debitName = Probe(w).DebitAccName[0];

    // Empties the box without a key event; the line still has its old folio until the typing below
    // finds an account.
    debitName->setEditText(QString());
    QTest::keyClicks(debitName, QStringLiteral("Account 3"));
    EXPECT_EQ(debitName->currentText(), "Account 3");
    // The name is turned into its folio while it is typed, and the folio box beside it follows. No
    // leaving of the box is needed.
    EXPECT_EQ(session().book().Lines[0].LineFolio, Currency::fromInt(103));
    EXPECT_EQ(Probe(w).DebitFolio[0]->text(), "103");
    EXPECT_EQ(w.StatusLabel->text(), "Debit Account 3");
    EXPECT_EQ(StatusColour(w), Black);
    EXPECT_TRUE(w.session().isChanged());

    // A character no name continues is not taken.
    QTest::keyClick(debitName, Qt::Key_Z);
    // Only the first nine characters are compared, the length of "Account 3": the check is that
    // the refused letter did not disturb the name.
    EXPECT_EQ(debitName->currentText().left(9), "Account 3");

    QComboBox* creditName = Probe(w).CreditAccName[0];
    creditName->setEditText(QString());
    QTest::keyClicks(creditName, QStringLiteral("Account 1"));
    EXPECT_EQ(session().book().Lines[1].LineFolio, Currency::fromInt(101));
    EXPECT_EQ(w.StatusLabel->text(), "Credit ");
    EXPECT_EQ(StatusColour(w), Red);

    // Left and Right do nothing in the name boxes.
    creditName->lineEdit()->setCursorPosition(3);
    // The cursor was put in the middle, at 3, so a Left or a Right that worked would show. There
    // is one Left and two Rights, so that they could not cancel out.
    QTest::keyClick(creditName, Qt::Key_Left);
    QTest::keyClick(creditName, Qt::Key_Right);
    QTest::keyClick(creditName, Qt::Key_Right);
    EXPECT_EQ(creditName->lineEdit()->cursorPosition(), 3);

    // A name no account has stores nothing.
    creditName->setEditText(QStringLiteral("Nobody"));
    // Leaving the box with an unknown name keeps folio 101 from before. The text stays as typed,
    // so here the box and the line may differ.
    Probe(w).CreditAccName_LostFocus(0);
    EXPECT_EQ(session().book().Lines[1].LineFolio, Currency::fromInt(101));
    EXPECT_EQ(creditName->currentText(), "Nobody");
}

// Keys sent to the window, as the keyboard sends them: they reach the
// widget that holds the keyboard, an open pop-up before the focused box.
void TypeIntoWindow(TAcount& w, const QString& text)
{
    // The keys go to the window and not to a chosen box; sending them to the box would hide a
    // pop-up that takes them away. Characters are passed as Latin-1, so the text must not contain
    // others.
    for (const QChar c : text)
        QTest::keyClick(w.windowHandle(), c.toLatin1());
}

// Accounts whose names share their first letters, in chart order.
Book NamesSharingLetters()
{
    Book book;
    // Typing has to tell these apart: "Ba" begins Balance b/f and Bank, "Ca" begins Cash and
    // Capital, and "Accounts " begins Receivable and Payable. Receivable comes before Payable
    // here, against the alphabet, so a search in alphabetical order would give another answer.
    const std::pair<int, const char*> accounts[] = {{1, "Balance b/f"},         {110, "Cash"},
                                                    {120, "Bank"},              {130, "Accounts Receivable"},
                                                    {210, "Accounts Payable"},  {300, "Capital"},
                                                    {400, "Sales"}};
    // Seven accounts, so the last index is 6.
    book.resizeChart(std::int16_t(std::size(accounts) - 1));
    for (std::size_t i = 0; i < std::size(accounts); ++i) {
        book.AccFolio[i] = Currency::fromInt(accounts[i].first);
        book.AccName[i] = QString::fromLatin1(accounts[i].second);
        // Filled in the same loop as the chart, so that position i means the same account in both.
        book.AccountList.append(book.AccName[i]);
    }
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110, 10}, {CreditLine, 300, 10}});
    AppendEntry(book, QStringLiteral("2"), {{DebitLine, 0, 0}, {CreditLine, 0, 0}});
    return book;
}

TEST_F(EntryFields, TypeAheadKeepsTheKeyboardSoEnterPostsTheNameShown)
{
    // "acc" fits two names and gives the first in chart order, Accounts Receivable (130);
    // "accounts p" goes on far enough to mean Accounts Payable (210). "ban" must pass over Balance
    // b/f, which shares only "ba". The small letters show that case does not matter.
    const struct {
        bool debit;
        const char* typed;
        int folio;
    } cases[] = {
        {true, "cas", 110},  {false, "ban", 120}, {true, "sal", 400},
        {false, "acc", 130}, {true, "capi", 300}, {false, "accounts p", 210},
    };
    // The keyboard focus works only in an active window, so this needs openActive rather than
    // open.
    TAcount& w = openActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        showBook(NamesSharingLetters(), 2);
        QComboBox* box = (c.debit ? Probe(w).DebitAccName : Probe(w).CreditAccName)[0];
        box->setFocus(Qt::TabFocusReason);
        TypeIntoWindow(w, QString::fromLatin1(c.typed));
        // An open list would receive the Enter below in place of the box, and the name shown would
        // not be posted.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a pop-up took the keyboard";
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(session().book().Lines[c.debit ? 2 : 3].LineFolio, Currency::fromInt(c.folio));
        // Enter posts the name but does not move on to another field.
        EXPECT_TRUE(box->hasFocus());
    }
}

TEST_F(EntryFields, EscapeThenEnterInAFilledNameBoxChangesNothing)
{
    TAcount& w = openActive();
    for (const bool debit : {true, false}) {
        SCOPED_TRACE(debit);
        showBook(NamesSharingLetters(), 0);
        // Entry 0..1 already has its accounts, 110 Cash and 300 Capital. Neither Escape nor Enter
        // follows any typing here, so there is nothing to post.
        QComboBox* box = (debit ? Probe(w).DebitAccName : Probe(w).CreditAccName)[0];
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(session().book().Lines[debit ? 0 : 1].LineFolio, Currency::fromInt(debit ? 110 : 300));
        EXPECT_EQ(box->currentText(), debit ? "Cash" : "Capital");
        // Leaving the box keeps the account too.
        (debit ? Probe(w).DebitAmountText : Probe(w).CreditAmountText)[0]->setFocus(Qt::TabFocusReason);
        // Moving the focus runs the real leave handling of the name box. Checking the change flag
        // as well catches a folio that was written again with the same value.
        EXPECT_EQ(session().book().Lines[debit ? 0 : 1].LineFolio, Currency::fromInt(debit ? 110 : 300));
        EXPECT_FALSE(w.session().isChanged());
    }
}

TEST_F(EntryFields, WhatAFieldHoldsIsWrittenBeforeEveryCommand)
{
    ScopedLocale locale(DayFirstLocale());
    // A date is written only when its box is left, yet a menu command or an arrow need not take
    // the focus away. Each of these therefore has to write the pending field first; otherwise it
    // would save, copy or move on with the old date.
    const struct {
        const char* command;
        std::function<void(TAcount&)> run;
    } commands[] = {
        {"Save", [](TAcount& w) { w.action(MainAction::Save)->trigger(); }},
        {"Save As", [](TAcount& w) { w.action(MainAction::SaveAs)->trigger(); }},
        {"Copy Entry", [](TAcount& w) { w.action(MainAction::CopyEntry)->trigger(); }},
        {"New Entry", [](TAcount& w) { w.action(MainAction::NewEntry)->trigger(); }},
        {"next entry arrow", [](TAcount& w) { w.PNPag_Grey_MouseDown(1); }},
        {"previous entry arrow", [](TAcount& w) { w.PNPag_Grey_MouseDown(0); }},
        {"reconcile mark", [](TAcount& w) { int mark = 0; Probe(w).Reconcile_Click(mark); }},
        {"Sum button", [](TAcount& w) { w.editor().CalcCompound_Click(); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        TAcount& w = openActive();
        showBook(ThreeSimpleEntries(), 2);
        // The box must have the focus, because the pending field is the one being edited.
        Probe(w).Datetext->DateX->setFocus();
        Retype(Probe(w).Datetext->DateX, QStringLiteral("07/08/2023"));
        c.run(w);
        // Day first: 7 August 2023. The lines are read by their number, so the check holds even
        // after a command that moved to another entry or added one.
        EXPECT_EQ(session().book().Lines[2].LineDate, QDateToDate(QDate(2023, 8, 7)));
        EXPECT_EQ(session().book().Lines[3].LineDate, QDateToDate(QDate(2023, 8, 7)));
        EXPECT_TRUE(w.session().isChanged());
        // Ends this window, so that the next command starts from a new one with nothing pending
        // from this case.
        window.reset();
    }
}

TEST_F(EntryFields, AFieldBeingEditedIsCheckedAndAskedAboutOnClosing)
{
    ScopedLocale locale(DayFirstLocale());
    TAcount& w = openActive();
    showBook(ThreeSimpleEntries(), 2);

    // An invalid date gets its message before the command goes on.
    Probe(w).Datetext->DateX->setFocus();
    Retype(Probe(w).Datetext->DateX, QStringLiteral("32/13/2020"));
    // The command writes the pending field first, which is where the invalid date is noticed. The
    // message does not stop the command; it goes on with today's date in the entry.
    w.action(MainAction::CopyEntry)->trigger();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, "Invalid Date");
    EXPECT_EQ(session().book().Lines[2].LineDate, TodayDate());
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 2) << "the entry was copied after";

    // A typed amount not yet left makes closing ask; No keeps the window.
    w.session().markSaved();
    MessageSeam::clear();
    Probe(w).DebitAmountText[0]->setFocus();
    Probe(w).DebitAmountText[0]->insert(QStringLiteral("5")); // a paste: no key release writes it
    // The answer has to be waiting before close is called, because the question is asked and
    // answered within that call.
    MessageSeam::answerNext(vbNo);
    w.close();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(StringId::ExitWithoutSavingQuestion));
    EXPECT_EQ(programEnds, 0);
    // Inserting 5 behind the 10 gives 105. The amount was written in order to ask the question and
    // stays in the line although the closing was called off.
    EXPECT_EQ(session().book().Lines[2].LineAmount, Currency::fromInt(105));

    // A pasted credit amount is written before Down shows the next entry.
    Probe(w).CreditAmountText[0]->setFocus();
    Probe(w).CreditAmountText[0]->insert(QStringLiteral("7"));
    PressKey(Probe(w).CreditAmountText[0], Qt::Key_Down);
    EXPECT_EQ(session().book().Lines[3].LineAmount, Currency::fromInt(107));
    EXPECT_EQ(w.editor().shownEntry().first, 4);
}

TEST_F(EntryFields, TheNoteKeepsTheEntryEndAndTheNumberIsUpperCase)
{
    TAcount& w = open();
    showBook(ThreeSimpleEntries(), 2);

    QTest::keyClicks(Probe(w).AccNote, QStringLiteral("   "));
    // The note on the last line also marks where the entry ends. A note of blanks may not be
    // stored as empty, or this entry would run on into the next, so "_" takes its place.
    EXPECT_EQ(session().book().Lines[3].LineNote, "_");
    Retype(Probe(w).AccNote, QStringLiteral("rent"));
    EXPECT_EQ(session().book().Lines[3].LineNote, "rent");
    EXPECT_EQ(session().book().Lines[2].LineNote, "");

    Retype(Probe(w).JournalID, QStringLiteral("inv-7"));
    EXPECT_EQ(Probe(w).JournalID->text(), "INV-7");
    EXPECT_EQ(session().book().LineId[2].text(), "INV-7         ");
    EXPECT_EQ(session().book().LineId[3].text(), "INV-7         ");
    EXPECT_EQ(session().book().LineId[1].trimmed(), "1");
    Retype(Probe(w).JournalID, QStringLiteral("123456789012345678"));
    // 18 digits are typed and the first 14 are kept.
    EXPECT_EQ(session().book().LineId[2].text(), "12345678901234");
    EXPECT_TRUE(w.session().isChanged());
}

TEST_F(EntryFields, TabAndShiftTabWalkEveryFieldInTheDesignedOrder)
{
    ScopedLocale locale(DayFirstLocale());
    TAcount& w = openActive();
    showBook(ThreeSimpleEntries(), 2);

    // The order goes from the heading to the debit row, the credit row, the note and then the
    // button. Only the first row of each side appears, as the others are hidden for a simple
    // entry.
    QList<QWidget*> order;
    order << Probe(w).JournalID << Probe(w).Datetext->DateX << Probe(w).DebitFolio[0] << Probe(w).DebitAccName[0] << Probe(w).DebitAmountText[0]
          << Probe(w).CreditFolio[0] << Probe(w).CreditAccName[0] << Probe(w).CreditAmountText[0] << Probe(w).AccNote << w.Command1;
    Probe(w).JournalID->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < order.size(); ++i) {
        // The key goes to whatever has the focus, as a user's would. After each check the focus is
        // set to the expected field, so one wrong step does not shift all those after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab from field " << i - 1;
        order[i]->setFocus(Qt::TabFocusReason);
    }
    // The same way back: i is the field being left, and i - 1 the one expected.
    for (int i = order.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << "Shift+Tab from field " << i;
        order[i - 1]->setFocus(Qt::BacktabFocusReason);
    }
    EXPECT_FALSE(w.session().isChanged()) << "walking through the fields writes nothing";
}

TEST_F(EntryFields, LeavingAFieldByTheKeyboardRunsItsLeaveHandler)
{
    ScopedLocale locale(DayFirstLocale());
    TAcount& w = openActive();
    showBook(ThreeSimpleEntries(), 2);

    // A date typed and left by Tab is written; so is a folio, with its message.
    Probe(w).Datetext->DateX->setFocus();
    Retype(Probe(w).Datetext->DateX, QStringLiteral("07/08/2023"));
    // Moving the focus makes the date box run its leave handler by itself, whereas other tests
    // call the handler directly. This shows that the two are connected.
    Probe(w).DebitFolio[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(session().book().Lines[2].LineDate, QDateToDate(QDate(2023, 8, 7)));

    Retype(Probe(w).DebitFolio[0], QStringLiteral("998"));
    Probe(w).DebitAccName[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.StatusLabel->text(), "998 : This account does not exists...");

    // A name chosen in the box is written when the box is left.
    Probe(w).DebitAccName[0]->setEditText(QStringLiteral("Account 2"));
    // The text was set without any key, so nothing was posted while typing; the folio 102 can only
    // come from leaving the box. It also replaces the unknown 998 typed before.
    QTest::keyClick(Probe(w).DebitAccName[0], Qt::Key_Tab);
    EXPECT_TRUE(Probe(w).DebitAmountText[0]->hasFocus());
    EXPECT_EQ(session().book().Lines[2].LineFolio, Currency::fromInt(102));
    EXPECT_EQ(Probe(w).DebitFolio[0]->text(), "102");

    // Tab leaves the folio and amount boxes as well.
    QTest::keyClick(Probe(w).DebitAmountText[0], Qt::Key_Backtab, Qt::ShiftModifier);
    // Going back enters the name box again, which must accept the focus from either direction.
    EXPECT_TRUE(Probe(w).DebitAccName[0]->hasFocus());
    Probe(w).CreditFolio[0]->setFocus(Qt::TabFocusReason);
    // The folio box filters its keys, and Tab must get through that filter to reach the next
    // field.
    QTest::keyClick(Probe(w).CreditFolio[0], Qt::Key_Tab);
    EXPECT_TRUE(Probe(w).CreditAccName[0]->hasFocus());
}
