// What is saved is what the user saw: a box whose text the book cannot keep
// shows red, and Save or the chart editor's closing refuses while it shows,
// instead of storing another figure; opening the chart editor and closing it
// without a change leaves nothing to save.

#include "EndToEndTest.h"
#include "Waits.h"

#include "controls/Pictures.h"

namespace {

const QString ChartEditorCaption = QStringLiteral("^Account Settings\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, AnAmountWithAFifthDecimalIsRefusedAtSaveUntilMended)
{
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    // Entry 2: 25.12345 from Cash to Sales; both amount boxes show red.
    typeEntryByDebitFolio(QStringLiteral("110"), QStringLiteral("25.12345"), QStringLiteral("sal"));
    x.key(QStringLiteral("ctrl+s"));
    ASSERT_EQ(answerRefusedSave(before), QString()) << "the debit amount";
    // The cursor is in the debit amount, its text selected.
    x.type(QStringLiteral("25.1234"));
    x.key(QStringLiteral("ctrl+s"));
    ASSERT_EQ(answerRefusedSave(before), QString()) << "the credit amount";
    x.type(QStringLiteral("25.1234"));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the mended book was not saved";
    ASSERT_EQ(saved->LastLine, 3);
    EXPECT_EQ(saved->Lines[2].LineFolio, Currency::fromInt(Folio::Cash));
    EXPECT_EQ(saved->Lines[2].LineAmount, Currency::fromRaw(251234));
    EXPECT_EQ(saved->Lines[3].LineFolio, Currency::fromInt(Folio::Sales));
    EXPECT_EQ(saved->Lines[3].LineAmount, Currency::fromRaw(251234));
}

TEST_F(EndToEnd, TheChartEditorStaysOpenOnARedFolioUntilMended)
{
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());
    const QPoint settings = waitForPicture(window, ToolbarIconPicture(9));
    ASSERT_GE(settings.x(), 0) << "no Account Settings icon shows";
    x.click(window, settings.x(), settings.y());
    ASSERT_FALSE(x.waitForActiveWindow(ChartEditorCaption).isEmpty()) << "the chart editor did not open";

    // Cash's folio typed with the other locale's mark: the closing refuses.
    x.key(QStringLiteral("Down Tab")); // Cash's folio, selected
    x.type(QStringLiteral("777,1"));
    x.key(QStringLiteral("alt+F4"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "the closing said nothing";
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForNoWindow(MessageBoxTitle));
    ASSERT_FALSE(x.waitForActiveWindow(ChartEditorCaption).isEmpty()) << "the editor closed on a red folio";

    // The cursor is back in the folio, its text selected: mended to Cash's
    // own folio, the editor closes.
    x.type(QStringLiteral("110"));
    x.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(x.waitForNoWindow(QStringLiteral("^Account Settings"))) << "the mended editor did not close";
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
}

TEST_F(EndToEnd, OpeningAndClosingTheChartEditorOnANewBookLeavesNothingToSave)
{
    launch(program, QString(), QStringLiteral("program.log"));
    ASSERT_TRUE(program.waitForStarted(ExpectationMs));
    const QString window = x.waitForActiveWindow(MainWindowTitle);
    ASSERT_FALSE(window.isEmpty()) << "the program did not come up on a new book";
    const QPoint settings = waitForPicture(window, ToolbarIconPicture(9));
    ASSERT_GE(settings.x(), 0) << "no Account Settings icon shows";
    x.click(window, settings.x(), settings.y());
    ASSERT_FALSE(x.waitForActiveWindow(ChartEditorCaption).isEmpty()) << "the chart editor did not open";
    x.key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(x.waitForNoWindow(QStringLiteral("^Account Settings")));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(waitForProgramEnd()) << "Exit asked about a change nobody made";
}
