// Amounts and folios typed under the regional settings where they were
// once read as other figures: a German amount that starts with a zero
// group (refused at Save until mended), a tape copied under German settings
// and pasted under American ones, and a folio typed with the comma under
// American settings.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString TapeWindowTitle = QStringLiteral("^Norvale V7\\.5$");

} // namespace

// de_DE: "0.500" was read as 500 (a zero group before a group of three);
// it is no amount, so the box stores nothing and shows red, and Save refuses
// it until it is mended, while "0,500" is a half.
TEST_F(EndToEnd, AGermanAmountStartingWithAZeroGroupIsRefusedUntilMended)
{
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+n")); // entry "2", the focus in its number
    x.key(QStringLiteral("Tab Tab Tab")); // past the date and the debit folio
    x.type(QStringLiteral("cas"));        // Cash
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("0.500"));
    x.key(QStringLiteral("Tab Tab")); // past the credit folio
    x.type(QStringLiteral("sal"));    // Sales
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("0,500"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("Zero groups"));
    x.key(QStringLiteral("ctrl+s"));
    ASSERT_EQ(answerRefusedSave(before), QString()) << "0.500 was saved as something else";

    // The cursor is in the red amount, its text selected.
    x.type(QStringLiteral("0,500"));
    x.key(QStringLiteral("ctrl+s"));
    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the mended book was not saved";
    ASSERT_EQ(saved->LastLine, 3);
    EXPECT_EQ(saved->Lines[2].LineFolio, Currency::fromInt(Folio::Cash));
    EXPECT_EQ(saved->Lines[2].LineAmount, Currency::fromDouble(0.5));
    EXPECT_EQ(saved->Lines[3].LineFolio, Currency::fromInt(Folio::Sales));
    EXPECT_EQ(saved->Lines[3].LineAmount, Currency::fromDouble(0.5));
}

// A tape of 1,234 and 2 copied under de_DE was pasted under en_US as 1234
// and 2. The copy is locale-free: pasted under en_US, the tape holds the
// same figures, so its own copy there is the same text.
TEST_F(EndToEnd, ATapeCopiedUnderGermanSettingsPastesTheSameFiguresUnderAmerican)
{
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QString main = startOnStartingBook();
    ASSERT_FALSE(main.isEmpty());
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(ClickMenuTitle(x, main, 0)) << "no File menu shows";
    x.key(QStringLiteral("Right Right Right Right Return")); // Tools, the rolling calculator
    QString calculator = x.waitForActiveWindow(TapeWindowTitle);
    ASSERT_FALSE(calculator.isEmpty()) << "the rolling calculator did not open";
    x.type(QStringLiteral("1,234"));
    x.key(QStringLiteral("Return"));
    x.type(QStringLiteral("2"));
    ASSERT_TRUE(ClickMenuTitle(x, calculator, 0)) << "no Edit menu shows";
    x.key(QStringLiteral("Down Down Return")); // Copy...
    const QString german = WaitForClipboardText([](const QString& t) { return t.startsWith(QStringLiteral("1")); });
    ASSERT_TRUE(german.startsWith(QStringLiteral("1.2340\r\n2\r\n"))) << qPrintable(german.left(40));

    // The clipboard outlives the copying program, as a desktop's keeper of
    // the clipboard holds it: every format it offered is taken over here.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    auto* kept = new QMimeData;
    for (const QString& format : offered->formats())
        kept->setData(format, offered->data(format));
    QGuiApplication::clipboard()->setMimeData(kept);
    program.kill();
    ASSERT_TRUE(waitForProgramEnd());

    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    main = startProgram(BookName);
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(ClickMenuTitle(x, main, 0)) << "no File menu shows";
    x.key(QStringLiteral("Right Right Right Right Return"));
    calculator = x.waitForActiveWindow(TapeWindowTitle);
    ASSERT_FALSE(calculator.isEmpty()) << "the rolling calculator did not open";
    // Edit > Paste... reads the clipboard held here, served while the copy
    // after it is awaited; Edit > Copy... then takes the clipboard over.
    x.key(QStringLiteral("alt+e p"));
    x.key(QStringLiteral("alt+e o"));
    ASSERT_TRUE(WaitUntil([] { return !QGuiApplication::clipboard()->ownsClipboard(); })) << "nothing was copied";
    const QString american = WaitForClipboardText([](const QString& t) { return t.startsWith(QStringLiteral("1")); });
    EXPECT_TRUE(american.startsWith(QStringLiteral("1.2340\r\n2\r\n"))) << qPrintable(american.left(40));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty()) << "the paste was refused";
}

// en_US: "110,1" (meaning 110.1) was folio 1101, the "," dropped, saved on
// an account that does not exist with no word. The box shows it refused,
// Save names the entry and the text that is no folio and writes nothing; a
// folio of the chart typed instead is saved.
TEST_F(EndToEnd, AnAmericanFolioTypedWithACommaIsNeverSavedInSilence)
{
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    typeEntryByDebitFolio(QStringLiteral("110,1"), QStringLiteral("25"), QStringLiteral("sal")); // to Sales
    x.key(QStringLiteral("ctrl+s"));

    ASSERT_EQ(answerRefusedSave(before), QString()) << "a line on no account of the chart";

    // The focus is back in the folio box: a folio of the chart saves.
    x.key(QStringLiteral("End BackSpace BackSpace BackSpace BackSpace BackSpace"));
    x.type(QStringLiteral("120"));
    x.key(QStringLiteral("Tab ctrl+s"));
    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    ASSERT_EQ(saved->LastLine, 3);
    EXPECT_EQ(saved->Lines[2].LineFolio, Currency::fromInt(Folio::Bank));
    EXPECT_EQ(saved->Lines[2].LineAmount, Currency::fromInt(25));
    EXPECT_EQ(saved->Lines[3].LineFolio, Currency::fromInt(Folio::Sales));
}
