// The chart of accounts from the main window: Account Settings and Move
// Account behind the gate, the editor's closing filling the entry rows'
// account boxes, and Open Project and Insert Entries stopping while the
// editor's checks fail.

#include "FileCommandFixture.h"

#include "chart/ConfigAccounts.h"
#include "chart/MoveAccounts.h"
#include "controls/KelVerticalScroll.h"
#include "shell/OpenWindows.h"
#include "journal/HelpTopics.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Adds the account editor to the clean-up. The editor is a child of the main window and may still
// refuse to close, so it is unloaded by name and its posted deletion delivered before the base
// fixture's own teardown runs.
class TAcountChart : public TAcountFiles {
protected:
    void TearDown() override
    {
        SingleWindows().unload(QStringLiteral("ConfigAccounts"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAcountFiles::TearDown();
    }
};

// The editor's closing meets a chart with a name but no folio.
void SpoilChart(ConfigAccounts& editor)
{
    // The focus is set first because keys sent to a box without it would skip what the editor does
    // on entering and leaving a box.
    editor.RenameAccount[6]->setFocus();
    QTest::keyClicks(editor.RenameAccount[6], QStringLiteral("No folio"));
}

} // namespace

TEST_F(TAcountChart, AccountSettingsOpensTheEditorBehindTheGateAndItsClosingFillsTheBoxes)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    // The password is set on the book already shown, so the gate must read it when the command
    // runs.
    ArrangedBook(session()).Settings.AdminPassword = QStringLiteral("boss");

    // The answer is queued before the trigger, because the prompt is modal and the trigger does
    // not return until it is closed.
    AnswerPasswordPrompt(QStringLiteral("wrong"));
    w.action(MainAction::AccountSettings)->trigger();
    EXPECT_EQ(ConfigAccounts::Find(), nullptr);

    AnswerPasswordPrompt(QStringLiteral("boss"));
    w.CalcButton_MouseUp(9, 5, 5); // the toolbar icon runs the same command
    ConfigAccounts* editor = ConfigAccounts::Find();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), &w) << "owned by the main window";
    EXPECT_TRUE(editor->isVisible());

    // Row 5 is typed with row 4 left blank. The boxes hold 4 items before, and 6 after the
    // closing, indexes 0 to 5, so the blank row keeps its place and Wages lands at index 5.
    editor->RenameAccount[5]->setFocus();
    QTest::keyClicks(editor->RenameAccount[5], QStringLiteral("Wages"));
    editor->Folio[5]->setFocus();
    QTest::keyClicks(editor->Folio[5], QStringLiteral("600"));
    EXPECT_TRUE(w.session().isChanged());
    EXPECT_EQ(Probe(w).DebitAccName[0]->count(), 4) << "the boxes change only when the editor closes";
    ASSERT_TRUE(editor->close());
    EXPECT_EQ(Probe(w).DebitAccName[0]->count(), 6);
    EXPECT_EQ(Probe(w).CreditAccName[30]->itemText(5), QStringLiteral("Wages"));
    EXPECT_EQ(w.ScrollAcc->Value(), 0) << "the entry at journal line 0 shows";
}

// Neither opener may reach the gate or a dialog in help mode: the modal count stays 0 and the book
// stays unchanged.
TEST_F(TAcountChart, InHelpModeTheOpenersOnlyExplain)
{
    TAcount& w = open();
    SetHelpMode(true);
    w.action(MainAction::AccountSettings)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), HelpTopicFor(HelpTopic::AccountSettings).title);
    w.action(MainAction::MoveAccount)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), HelpTopicFor(HelpTopic::MoveAccount).title);
    EXPECT_EQ(ConfigAccounts::Find(), nullptr);
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
    EXPECT_FALSE(w.session().isChanged());
}

TEST_F(TAcountChart, MoveAccountRebooksAndMarksTheBookChangedWhateverWasDone)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    for (const int answer : {int(vbNo), int(vbYes)}) {
        w.session().markSaved();
        // Runs while the Move Accounts window is up. The check is an EXPECT followed by an if,
        // since an ASSERT cannot be used in a function that returns a value.
        MessageSeam::answerNextModal([](QWidget* window) {
            auto* move = qobject_cast<MoveAccounts*>(window);
            EXPECT_NE(move, nullptr);
            if (move) {
                move->A1->setEditText(QStringLiteral("Rent"));
                move->A2->setEditText(QStringLiteral("Owner's Capital"));
                move->Command1->click();
            }
            return 0;
        });
        // Answers the question that the click on Command1 raises inside the modal window, so it
        // too must be queued before the trigger.
        MessageSeam::answerNext(answer);
        w.action(MainAction::MoveAccount)->trigger();
        EXPECT_TRUE(w.session().isChanged());
        EXPECT_EQ(session().book().Lines[2].LineFolio, Currency::fromInt(answer == vbYes ? 104 : 103));
    }
}

TEST_F(TAcountChart, OpenProjectAndInsertEntriesStopWhileTheEditorRefusesToClose)
{
    const QString file = writeBook(QStringLiteral("other.acc"), TypedBook());
    TAcount& w = open();
    Book typed = TypedBook();
    // The extra name makes this chart differ from the one in the file, so the comparison at the
    // end proves that the file was really loaded.
    typed.AccountList << QStringLiteral("Kept");
    showBook(typed, 0);
    w.runWindowCommand(MainAction::AccountSettings);
    ConfigAccounts* editor = ConfigAccounts::Find();
    ASSERT_NE(editor, nullptr);
    SpoilChart(*editor);
    // Copied after the chart is spoiled, so the comparisons below show what the refused commands
    // did and not what the typing did.
    const Book before = session().book();

    MessageSeam::clear();
    w.LoadFile_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 0) << "stopped before the file dialog";
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("An account has no Folio number"));
    EXPECT_EQ(session().book().AccountList, before.AccountList);
    EXPECT_EQ(session().book().Lines, before.Lines);
    EXPECT_EQ(ConfigAccounts::Find(), editor);

    w.InsertEntries_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
    // The messages were not cleared in between, so a count of 2 means Insert Entries ran the
    // editor's check again and was stopped by it too.
    EXPECT_EQ(MessageSeam::shown().size(), 2);
    EXPECT_EQ(session().book().Lines, before.Lines);

    // Fixed, the editor closes and the file opens.
    editor->Folio[6]->setFocus();
    QTest::keyClicks(editor->Folio[6], QStringLiteral("700"));
    AnswerFileDialog(QStringLiteral("other.acc"));
    w.LoadFile_Click();
    // The closed editor is destroyed only when its posted deletion is delivered; until then Find
    // could still return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ConfigAccounts::Find(), nullptr);
    EXPECT_EQ(session().state().AccountFilePath, file);
    EXPECT_EQ(session().book().AccountList, TypedBook().AccountList);
}
