// The program's own file dialog used with the mouse.

#include "EndToEndTest.h"

TEST_F(EndToEnd, AFileDoubleClickedInTheListOpens)
{
    Book other = StartingBook();
    other.Lines[1].LineNote = QStringLiteral("Other");
    writeBook(QStringLiteral("alpha.acc"), other);
    writeBook(QStringLiteral("beta.acc"), StartingBook());
    ASSERT_FALSE(startProgram(QStringLiteral("beta.acc")).isEmpty());

    x.key(QStringLiteral("ctrl+o"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Open Project\\.\\.\\.$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    // The file list's first row is alpha.acc.
    ASSERT_TRUE(DoubleClickFirstFile(x, dialog)) << "the file list shows no file";
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Open Project")));
    EXPECT_FALSE(x.waitForActiveWindow(MainWindowTitle + QStringLiteral("(.*/)?alpha\\.acc")).isEmpty())
        << "alpha.acc was not opened";
}

// Save As onto a book that exists asks first; Return takes the default
// answer, No, which goes back to the file dialog and writes nothing.
TEST_F(EndToEnd, SaveAsOntoAnExistingBookAsksAndReturnKeepsIt)
{
    writeBook(QStringLiteral("other.acc"), StartingBook());
    const QByteArray before = bytesOf(QStringLiteral("other.acc"));
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());

    // File > Save Project As...
    ASSERT_TRUE(ClickMenuTitle(x, window, 0)) << "no File menu shows";
    x.key(QStringLiteral("Down Down Down Return"));
    const QString saveAs = QStringLiteral("^Save As\\.\\.\\.$");
    ASSERT_FALSE(x.waitForActiveWindow(saveAs).isEmpty()) << "the file dialog did not open";
    x.type(QStringLiteral("other"));
    x.key(QStringLiteral("Return")); // Enter, in the name or the type box, saves at once
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "other.acc was not asked about";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(saveAs).isEmpty()) << "No did not go back to the file dialog";
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForNoWindow(saveAs));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("other.acc")), before);
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
