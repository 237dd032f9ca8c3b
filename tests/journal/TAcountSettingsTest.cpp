// File Configurations from the main window: the book settings behind the
// gate, the password typed cleared before and after, and what the settings
// do to the main window at once (the font of the entry fields, the entry
// shown again in a new date style without touching a date).

#include "FileCommandFixture.h"

#include "chart/NVMainsettings.h"
#include "controls/CalanderForm.h"
#include "core/DateStyle.h"
#include "shell/OpenWindows.h"
#include "journal/HelpTopics.h"
#include "platform/Messages.h"
#include "support/PasswordPrompt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Opens the settings through the main window's menu and takes them down again before the base
// fixture does its own clearing, because the settings window is a child of the main window.
class TAcountSettings : public TAcountFiles {
protected:
    void TearDown() override
    {
        SingleWindows().unload(QStringLiteral("NVMainsettings"));
        // Qt carries out a deleteLater only from an event loop or when the DeferredDelete events
        // are sent by hand, so they are sent here before the base fixture goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAcountFiles::TearDown();
    }

    // Triggers the menu action, so that the gate and help mode take part, and returns null when no
    // settings window stands afterwards. An answer to the password prompt must be set before the
    // call, since the prompt comes up inside the trigger.
    NVMainsettings* openSettings(TAcount& w)
    {
        w.action(MainAction::FileConfigurations)->trigger();
        return NVMainsettings::Find();
    }
};

// Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal is
// sent by hand after the index is in place.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

} // namespace

TEST_F(TAcountSettings, FileConfigurationsOpensTheSettingsBehindTheGateAndClearsThePasswordTyped)
{
    TAcount& w = open();
    Book book = TypedBook();
    book.Settings.AdminPassword = QStringLiteral("boss");
    showBook(book, 0);
    EXPECT_TRUE(w.action(MainAction::FileConfigurations)->isEnabled());

    session().state().EnteredPassword = QStringLiteral("boss"); // typed for an earlier command
    PromptSeen seen;
    AnswerPasswordPrompt(QStringLiteral("wrong"), &seen);
    // With "boss" left over from before, a gate that looked at the stored password would let this
    // call through; null shows that the wrong answer alone decided.
    EXPECT_EQ(openSettings(w), nullptr);
    EXPECT_EQ(MessageSeam::modalsShown(), 1) << "the password typed before is not taken";
    EXPECT_EQ(seen.enteredWhileOpen, QString()) << "cleared before the gate";
    EXPECT_EQ(session().state().EnteredPassword, QString());

    AnswerPasswordPrompt(QStringLiteral("boss"));
    NVMainsettings* settings = openSettings(w);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->parentWidget(), &w) << "owned by the main window";
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(settings->isModal());
    EXPECT_EQ(session().state().EnteredPassword, QString()) << "cleared again after the window shows";
    EXPECT_FALSE(w.session().isChanged()) << "opening changes nothing";

    ArrangedBook(session()).Settings.AdminPassword = QString();
    // The window already open has to go first, or Find() could return it and the next check would
    // pass without anything being opened.
    SingleWindows().unload(QStringLiteral("NVMainsettings"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(openSettings(w), nullptr);
    // One prompt for "wrong" and one for "boss" make two; the third opening adds none.
    EXPECT_EQ(MessageSeam::modalsShown(), 2) << "no prompt without an administrator password";
}

TEST_F(TAcountSettings, InHelpModeFileConfigurationsOnlyExplains)
{
    TAcount& w = open();
    SetHelpMode(true);
    EXPECT_EQ(openSettings(w), nullptr);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), HelpTopicFor(HelpTopic::FileConfigurations).title);
}

