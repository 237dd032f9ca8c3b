// The balance sheet as a user opens it: F7 opens one, a second F7 opens a
// second beside it; the total-assets layout chosen from the Accounts menu
// and File > Export... writes the RTF document, read back from the file.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString SheetTitle = QStringLiteral("^Balance Sheet\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, F7OpensABalanceSheetEachTimeAndExportsItAsRtf)
{
    const QString main = startOnStartingBook();
    ASSERT_FALSE(main.isEmpty());
    x.key(QStringLiteral("F7"));
    ASSERT_FALSE(x.waitForActiveWindow(SheetTitle).isEmpty()) << "the balance sheet did not open";

    // Back on the main window (a click on its File menu, closed again), F7
    // opens a second sheet beside the first.
    ASSERT_EQ(x.windowsNamed(SheetTitle).size(), 1);
    ASSERT_TRUE(ClickMenuTitle(x, main, 0)) << "no File menu shows";
    x.key(QStringLiteral("Escape"));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("F7"));
    EXPECT_TRUE(WaitUntil([&] { return x.windowsNamed(SheetTitle).size() == 2; })) << "no second balance sheet";
    const QString sheet = x.waitForActiveWindow(SheetTitle);
    ASSERT_FALSE(sheet.isEmpty());

    // Accounts (right of File) > Standard Accounting Display..., then File > Export...
    ASSERT_TRUE(ClickMenuTitle(x, sheet, 1)) << "no Accounts menu shows";
    x.key(QStringLiteral("Down Return"));
    ASSERT_FALSE(x.waitForActiveWindow(SheetTitle).isEmpty());
    ASSERT_TRUE(ClickMenuTitle(x, sheet, 0)) << "no File menu shows";
    x.key(QStringLiteral("Down Down Down Down Return")); // past Print, Copy and Send
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty()) << "the file dialog did not open";
    x.type(QStringLiteral("sheet"));
    x.key(QStringLiteral("Return"));
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    QByteArray rtf;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("sheet.rtf")));
        if (file.open(QIODevice::ReadOnly))
            rtf = file.readAll();
        return rtf.endsWith("}");
    })) << "sheet.rtf was not written";
    EXPECT_TRUE(rtf.contains("Financial Position Ending 02 January 2026\\par")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("TOTAL ASSETS")) << rtf.toStdString();
    EXPECT_TRUE(QString::fromLatin1(rtf).contains(QRegularExpression(QStringLiteral("Cash {26,}1,000(\\.00)?\\\\par"))))
        << rtf.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
