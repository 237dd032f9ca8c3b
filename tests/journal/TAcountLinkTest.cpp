// The main window as later windows reach it through the link.

#include "MainWindowFixture.h"

#include "shell/MainWindowLink.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using TAcountLink = MainWindowTest;

// The link follows the window's life: null before it opens, its address while it lives, null again
// once the fixture's holder destroys it. Later windows therefore ask the link anew instead of
// keeping the pointer.
TEST_F(TAcountLink, TheOpenWindowIsTheLinkUntilItIsDestroyed)
{
    EXPECT_EQ(MainWindow(), nullptr);
    // Without a window there is no title to read, so the caption falls back to the program's
    // title.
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
    EXPECT_EQ(Probe(main).JournalID->text(), QStringLiteral("3"));
    link->showJournalLine(999); // past the journal: its last line
    EXPECT_EQ(link->shownJournalLine(), session().book().LastLine);
    EXPECT_FALSE(main.session().isChanged()) << "showing a line changes nothing";
    EXPECT_FALSE(link->toolbarPicture().isNull());
    EXPECT_EQ(link->groupButtonPlace().size(), main.GroupBu->size());
}

TEST_F(TAcountLink, TheWindowShowsAndChangesTheSessionItIsGiven)
{
    // Clearing the program session's mark first makes the later check telling: a mark found there
    // would mean that typing in this window reached the wrong session.
    ProgramSession().markSaved();
    const std::int32_t programLastLine = ProgramSession().book().LastLine;
    BookSession session;
    TAcount own(session);
    own.setProgramEnd([] {});
    own.show();
    EXPECT_EQ(session.book().LastLine, 1) << "the new book goes into the session given";

    QTest::keyClicks(Probe(own).AccNote, QStringLiteral("x"));
    EXPECT_TRUE(QString(session.book().Lines[1].LineNote).endsWith(QLatin1Char('x')));
    EXPECT_TRUE(session.isChanged());
    EXPECT_FALSE(ProgramSession().isChanged());
    EXPECT_EQ(ProgramSession().book().LastLine, programLastLine);

    // The closing question reads the session's mark.
    MessageSeam::answerNext(vbNo);
    // No to the question keeps the window open. Once the session is marked saved the second close
    // asks nothing, so the count of messages stays at one.
    EXPECT_FALSE(own.close());
    EXPECT_EQ(MessageSeam::shown().size(), 1);
    session.markSaved();
    EXPECT_TRUE(own.close());
    EXPECT_EQ(MessageSeam::shown().size(), 1);
}