TEST_F(TAcountSettings, ADateStyleChangeShowsTheEntryInTheNewStyleAndLeavingTheDateRewritesNothing)
{
    TAcount& w = open();
    Book book = TypedBook(); // style 2, dd/mm/yyyy
    // Day and month are both below 13, so the text is a valid date in either style: 04/03/2023
    // read as mm/dd would quietly become 3 April. A mix-up of styles therefore shows as a changed
    // date.
    const DateValue fourthOfMarch = QDateToDate(QDate(2023, 3, 4));
    book.Lines[0].LineDate = book.Lines[1].LineDate = fourthOfMarch;
    showBook(book, 0);
    std::vector<DateValue> dates;
    // LastLine is the index of the last line, not a count, hence the <= here and in the check
    // below.
    for (std::int32_t k = 0; k <= session().book().LastLine; ++k)
        dates.push_back(session().book().Lines[std::size_t(k)].LineDate);

    NVMainsettings* settings = openSettings(w);
    ASSERT_NE(settings, nullptr);
    Choose(settings->DateStyle, 6); // mm/dd/yyyy
    EXPECT_TRUE(w.session().isChanged());
    EXPECT_EQ(Probe(w).Datetext->Text(), FormatEntryDate(fourthOfMarch, w.session()));

    // Nothing is typed between taking the focus and the lost-focus handler, so any date that
    // differs afterwards was rewritten from the text on show.
    Probe(w).Datetext->DateX->setFocus();
    Probe(w).DateText_LostFocus();
    for (std::int32_t k = 0; k <= session().book().LastLine; ++k)
        EXPECT_EQ(session().book().Lines[std::size_t(k)].LineDate, dates[std::size_t(k)]) << k;
}

TEST_F(TAcountSettings, ADateTypedAndNotLeftIsReadInTheOldStyleWhenTheStyleChanges)
{
    TAcount& w = openActive();
    showBook(TypedBook(), 0); // style 2, dd/mm/yyyy
    NVMainsettings* settings = openSettings(w);
    ASSERT_NE(settings, nullptr);

    // Typed keys need the focus, and the focus needs an active window, so the test stops here if
    // the window does not become active.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Probe(w).Datetext->DateX->setFocus();
    Probe(w).Datetext->DateX->selectAll();
    // Read as dd/mm this is 5 June, read as mm/dd it is 6 May, so the date stored tells which
    // style was used. Both lines of the entry must take it.
    QTest::keyClicks(Probe(w).Datetext->DateX, QStringLiteral("05/06/2023"));
    settings->DateStyle->setFocus(); // the user turns to the settings
    QApplication::setActiveWindow(settings);
    Choose(settings->DateStyle, 6); // mm/dd/yyyy

    const DateValue fifthOfJune = QDateToDate(QDate(2023, 6, 5));
    EXPECT_EQ(session().book().Lines[0].LineDate, fifthOfJune);
    EXPECT_EQ(session().book().Lines[1].LineDate, fifthOfJune);
    EXPECT_EQ(Probe(w).Datetext->Text(), FormatEntryDate(fifthOfJune, w.session()));
}

TEST_F(TAcountSettings, AFontChosenGoesAtOnceToTheEntryFields)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    NVMainsettings* settings = openSettings(w);
    ASSERT_NE(settings, nullptr);
    // Looks for the first face that differs from the book's own, since choosing the same one would
    // prove nothing; -1 stays when there is none and the test is skipped.
    int other = -1;
    for (int i = 0; i < settings->Combo2->count() && other < 0; ++i) {
        if (settings->Combo2->itemText(i) != session().book().Settings.AppFontName.text())
            other = i;
    }
    if (other < 0)
        GTEST_SKIP() << "the system lists a single font face";
    const QString face = settings->Combo2->itemText(other);
    Choose(settings->Combo2, other);
    EXPECT_EQ(session().book().Settings.AppFontName.text(), face);
    EXPECT_TRUE(w.session().isChanged());
    // The fields are of different widget classes, and the casts give the list one element type.
    // Rows 0 and 30 are both tried so that a font set on the first row alone would fail.
    for (QWidget* field : {static_cast<QWidget*>(Probe(w).DebitFolio[0]), static_cast<QWidget*>(Probe(w).DebitFolio[30]),
                           static_cast<QWidget*>(Probe(w).CreditFolio[30]), static_cast<QWidget*>(Probe(w).DebitAccName[0]),
                           static_cast<QWidget*>(Probe(w).CreditAccName[30]), static_cast<QWidget*>(Probe(w).AccNote)})
        EXPECT_EQ(field->font().family(), face);
}
