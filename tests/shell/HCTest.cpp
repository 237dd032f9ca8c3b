/*
 * Tests the help window: its introduction text, its place at the right edge of the screen, and its
 * life from first use to unloading. HC::Instance hands out one shared window and loads it when
 * none is loaded; HC::Unload or the close box ends it and calls the handler set with
 * SetUnloadHandler. The handler outlives a single test, so the fixture installs a counting one
 * before each test and removes it afterwards.
 */
#include "shell/HC.h"
#include "shell/HCText.h"
#include "platform/WindowFrames.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

class HCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HC::SetUnloadHandler([this] { ++unloads; });
    }
    void TearDown() override
    {
        // Unloading comes first, while the handler can still count into this fixture. The handler
        // holds the fixture's address, so it has to be replaced before the fixture is destroyed.
        HC::Unload();
        HC::SetUnloadHandler(nullptr);
        // No event loop runs between tests, so deletions that were put off are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int unloads = 0;
};

} // namespace

TEST(HCText, IntroductionHasEightParagraphsSeparatedByEmptyLines)
{
    const QStringList paragraphs = HelpIntroText().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 8);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("You are now in help mode. While you are in help mode")));
    EXPECT_TRUE(paragraphs[0].endsWith(QStringLiteral("just by clicking on them...")));
    EXPECT_EQ(paragraphs[1],
              QStringLiteral("To exit out of help mode unselect the Help / Contents menu item or close this window..."));
    EXPECT_TRUE(paragraphs[2].startsWith(QStringLiteral("REMEMBER : The first journal entry (Lowest Date)")));
    EXPECT_EQ(paragraphs[3], QStringLiteral("OTHER INFORMATION"));
    for (const QString& p : paragraphs) {
        EXPECT_FALSE(p.trimmed().isEmpty());
        // The split has used up the pairs. Three breaks in a row would leave one at the start of
        // the next paragraph and fail here.
        EXPECT_FALSE(p.contains(QLatin1Char('\n'))) << "one line break pair only between paragraphs";
    }
}

TEST(HCText, TheWindowStands50TwipsFromTheRightEdgeOfTheScreen)
{
    // Fifty twips at 15 to the pixel are 3.33, of which 3 whole pixels count: 800 - 361 - 3 = 436.
    // The third screen starts at x 1920, so 1920 + 1280 - 361 - 3 = 2836.
    const struct {
        QRect screen;
        int outerWidth;
        int left;
    } cases[] = {
        {QRect(0, 0, 800, 600), 361, 436},
        {QRect(0, 0, 1920, 1080), 369, 1548},
        {QRect(1920, 0, 1280, 1024), 361, 2836}, // a screen right of the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWindowLeft(c.screen, c.outerWidth), c.left) << c.screen.width();
}

TEST_F(HCTest, LoadsHiddenAtTheRightEdgeWithItsDesignedTexts)
{
    HC* help = HC::Instance();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help Contents..."));
    EXPECT_EQ(help->HelpLabel1->text(), QStringLiteral("Norvale Help"));
    // The text edit hands its text back with bare line feeds, so the expected text is brought to
    // the same form.
    EXPECT_EQ(help->HelpLabel2->toPlainText(), HelpIntroText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(help->font().family(), QStringLiteral("Arial")) << "the program's default font";
    EXPECT_EQ(HC::DesignFontName(), help->font().family());
    EXPECT_EQ(help->windowFlags(), FixedDialogFrame());
    EXPECT_GE(help->width(), TitleFittingWidth(help->windowTitle()));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(help->x(), HelpWindowLeft(screen, help->frameGeometry().width()));
    EXPECT_LT(help->x(), screen.right());
}

TEST_F(HCTest, OtherWindowsWriteATitleAndAnExplanation)
{
    QWidget owner;
    HC* help = HC::Instance();
    help->ShowFor(&owner);
    help->SetTopic(QStringLiteral("New Entry"), QStringLiteral("Adds an entry after the last one."));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), &owner);
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->HelpLabel1->text(), QStringLiteral("New Entry"));
    EXPECT_EQ(help->HelpLabel2->toPlainText(), QStringLiteral("Adds an entry after the last one."));
    EXPECT_EQ(help->x(), HelpWindowLeft(QGuiApplication::primaryScreen()->geometry(), help->frameGeometry().width()))
        << "showing over the owner keeps the place";
    // Help is by now a child of owner, whose destructor deletes its children, so it is unloaded
    // while owner still exists.
    HC::Unload();
}

TEST_F(HCTest, ClosingItEndsHelpModeAndTheNextUseStartsAfresh)
{
    HC* help = HC::Instance();
    help->show();
    help->SetTopic(QStringLiteral("Delete Entry"), QStringLiteral("Deletes the entry shown."));
    help->close(); // the close box
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(HC::IsLoaded());
    // Carries out any deletion the close put off; help must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    HC* again = HC::Instance();
    EXPECT_EQ(again->HelpLabel1->text(), QStringLiteral("Norvale Help"));
    EXPECT_TRUE(again->HelpLabel2->toPlainText().startsWith(QStringLiteral("You are now in help mode.")));

    HC::Unload(); // leaving help mode by command
    EXPECT_EQ(unloads, 2);
    HC::Unload();
    EXPECT_EQ(unloads, 2) << "unloading an unloaded window does nothing";
}
