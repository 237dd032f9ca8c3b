// The shared statement window frame: hover tip, click guard and drill-down,
// image buttons, the computation guard and the scroll range.

#include "StatementFixture.h"
#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "support/TestSession.h"
#include "platform/Canvas.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "statements/StatementGuard.h"
#include "statements/StatementRowHits.h"
#include "statements/StatementWindow.h"
#include "support/FakeMainWindow.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"
#include "views/Running_Balance.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A statement of `rows` rows 300 twips high below a 1500-twip heading; row
// i is account folios[i % folios.size()].
class RowsStatement : public StatementWindow {
public:
    explicit RowsStatement(BookSession& session) : StatementWindow(session) {}
    // drawStatement makes `rows` rows whatever the size of this list, and rowFolio takes the
    // remainder of the index. The list must not be empty, since the remainder is taken by its
    // size.
    std::vector<Currency> folios{Currency::fromInt(110), Currency::fromInt(120)};
    int rows = 2;
    int prints = 0, emails = 0, copies = 0;

protected:
    // Sets what the window's mouse and scroll code work from: RowTop for finding a row,
    // ContentHeight for the scroll range. Both are measured from DrawTop, so they move with the
    // scrolling.
    void drawStatement(Canvas& window) override
    {
        RowTop.assign(std::size_t(rows), 0);
        for (int i = 0; i < rows; ++i) {
            window.CurrentY = DrawTop + 1500 + 300 * i;
            window.Print(QStringLiteral("row %1").arg(i));
            // RowTop holds the row's bottom edge, which is where the next row starts. Unscrolled,
            // row 0 is printed at 1500 and gives 1800, and row 1 gives 2100.
            RowTop[std::size_t(i)] = std::int32_t(DrawTop + 1500 + 300 * (i + 1));
        }
        // The 400 twips are a margin below the last row. Two rows unscrolled give 1500 + 600 + 400
        // = 2500.
        ContentHeight = DrawTop + 1500 + 300 * rows + 400;
    }
    Currency rowFolio(int i) const override { return folios[std::size_t(i) % folios.size()]; }
    // A fixed date, so that the drill-down test can find it again in the ledger's second date box.
    std::optional<QString> drillDownEndDate() const override { return QStringLiteral("31/01/2024"); }
    // The three commands just count their calls, so a test sees that a button ran its command and
    // how often.
    void printStatement() override { ++prints; }
    void emailStatement() override { ++emails; }
    void copyStatement() override { ++copies; }
};

class StatementWindowTest : public StatementFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it sets the answer about a running copy to false, which the
        // window's background colour depends on when it is built.
        StatementFixture::SetUp();
        session.replaceBook(LedgerChartBook());
        ArrangedBook(session).Settings.DateStyleIndex = 2;
        // Gives accounts 110 and 120, the two rows' folios, an entry of 70 in January, before the
        // drill-down's end date.
        AppendEntry(ArrangedBook(session), "1", {{DebitLine, 110, 70}, {CreditLine, 120, 70}}, "_", Jan(3));
        RegisterMainWindow(&main);
        window = std::make_unique<RowsStatement>(session);
        window->resize(600, 400);
        window->show();
        window->TScroll_Change();
    }
    void TearDown() override
    {
        // The window refers to the session and goes before the base unloads the book's other
        // windows and takes back the main window's registration.
        window.reset();
        StatementFixture::TearDown();
        // The pointer shape and the forced answer outlive the fixture, so an hourglass or a second
        // copy set by one test would reach the next.
        SetScreenPointer(PointerShape::Default);
        InstanceSeam::forceAnswer(false);
    }
    QWidget* surface() const { return window->centralWidget(); }
    // A pixel position at `twipsY` twips from the surface's top.
    static QPoint At(double twipsY) { return QPoint(100, int(twipsY / 15)); }
    // isLoaded is asked first, so DefaultInstance is called just for a ledger that is already
    // loaded.
    bool ledgerShown()
    {
        return SingleWindows().isLoaded<Running_Balance>() && Running_Balance::DefaultInstance(session)->isVisible();
    }

    ScopedLocale locale{DayFirstLocale()};
    // Declared before the window, so it is destroyed after it. The registration points at this
    // member until the base's TearDown clears it.
    FakeMainWindow main;
    std::unique_ptr<RowsStatement> window;
};

