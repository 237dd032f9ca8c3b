// A book's files are never replaced or changed unseen: an export asks
// before it replaces a file, a second copy of the program asks before its
// Save undoes the first copy's, and a text or CSV save says what it would
// lose. Each answered with Return, the default No, keeps the file.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The book's own file, named like a sheet, is the name the trial balance's
// export is given: the export asks, and No leaves the book as it was.
TEST_F(EndToEnd, AnExportOverTheBooksOwnFileAsksAndReturnKeepsIt)
{
    writeBook(QStringLiteral("rt.xls"), StartingBook());
    const QByteArray before = bytesOf(QStringLiteral("rt.xls"));
    ASSERT_FALSE(startProgram(QStringLiteral("rt.xls")).isEmpty());
    x.key(QStringLiteral("F4"));
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Trial Balance -$")).isEmpty()) << "no trial balance";
    x.key(QStringLiteral("ctrl+s"));
    ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "the file dialog did not open";
    x.type(QStringLiteral("rt")); // the dialog proposes "*.xls"
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "rt.xls was replaced without a question";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "No did not go back to the file dialog";
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForNoWindow(SaveAsTitle));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Trial Balance -$")).isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("rt.xls")), before);
    const std::optional<Book> book = ReadBookFile(pathOf(QStringLiteral("rt.xls")));
    ASSERT_TRUE(book.has_value()) << "rt.xls is no longer the book";
    EXPECT_EQ(book->LastLine, 1);
}

// Copy B opens the book, copy A then saves an entry in it; B's Save says
// the file was changed and asks, and No (to Save As, then cancelled) keeps
// A's entry in the file.
TEST_F(EndToEnd, ASecondCopysSaveDoesNotUndoTheFirstCopysWithoutAQuestion)
{
    const QString copyB = startOnStartingBook();
    ASSERT_FALSE(copyB.isEmpty());
    QProcess programA;
    const QString copyA = startAnotherCopy(programA, BookName, copyB);
    ASSERT_FALSE(copyA.isEmpty()) << "the second copy did not come up";

    const QByteArray before = bytesOf(BookName);
    x.key(QStringLiteral("ctrl+n"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("15/01/2027"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("cas"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("42"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("sal"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("42"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("Copy A"));
    x.key(QStringLiteral("ctrl+s"));
    const std::optional<Book> savedByA = waitForSavedBook(BookName, before);
    ASSERT_TRUE(savedByA.has_value()) << "copy A did not save";
    ASSERT_EQ(savedByA->LastLine, 3);
    const QByteArray afterA = bytesOf(BookName);

    RunOnDisplay(TestDisplay(), QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), copyB});
    ASSERT_TRUE(WaitUntil([&] {
        return RunOnDisplay(TestDisplay(), QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}) == copyB;
    })) << "copy B did not take the focus";
    x.key(QStringLiteral("ctrl+s"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "copy B saved over copy A's entry unasked";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "No did not offer Save As";
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForNoWindow(SaveAsTitle));
    EXPECT_EQ(bytesOf(BookName), afterA);
    const std::optional<Book> book = ReadBookFile(pathOf(BookName));
    ASSERT_TRUE(book.has_value());
    EXPECT_EQ(book->LastLine, 3) << "copy A's entry was lost";
    programA.kill();
    programA.waitForFinished(5000);
}

// Save As a CSV file names what the type cannot keep (a note's comma);
// Return, the default No, offers the dialog again on "*.acc", whose Save
// keeps the note whole.
TEST_F(EndToEnd, SaveAsCsvSaysWhatItLosesAndNoSavesTheAccountFile)
{
    Book start = StartingBook();
    start.Lines[1].LineNote = QStringLiteral("Pens, paper");
    writeBook(BookName, start);
    const QString window = startProgram(BookName);
    ASSERT_FALSE(window.isEmpty());

    ASSERT_TRUE(ClickMenuTitle(x, window, 0)) << "no File menu shows";
    x.key(QStringLiteral("Down Down Down Return")); // Save Project As...
    const QString dialog = x.waitForActiveWindow(SaveAsTitle);
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    ASSERT_TRUE(ClickFileTypeList(x, dialog)) << "the type list does not show";
    x.key(QStringLiteral("Down")); // *.csv, after *.acc
    x.key(QStringLiteral("ctrl+a"));
    x.type(QStringLiteral("rt"));
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "the CSV save said nothing of the comma";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "No did not offer the dialog again";
    x.key(QStringLiteral("Return")); // the name box holds rt.acc: saved at once
    EXPECT_TRUE(x.waitForNoWindow(SaveAsTitle));

    std::optional<Book> saved;
    EXPECT_TRUE(WaitUntil([&] { return (saved = ReadBookFile(pathOf(QStringLiteral("rt.acc")))).has_value(); }))
        << "rt.acc was not written";
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Lines[1].LineNote.toString(), QStringLiteral("Pens, paper"));
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("rt.csv"))));
}

// Another copy holds the book's lock and does not let go (stopped while
// saving it): Ctrl+S waits in the wait window, which says what it waits
// for and offers Cancel; Return presses Cancel, a message says the book was
// not saved, and the program goes on with the file as the other copy has it.
TEST_F(EndToEnd, ASaveWaitingOnAnotherCopysLockWaitsInTheWaitWindowWhereCancelKeepsTheBook)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);
    const int otherCopy = ::open(QFile::encodeName(pathOf(BookName)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(otherCopy, 0);
    ASSERT_EQ(::flock(otherCopy, LOCK_EX), 0);

    x.key(QStringLiteral("ctrl+s"));
    // The wait window takes the focus.
    const QString wait = x.waitForActiveWindow(WaitWindowTitle);
    ASSERT_FALSE(wait.isEmpty()) << "the save waited without its wait window";
    const QImage waiting = WindowPicture(wait);
    EXPECT_GT(waiting.height(), 70) << "the wait window did not grow to show what it waits for";
    // Cancel, in the middle of the window below the text.
    x.click(wait, waiting.width() / 2, waiting.height() - 16);
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "Cancel said nothing";
    x.key(QStringLiteral("Return"));
    EXPECT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    EXPECT_TRUE(programRunning());
    ::close(otherCopy);
    EXPECT_EQ(bytesOf(BookName), before);
}
