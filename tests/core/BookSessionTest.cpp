/*
 * Checks how a session's editing handles turn a write into a changed mark and a signal. A handle
 * writes into the session's book, but the mark and the signal come when the handle is destroyed,
 * so the tests close a scope before they count. Moving a handle hands that duty on, keepUnmarked()
 * cancels it, and replacing or saving the book clears the mark.
 */
#include "core/BookSession.h"
#include "core/Tmain.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Lines and LineId get the same length and LastLine is the last index, so 3 lines give LastLine 2,
// the value that later identifies this book in the session.
Book BookWithLines(int count)
{
    Book book;
    book.Lines.resize(std::size_t(count));
    book.LineId.resize(std::size_t(count));
    book.LastLine = count - 1;
    return book;
}

} // namespace

TEST(BookSessionTest, EachPartChangedMarksTheBookAndSignalsOnlyThatPart)
{
    struct Case {
        BookSession::Part part;
        int entries, chart, settings;
    };
    const Case cases[] = {
        {BookSession::Part::Entries, 1, 0, 0},
        {BookSession::Part::Chart, 0, 1, 0},
        {BookSession::Part::Settings, 0, 0, 1},
    };
    for (const Case& c : cases) {
        BookSession session;
        QSignalSpy entries(&session, &BookSession::entriesChanged);
        QSignalSpy chart(&session, &BookSession::chartChanged);
        QSignalSpy settings(&session, &BookSession::settingsChanged);
        QSignalSpy mark(&session, &BookSession::changedMarkChanged);
        {
            // The inner block ends the handle's life before the counts are read; without it the
            // session would still be unmarked and the spies empty.
            auto change = session.change(c.part);
            change->LastLine = 4;
            EXPECT_FALSE(session.isChanged()) << "marked before the change ended";
        }
        EXPECT_EQ(session.book().LastLine, 4);
        EXPECT_TRUE(session.isChanged());
        EXPECT_EQ(entries.count(), c.entries);
        EXPECT_EQ(chart.count(), c.chart);
        EXPECT_EQ(settings.count(), c.settings);
        EXPECT_EQ(mark.count(), 1);
    }
}

TEST(BookSessionTest, AMovedChangeSignalsOnce)
{
    BookSession session;
    QSignalSpy entries(&session, &BookSession::entriesChanged);
    {
        auto first = session.changeEntries();
        // Both handles are destroyed at the closing brace, so the one moved from must stay silent
        // or the count would be 2.
        auto second = std::move(first);
        second->LastLine = 1;
    }
    EXPECT_EQ(entries.count(), 1);
}

TEST(BookSessionTest, ANewBookIsNotAChangeAndSavingClearsTheMark)
{
    BookSession session;
    QSignalSpy replaced(&session, &BookSession::bookReplaced);
    QSignalSpy mark(&session, &BookSession::changedMarkChanged);
    // This handle is a temporary that dies at the semicolon, which is why the mark is already set
    // on the next line.
    session.changeChart()->AccountTop = 20;
    ASSERT_TRUE(session.isChanged());

    session.replaceBook(BookWithLines(3), QStringLiteral("/books/shop.acc"));
    EXPECT_FALSE(session.isChanged());
    EXPECT_EQ(session.book().LastLine, 2);
    EXPECT_EQ(session.fileName(), QStringLiteral("/books/shop.acc"));
    EXPECT_EQ(replaced.count(), 1);

    session.markChanged(BookSession::Part::Entries);
    session.markSaved();
    EXPECT_FALSE(session.isChanged());
    EXPECT_EQ(mark.count(), 4); // on, off (replaced), on, off (saved)
}

TEST(BookSessionTest, AChangeThatWroteNothingNeitherMarksNorSignals)
{
    BookSession session;
    QSignalSpy entries(&session, &BookSession::entriesChanged);
    {
        auto change = session.changeEntries();
        auto moved = std::move(change);
        // Cancelled here after the move; the next test cancels before it, so the choice has to
        // travel with the handle.
        moved.keepUnmarked();
    }
    EXPECT_FALSE(session.isChanged());
    EXPECT_EQ(entries.count(), 0);
}

TEST(BookSessionTest, AChangeKeptUnmarkedWritesTheBookButNeitherMarksNorSignals)
{
    BookSession session;
    QSignalSpy chart(&session, &BookSession::chartChanged);
    {
        auto change = session.changeChart();
        change->AccountTop = 30;
        change.keepUnmarked();
        auto moved = std::move(change);
    }
    EXPECT_EQ(session.book().AccountTop, 30);
    EXPECT_FALSE(session.isChanged());
    EXPECT_EQ(chart.count(), 0);
}