TEST(StatementRowHits, FirstRowWhoseBandHoldsThePointerWins)
{
    // Bottom edges as a drawing leaves them, with 0 at indexes 0 and 3. With the pointer at 1950
    // the next edge below is 2100, so row 2 is found, and 2300 skips the 0 at index 3 and finds
    // row 4.
    const std::vector<std::int32_t> rowTop{0, 1800, 2100, 0, 2400};
    const struct {
        double y;
        double band;
        int row;
    } cases[] = {
        {1700, HoverBand, 1}, {1600, HoverBand, -1}, {1800, HoverBand, -1}, // the edge itself is outside
        {1950, HoverBand, 2}, {2300, HoverBand, 4},  {1100, ClickBand, 1},  // over the headers: first row
        {1700, ClickBand, 1}, // bands overlap: the first row in index order
        {0, ClickBand, -1}, {2500, ClickBand, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowUnder(rowTop, c.y, c.band), c.row) << c.y << " band " << c.band;
}

TEST_F(StatementWindowTest, HoverNamesTheRowAndClearsAwayFromIt)
{
    // At rounds down to whole pixels of 15 twips: 1700 becomes pixel 113, or 1695 twips, which is
    // 105 above row 0's edge at 1800 and so inside the hover band.
    QTest::mouseMove(surface(), At(1700));
    EXPECT_EQ(window->P->text(), QStringLiteral("110 / Cash"));
    EXPECT_EQ(WindowPointer(surface()), PointerShape::Help);
    QTest::mouseMove(surface(), At(2050));
    EXPECT_EQ(window->P->text(), QStringLiteral("120 / Bank"));
    QTest::mouseMove(surface(), At(2500));
    EXPECT_EQ(window->P->text(), QString());
    EXPECT_EQ(WindowPointer(surface()), PointerShape::Default);
}

TEST_F(StatementWindowTest, SubAccountTipUsesTheDecimalCharacterNeverTheDash)
{
    // The dash setting is switched on here, and the tip must still write the sub-account as 110.1.
    ArrangedBook(session).Settings.FolioDash = -1;
    window->folios = {Currency::fromDouble(110.1)};
    QTest::mouseMove(surface(), At(1700));
    EXPECT_EQ(window->P->text(), QStringLiteral("110.1 / Petty cash"));
}

TEST_F(StatementWindowTest, TheTipOfARowOutsideTheChartSaysSo)
{
    // 999 is a number the chart lacks and 0 stands for a line without an account. Each has a
    // wording of its own in the tip.
    window->folios = {Currency::fromInt(999), Currency::fromInt(0)};
    QTest::mouseMove(surface(), At(2500)); // away first: a move to where the pointer is sends nothing
    QTest::mouseMove(surface(), At(1700));
    EXPECT_EQ(window->P->text(), QStringLiteral("999 / Not in the chart"));
    QTest::mouseMove(surface(), At(2050));
    EXPECT_EQ(window->P->text(), QStringLiteral("0 / No account"));
}

TEST_F(StatementWindowTest, PressAndReleaseOpensTheRowsLedgerButAMoveBetweenOpensNothing)
{
    // 2000 and 2010 twips are pixels 133 and 134, so a move of a single pixel within the same row
    // is enough to cancel the click.
    QTest::mousePress(surface(), Qt::LeftButton, {}, At(2000));
    QTest::mouseMove(surface(), At(2010));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, At(2010));
    EXPECT_FALSE(ledgerShown());

    // The same press without a move opens the ledger. The point lies below row 0's edge at 1800
    // and above row 1's at 2100, hence Bank, account 120.
    QTest::mousePress(surface(), Qt::LeftButton, {}, At(2000));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, At(2000));
    ASSERT_TRUE(ledgerShown());
    Running_Balance* ledger = Running_Balance::DefaultInstance(session);
    EXPECT_EQ(ledger->tReportAcc->currentText(), QStringLiteral("Bank"));
    EXPECT_EQ(ledger->DateSearch[1]->Text(), QStringLiteral("31/01/2024"));
    EXPECT_EQ(ledger->ledger().LedgerAccount, Currency::fromInt(120));
    // The pending click is used up by the release, so a later release without a press finds
    // nothing to open.
    EXPECT_EQ(session.state().StatementClickPending, 0);
}

