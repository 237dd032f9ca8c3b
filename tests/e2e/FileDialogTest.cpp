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
    // The file list starts 8 pixels in and 45 down; its first row is alpha.acc.
    x.click(dialog, 40, 55, 2);
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Open Project")));
    EXPECT_FALSE(x.waitForActiveWindow(MainWindowTitle + QStringLiteral("(.*/)?alpha\\.acc")).isEmpty())
        << "alpha.acc was not opened";
}
