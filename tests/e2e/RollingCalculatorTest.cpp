// The rolling calculator as a user meets it: opened from the main window's
// Tools menu, a product typed into its rows, the result line copied out of
// the window, and the tape copied with the calculator's own Copy.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString CalculatorTitle = QStringLiteral("^Norvale V7\\.5$");

} // namespace

TEST_F(EndToEnd, TheRollingCalculatorWorksAProductTypedInItsRows)
{
    const QString main = startOnStartingBook();
    ASSERT_FALSE(main.isEmpty());
    QGuiApplication::clipboard()->clear();

    // The File menu opens under a click; the arrows walk to Tools, whose
    // first item is the rolling calculator.
    ASSERT_TRUE(ClickMenuTitle(x, main, 0)) << "no File menu shows";
    x.key(QStringLiteral("Right Right Right Right Return"));
    const QString calculator = x.waitForActiveWindow(CalculatorTitle);
    ASSERT_FALSE(calculator.isEmpty()) << "the rolling calculator did not open";

    // Row 0 has the focus: 10, then "*" moves to row 1 with the operator x.
    x.type(QStringLiteral("10*3"));
    // Back through row 0 to the result line (it comes before the rows in
    // the focus chain), whose text is then copied.
    x.key(QStringLiteral("shift+Tab shift+Tab ctrl+a ctrl+c"));
    EXPECT_EQ(WaitForClipboardText([](const QString& t) { return t == QStringLiteral("30.00"); }),
              QStringLiteral("30.00"));

    // Edit > Copy... puts the tape's values on the clipboard, one a line.
    ASSERT_TRUE(ClickMenuTitle(x, calculator, 0)) << "no Edit menu shows";
    x.key(QStringLiteral("Down Down Return"));
    const QString tape = WaitForClipboardText([](const QString& t) { return t.startsWith(QStringLiteral("10\r\n")); });
    EXPECT_TRUE(tape.startsWith(QStringLiteral("10\r\n3\r\n0"))) << qPrintable(tape.left(40));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