TEST_F(StatementWindowTest, RightButtonOpensTheTAccountAndOtherButtonsNothing)
{
    // The middle button is tried first, because the report stays loaded once the right button has
    // opened it and the check would then show nothing.
    QTest::mousePress(surface(), Qt::MiddleButton, {}, At(1700));
    QTest::mouseRelease(surface(), Qt::MiddleButton, {}, At(1700));
    EXPECT_FALSE(SingleWindows().isLoaded<Report>());
    QTest::mousePress(surface(), Qt::RightButton, {}, At(1700));
    QTest::mouseRelease(surface(), Qt::RightButton, {}, At(1700));
    ASSERT_TRUE(SingleWindows().isLoaded<Report>());
    Report* report = Report::DefaultInstance(session);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->tReportAcc->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(report->ledger().LedgerAccount, Currency::fromInt(110));
}

TEST_F(StatementWindowTest, AReleaseJustAboveTheFirstRowOpensIt)
{
    // The first row's bottom edge is at 1800: the click band reaches 1000.
    QTest::mousePress(surface(), Qt::LeftButton, {}, At(1050));
    // The point is 750 twips above the first row's edge: too far for a hover tip, which is already
    // gone at 1600, but near enough for a click.
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, At(1050));
    ASSERT_TRUE(ledgerShown());
    EXPECT_EQ(Running_Balance::DefaultInstance(session)->tReportAcc->currentText(), QStringLiteral("Cash"));
}

TEST_F(StatementWindowTest, NothingActsWhileAComputationRuns)
{
    {
        // A computation without a window still holds the guard. The inner one is refused while it
        // runs, and a refused guard must leave its window enabled.
        StatementComputation running(nullptr);
        ASSERT_TRUE(running.started());
        StatementComputation inner(window.get());
        EXPECT_FALSE(inner.started());
        EXPECT_TRUE(window->isEnabled());

        QTest::mouseMove(surface(), At(1700));
        EXPECT_EQ(window->P->text(), QString());
        // The handlers are called directly, so it is their own check of the guard that is tested
        // and not the delivery of mouse events.
        window->Form_MouseDown();
        window->Form_MouseUp(Qt::LeftButton, 1700);
        window->mButton_MouseDown(0);
        window->mButton_MouseUp(0);
        window->mButton_MouseUp(2);
    }
    EXPECT_FALSE(ledgerShown());
    EXPECT_EQ(window->prints + window->copies, 0);
    EXPECT_FALSE(window->CalcButtonDown->isVisible());

    // The block above has ended and released the guard, so this one starts, and it disables the
    // window it was given.
    StatementComputation own(window.get());
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(StatementWindowTest, HourglassStopsHoverAndClick)
{
    // The shape stands for the whole screen and is put back in TearDown.
    SetScreenPointer(PointerShape::Hourglass);
    QTest::mouseMove(surface(), At(1700));
    QTest::mousePress(surface(), Qt::LeftButton, {}, At(1700));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, At(1700));
    EXPECT_EQ(window->P->text(), QString());
    EXPECT_FALSE(ledgerShown());
}

