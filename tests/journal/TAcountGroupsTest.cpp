// The entry groups from the main window: the Include button shows and
// hides the chooser on any mouse button, writes its topic in help mode,
// and saving or opening a book with the group editor open keeps its edits.

#include "FileCommandFixture.h"

#include "chart/Group_Entries.h"
#include "chart/RecurringEntries.h"
#include "controls/New_Menu.h"
#include "shell/OpenWindows.h"
#include "files/AccountFileReader.h"
#include "journal/HelpTopics.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TAcountGroups : public TAcountFiles {
protected:
    void TearDown() override
    {
        RecurringEntries::CloseIfOpen();
        SingleWindows().unload(QStringLiteral("Group_Entries"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAcountFiles::TearDown();
    }
    // Opens group `k` in the editor, as its title in the chooser does, and
    // types `folio` into the first row's folio box.
    RecurringEntries& EditGroup(int k, const QString& folio)
    {
        ArrangedBook(session()).GroupLines = session().book().GroupNLines[std::size_t(k)];
        RecurringEntries& editor = *RecurringEntries::OpenGroup(session(), k, nullptr);
        editor.Folio[0]->setFocus(Qt::MouseFocusReason);
        editor.Folio[0]->selectAll();
        QTest::keyClicks(editor.Folio[0], folio);
        return editor;
    }
};

} // namespace

TEST_F(TAcountGroups, TheIncludeButtonTogglesTheChooserOnAnyMouseButton)
{
    TAcount& w = openActive();
    ASSERT_TRUE(w.GroupBu->isEnabled());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(int(button));
        MouseDownAt(w.GroupBu, QPoint(5, 5), button);
        ASSERT_NE(Group_Entries::Find(), nullptr);
        EXPECT_TRUE(Group_Entries::Find()->isVisible());
        EXPECT_EQ(Group_Entries::Find()->size(), Group_Entries::Find()->Edit_Group->size());
        MouseUpAt(w.GroupBu, QPoint(5, 5), button);
        MouseDownAt(w.GroupBu, QPoint(5, 5), button);
        EXPECT_FALSE(Group_Entries::Find()->isVisible());
        MouseUpAt(w.GroupBu, QPoint(5, 5), button);
    }

    // Docked: right edge 100 twips (7 pixels) right of the button's, bottom
    // 120 twips (8 pixels) above its top.
    MouseDownAt(w.GroupBu, QPoint(5, 5));
    Group_Entries& chooser = *Group_Entries::Find();
    const QRect button(w.GroupBu->mapToGlobal(QPoint(0, 0)), w.GroupBu->size());
    EXPECT_EQ(chooser.x() + chooser.width(), button.x() + button.width() + 7);
    EXPECT_EQ(chooser.y() + chooser.height(), button.y() - 8);
    chooser.hide();

    SetHelpMode(true);
    MouseDownAt(w.GroupBu, QPoint(5, 5));
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Groups of Entries..."));
    EXPECT_FALSE(Group_Entries::Find()->isVisible());
}

TEST_F(TAcountGroups, SavingWithTheEditorOpenStoresItsEditsAndKeepsItOpen)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    EditGroup(1, QStringLiteral("102"));
    EXPECT_TRUE(w.session().isChanged()) << "an edit in the group marks the book changed";
    AnswerFileDialog(QStringLiteral("groups.acc"));
    w.SaveFile_Click(0);
    ASSERT_NE(RecurringEntries::Find(), nullptr);
    const AccountFileResult saved = ReadAccountFile(contents(path(QStringLiteral("groups.acc"))));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.book->GroupNLines[1][0].LineFolio, Currency::fromInt(102));
}

TEST_F(TAcountGroups, OpenProjectClosesTheEditorIntoTheOldBooksGroupFirst)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    EditGroup(2, QStringLiteral("103"));
    w.session().markSaved();
    AnswerFileDialog(QString()); // cancelled after the windows closed
    w.LoadFile_Click();
    EXPECT_EQ(RecurringEntries::Find(), nullptr);
    EXPECT_EQ(session().book().GroupNLines[2][0].LineFolio, Currency::fromInt(103));
}
