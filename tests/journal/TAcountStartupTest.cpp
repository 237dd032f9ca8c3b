/*
 * Opens the main window and checks what start-up leaves in the book, the session state and the
 * widgets, then how closing and exiting behave. Whatever start-up reads, such as the locale, the
 * stored size, the second-copy answer or the command-line file, has to be set before open() is
 * called. Message boxes are answered and recorded by MessageSeam, and programEnds counts how often
 * the program would have ended, so a close can be followed without stopping the test run.
 */
#include "MainWindowFixture.h"

#include "support/JournalBuilder.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "shell/BandGradient.h"
#include "core/DateStyle.h"
#include "core/FileErrors.h"
#include "core/Tmain.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/WindowsColour.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Reads back, as text, a value from the same application and section that the tests below write to
// with SaveSetting.
QString Setting(const char* key)
{
    return GetSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QString::fromLatin1(key));
}

} // namespace

using StartUp = MainWindowTest;

TEST_F(StartUp, OpensANewBookWithOneEmptyEntryDatedToday)
{
    TAcount& w = open();
    const Book& book = session().book();
    const DateValue today = TodayDate();

    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : ");
    EXPECT_FALSE(w.session().isChanged());
    // LastLine is an index, so 1 means two lines: the debit at 0 and the credit at 1. The test
    // stops if it differs, as the checks below read both.
    ASSERT_EQ(book.LastLine, 1);
    EXPECT_EQ(book.Lines[0].LineKind, DebitLine);
    EXPECT_EQ(book.Lines[1].LineKind, CreditLine);
    EXPECT_EQ(book.Lines[0].LineDate, today);
    EXPECT_EQ(book.Lines[1].LineDate, today);
    // An empty note is held in the book as "_" but shown as an empty text in AccNote, as checked
    // further down.
    EXPECT_EQ(book.Lines[1].LineNote, "_");
    EXPECT_EQ(book.LineId[0].trimmed(), "1");
    EXPECT_EQ(book.LineId[1].trimmed(), "1");

    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_EQ(book.AccName[0], "Balance b/f");
    EXPECT_EQ(book.AccFolio[0], Currency::fromInt(1));
    EXPECT_EQ(book.AccType[0], std::uint8_t(AccountType::Other));
    EXPECT_EQ(book.GroupNames[9].trimmed(), "Group 10");
    // The chart already holds "Balance b/f" in slot 0, yet the list of names to choose from has
    // nothing in it.
    EXPECT_EQ(Probe(w).DebitAccName[0]->count(), 0);

    // The scroller covers the journal and shows its first entry.
    EXPECT_EQ(w.ScrollAcc->ValueMax(), 1);
    EXPECT_EQ(w.ScrollAcc->Value(), 0);
    // The bounds are the first and last line of the entry. The extra parentheses are needed
    // because the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1}));
    EXPECT_EQ(w.editor().debitRowLine(0), 0);
    EXPECT_EQ(w.editor().creditRowLine(0), 1);
    EXPECT_EQ(Probe(w).JournalID->text(), "1");
    EXPECT_EQ(Probe(w).CELablel->text(), "Entry 1");
    EXPECT_EQ(Probe(w).AccNote->text(), "");
    EXPECT_EQ(Probe(w).Datetext->Text(), FormatEntryDate(today, w.session()));
    // isVisibleTo asks whether the row would show if its box did; plain isVisible is false for
    // every child while the window is not on the screen, and would prove nothing here.
    EXPECT_FALSE(Probe(w).DebitFolio[1]->isVisibleTo(Probe(w).eBox));
    EXPECT_TRUE(Probe(w).JournalID->isEnabled());
    EXPECT_FALSE(Probe(w).EScroll->isVisibleTo(Probe(w).xFrame1)); // the entry fits its box
    EXPECT_FALSE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));

    // Closing at once asks nothing.
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartUp, SeparatorsAndCurrencyLabelFollowTheSystem)
{
    SystemLocale locale = DayFirstLocale();
    locale.decimalChar = QLatin1Char(',');
    locale.groupChar = QLatin1Char('.');
    locale.currencySymbol = QStringLiteral("kr");
    // In place before open(), because the separators and the currency labels checked below are
    // those found at start-up. Point and comma trade their usual English places, so a fixed
    // default would be noticed.
    ScopedLocale scoped(locale);
    TAcount& w = open();
    EXPECT_EQ(session().state().DecimalSep.text(), ",");
    EXPECT_EQ(session().state().ThousandSep.text(), ".");
    EXPECT_EQ(Probe(w).GL[8]->text(), "kr :");
    EXPECT_EQ(Probe(w).GL[9]->text(), "kr :");
    EXPECT_EQ(session().book().Settings.DateStyleIndex, 0);
}

TEST_F(StartUp, NewStartResetsOnlyTheJournal)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    for (int i = 1; i <= 5; ++i)
        AppendSimpleEntry(book, QString::number(i));
    showBook(book, 4);

    w.editor().NewStart();
    EXPECT_EQ(session().book().LastLine, 1);
    EXPECT_EQ(session().book().LineId[0].trimmed(), "1");
    EXPECT_EQ(Probe(w).JournalID->text(), "1");
    EXPECT_EQ(session().state().EntryLast, 1);
    EXPECT_EQ(session().book().AccName[2], "Account 3"); // the chart stays
    // Nothing may be written through rows that still show the old entry.
    EXPECT_EQ(w.editor().debitRowLine(0), -1);
    EXPECT_EQ(w.editor().creditRowLine(0), -1);
}

