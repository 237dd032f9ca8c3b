// The depreciation and payroll calculators as a user meets them: each
// opened from the main window's Tools menu, worked with the keyboard, and
// its figures copied out of their boxes to the clipboard.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Copies the text of the box with the focus and waits until the clipboard
// holds it; returns what it held last.
QString CopyFocusedBox(const Xdo& x, const QString& expected)
{
    QGuiApplication::clipboard()->clear();
    x.key(QStringLiteral("ctrl+a ctrl+c"));
    QString text;
    WaitUntil([&] {
        text = QGuiApplication::clipboard()->text();
        return text == expected;
    });
    return text;
}

// Opens the Tools menu's item at `position` (0 the rolling calculator) from
// the main window: the File menu opens under a click, the arrows walk on.
bool OpenToolsItem(const Xdo& x, const QString& main, int position)
{
    if (!ClickMenuTitle(x, main, 0))
        return false;
    QString keys = QStringLiteral("Right Right Right Right");
    for (int i = 0; i < position; ++i)
        keys += QStringLiteral(" Down");
    x.key(keys + QStringLiteral(" Return"));
    return true;
}

} // namespace

TEST_F(EndToEnd, TheDepreciationCalculatorWorksOutAReducingBalanceSchedule)
{
    const QString main = startOnStartingBook();
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(OpenToolsItem(x, main, 2)) << "no File menu shows";
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Depreciation Calculator\\.\\.\\.$")).isEmpty())
        << "the depreciation calculator did not open";

    // Cost, the rate of 20 as designed, 3 years, then Calculate.
    x.type(QStringLiteral("1000"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("3"));
    x.key(QStringLiteral("Tab space"));
    // The schedule's boxes follow Calculate in the focus chain, row by row.
    x.key(QStringLiteral("Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("1,000.00")), QStringLiteral("1,000.00"));
    x.key(QStringLiteral("Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("200.00")), QStringLiteral("200.00"));
    x.key(QStringLiteral("Tab Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("160.00")), QStringLiteral("160.00"));
    x.key(QStringLiteral("Tab Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("128.00")), QStringLiteral("128.00"));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, ThePayrollCalculatorWorksOutAPeriodAsItIsTyped)
{
    const QString main = startOnStartingBook();
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(OpenToolsItem(x, main, 1)) << "no File menu shows";
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Payroll Calculator\\.\\.\\.$")).isEmpty())
        << "the payroll calculator did not open";

    // Period 1, down its column: start (as loaded), end, break, worked, rate,
    // gross, the first percentage and its deduction.
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("5:30 pm"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("00:30"));
    x.key(QStringLiteral("Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("08:00")), QStringLiteral("08:00"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("20"));
    x.key(QStringLiteral("Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("160.00")), QStringLiteral("160.00"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("10"));
    x.key(QStringLiteral("Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("16")), QStringLiteral("16"));
    // On through the other deductions to the period's net.
    x.key(QStringLiteral("Tab Tab Tab Tab Tab Tab Tab Tab"));
    EXPECT_EQ(CopyFocusedBox(x, QStringLiteral("144.00")), QStringLiteral("144.00"));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