TEST_F(StatementWindowTest, ImageButtonsRunTheirCommandsWhereverTheyAreReleased)
{
    const struct {
        int index;
        int RowsStatement::*count;
    } cases[] = {{0, &RowsStatement::prints}, {1, &RowsStatement::emails}, {2, &RowsStatement::copies}};
    for (const auto& c : cases) {
        ImageControl* button = window->mButton[std::size_t(c.index)];
        // The press lays the pressed picture exactly over the button, and the release hides it
        // again and runs the command.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(window->CalcButtonDown->isVisible());
        EXPECT_EQ(window->CalcButtonDown->pos(), button->pos());
        // The position counts from the button's own corner and lies far from where it was pressed.
        // The command must run all the same.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 300));
        EXPECT_FALSE(window->CalcButtonDown->isVisible());
        EXPECT_EQ((*window).*(c.count), 1) << c.index;
    }
}

TEST_F(StatementWindowTest, ScrollRangeComesFromTheWholeStatementAlsoWhenResizedWhileScrolled)
{
    window->rows = 40; // 1500 + 12000 + 400 twips
    window->Form_Resize();
    ASSERT_TRUE(window->TScroll->isVisible());
    const std::int32_t max = window->TScroll->ValueMax();
    // The range is the statement's height less the visible part, which is ScaleHeight less 450. A
    // ScaleHeight of 6000, for example, would give 13900 - 5550 = 8350.
    EXPECT_EQ(max, std::int32_t(13900 - (window->ScaleHeight() - 450)));

    // Scrolling by 500 moves the drawing up: row 0's edge goes from 1800 to -500 + 1500 + 300 =
    // 1300.
    window->TScroll->setValue(500);
    EXPECT_EQ(window->DrawTop, -500);
    EXPECT_EQ(window->RowTop[0], 1300);
    // Scrolled, the drawing reports a ContentHeight of 13400. The 500 scrolled away must be added
    // back, or each resize would shorten the range.
    window->Form_Resize();
    EXPECT_EQ(window->TScroll->ValueMax(), max);
    EXPECT_EQ(window->TScroll->Value(), 500);

    // Taller than the statement: no scroll bar, drawn from the top again.
    window->rows = 2;
    window->Form_Resize();
    EXPECT_FALSE(window->TScroll->isVisible());
    EXPECT_EQ(window->TScroll->Value(), 0);
    EXPECT_EQ(window->RowTop[0], 1800);
}

TEST_F(StatementWindowTest, TheToolBandShowsTheWholeWidthOfTheToolbarPicture)
{
    // The picture is 1300 pixels wide and the window 1200, so red must reach the right edge of the
    // band if nothing narrows the picture.
    struct BandedMain : FakeMainWindow {
        QImage toolbarPicture() const override
        {
            QImage band(1300, 60, QImage::Format_RGB32);
            band.fill(Qt::red);
            return band;
        }
    } banded;
    RegisterMainWindow(&banded);
    window->resize(1200, 400);
    window->TScroll_Change();
    const QImage& picture = window->picture();
    // The scroll bar begins where the tool band ends, so its top serves as the band's height: half
    // of it is inside the band, three pixels more is below.
    const int band = window->TScroll->y();
    EXPECT_EQ(picture.pixelColor(picture.width() - 30, band / 2), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(picture.width() - 30, band + 3), QColor(Qt::red));
    // `banded` ends with this test while TearDown still runs, so the registration goes back to the
    // fixture's own main window.
    RegisterMainWindow(&main);
}

TEST_F(StatementWindowTest, MinimumSizeToolTipsIconAndSecondCopyTint)
{
    EXPECT_EQ(window->minimumSize(), QSize(333, 133));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->backgroundColour(), QColor(Qt::white));
    EXPECT_EQ(window->picture().pixelColor(300, 300), QColor(Qt::white));
    // The answer must be set before the second window is built. The first was built with the
    // answer false and is white.
    InstanceSeam::forceAnswer(true);
    RowsStatement second(session);
    EXPECT_EQ(second.backgroundColour(), QColor(0xFF, 0xFF, 0xC0));
}

} // namespace