TEST_F(StartUp, ClosingAsksOnlyWhenTheBookChangedAndNoKeepsTheWindow)
{
    struct Case {
        bool changed;
        int answer;
        bool closes;
    };
    // An unchanged book closes even with No waiting as the answer, since no question is put; a
    // changed one closes on Yes and stays open on No.
    const Case cases[] = {{false, vbNo, true}, {true, vbNo, false}, {true, vbYes, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "changed " << c.changed << " answer " << c.answer);
        MessageSeam::clear();
        programEnds = 0;
        TAcount& w = open();
        w.show();
        // Sizes are stored in twips, 15 to the pixel: 700 x 15 = 10500 and 260 x 15 = 3900, the
        // two texts checked below.
        w.resize(700, 260);
        if (c.changed)
            w.session().markChanged(BookSession::Part::Entries);
        MessageSeam::answerNext(c.answer);

        EXPECT_EQ(w.close(), c.closes);
        EXPECT_EQ(w.isVisible(), !c.closes);
        EXPECT_EQ(programEnds, c.closes ? 1 : 0);
        if (c.changed) {
            // Stops the test when no message came, as the next lines read the first one.
            ASSERT_EQ(MessageSeam::shown().size(), 1);
            EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(StringId::ExitWithoutSavingQuestion));
            // No is the answer Enter gives: closing never discards work by default.
            EXPECT_EQ(MessageSeam::shown()[0].style, MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2);
        } else {
            EXPECT_TRUE(MessageSeam::shown().isEmpty());
        }
        // The size is stored whatever the answer.
        EXPECT_EQ(Setting("Width"), "10500");
        EXPECT_EQ(Setting("Height"), "3900");
        EXPECT_EQ(session().book().LastLine, 1);
    }
}

TEST_F(StartUp, ExitAsksTheSameQuestionWhenTheBookChanged)
{
    TAcount& w = open();
    w.show();
    QAction* exit = w.action(MainAction::Exit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    w.session().markChanged(BookSession::Part::Entries);
    MessageSeam::answerNext(vbNo);
    exit->trigger();
    EXPECT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(programEnds, 0);

    // With the book marked as saved the second Exit puts no question, so the count of messages
    // stays at 1 and no answer needs to be set.
    w.session().markSaved();
    exit->trigger();
    EXPECT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartUp, StoredWidthIsRestoredAsStoredAndTheHeightFitsTheEntryPanel)
{
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("10500"));
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Height"), QStringLiteral("9000"));
    TAcount& stored = open();
    // 10500 twips / 15 = 700 pixels.
    EXPECT_EQ(stored.width(), 700);
    const int fittedHeight = stored.height();
    EXPECT_LT(fittedHeight, 600); // 9000 twips would be 600 pixels
    EXPECT_GE(fittedHeight, 240); // never below the minimum

    // A text that is no number, a negative width and one far beyond a screen (999999 / 15 is over
    // 66000 pixels) are each dropped for the designed width, not cut to fit.
    for (const char* unusable : {"wide", "-5", "999999"}) {
        SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Width"),
                    QString::fromLatin1(unusable));
        EXPECT_EQ(open().width(), 742) << unusable; // the designed width
    }
}

TEST_F(StartUp, ASecondCopyIsTintedLightYellowButKeepsTheUntintedGradient)
{
    TAcount& first = open();
    const auto untinted = session().state().GradientColours;
    // Makes sure the first window lacks the tint, or finding it on the second would say nothing.
    EXPECT_NE(first.Form->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));

    // Has to come before the second open(), which then takes itself for a second copy.
    InstanceSeam::forceAnswer(true);
    TAcount& second = open();
    const QColor tint(0xFF, 0xFF, 0xC0);
    EXPECT_EQ(second.Form->palette().color(QPalette::Window), tint);
    EXPECT_EQ(Probe(second).eBox->palette().color(QPalette::Window), tint);
    EXPECT_EQ(second.StatusLabel->palette().color(QPalette::Window), tint);
    // The same tint in Windows order, with blue in the high byte: 0xC0FFFF is blue C0, green FF,
    // red FF, which QColor takes as FF, FF, C0.
    EXPECT_EQ(second.ScrollAcc->BackColor(), 0xC0FFFFu);
    EXPECT_EQ(session().state().GradientColours, untinted);
}

TEST_F(StartUp, GradientColoursAreTheBandsRows)
{
    TAcount& w = open();
    // Taken from the window itself, so the expected rows follow whatever background the system
    // palette gives.
    const std::uint32_t background = WindowsColour(w.Form->palette().color(QPalette::Window));
    const std::vector<std::uint32_t> rows = BandGradientRows(background, 36);
    // Rows count from 1 to 36; index 0 is not compared.
    for (std::size_t y = 1; y <= 36; ++y)
        EXPECT_EQ(session().state().GradientColours[y], rows[y]) << "row " << y;
}

TEST_F(StartUp, ACommandLineFileIsReportedAndTheNewBookStays)
{
    // The path is passed in quotes, as a command line gives it, and must be kept without them in
    // TargetFileName. AccountFilePath stays empty because no file was loaded.
    TAcount& w = open(QStringLiteral("\"/no/such/folder/books.acc\""));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, FileErrorMessage(ErrFileNotFound));
    EXPECT_EQ(session().state().TargetFileName, "/no/such/folder/books.acc");
    EXPECT_EQ(session().state().AccountFilePath, "");
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 :     ");
    EXPECT_EQ(session().book().LastLine, 1);
    EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1}));
}
