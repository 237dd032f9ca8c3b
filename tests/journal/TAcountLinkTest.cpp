// The main window as later windows reach it through the link.

#include "MainWindowFixture.h"

#include "shell/MainWindowLink.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"

#include <QLineEdit>
#include <QPushButton>

using TAcountLink = MainWindowTest;

TEST_F(TAcountLink, TheOpenWindowIsTheLinkUntilItIsDestroyed)
{
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_EQ(MainWindowCaption(), AppTitle());
    TAcount& main = open();
    ASSERT_EQ(MainWindow(), &main);
    main.setWindowTitle(QStringLiteral("Shop - books.acc"));
    EXPECT_EQ(MainWindowCaption(), QStringLiteral("Shop - books.acc"));
    window.reset();
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(TAcountLink, ShowsTheEntryOfALineAndMarksTheBookChanged)
{
    Book book = ChartOnlyBook(3);
    AppendSimpleEntry(book, QStringLiteral("1"));
    AppendSimpleEntry(book, QStringLiteral("2"));
    AppendSimpleEntry(book, QStringLiteral("3"));
    TAcount& main = open();
    showBook(book, 0);
    MainWindowLink* link = MainWindow();
    link->showJournalLine(5);
    EXPECT_EQ(link->shownJournalLine(), 5);
    EXPECT_EQ(main.JournalID->text(), QStringLiteral("3"));
    link->showJournalLine(999); // past the journal: its last line
    EXPECT_EQ(link->shownJournalLine(), TheBook().LastLine);
    EXPECT_FALSE(main.BookChanged);
    link->markBookChanged();
    EXPECT_TRUE(main.BookChanged);
    EXPECT_FALSE(link->toolbarPicture().isNull());
    EXPECT_EQ(link->groupButtonPlace().size(), main.GroupBu->size());
}
