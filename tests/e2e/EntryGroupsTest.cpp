// The entry groups as a user meets them: the Include button beside New
// Entry shows the ten titles; a title opens its group, lines are typed, the
// group is renamed, its entry copied and pasted and an entry added; Include
// then adds the group to the journal numbered and dated today, and the
// saved book keeps the group and the journal.

#include "EndToEndTest.h"

#include "Waits.h"

#include <QDate>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>

namespace {

const QString ChooserTitle = QStringLiteral("^Groups of Entries$");
const QString EditorTitle = QStringLiteral("^Include Entries\\.\\.\\.$");

// The size of a window as xdotool reports it (its client area).
QSize WindowSize(const QString& window)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), TestDisplay());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    xdotool.waitForFinished(ExpectationMs);
    QSize size;
    for (const QString& line : QString::fromLocal8Bit(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("WIDTH=")))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

} // namespace

TEST_F(EndToEnd, AGroupEditedInTheEditorIsIncludedInTheJournalAndSaved)
{
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray before = bytesOf(BookName);

    // The Include button sits left of New Entry at the window's bottom right.
    const QSize main = WindowSize(window);
    ASSERT_TRUE(main.isValid());
    x.click(window, main.width() - 156, main.height() - 16);
    const QString chooser = x.waitForActiveWindow(ChooserTitle);
    ASSERT_FALSE(chooser.isEmpty()) << "the Include button did not show the groups";

    x.click(chooser, 30, 12); // the title of group 1
    ASSERT_FALSE(x.waitForActiveWindow(EditorTitle).isEmpty()) << "the title did not open the group";
    x.key(QStringLiteral("ctrl+a")); // the title box has the focus
    x.type(QStringLiteral("Rent"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("510")); // Rent, on the debit line
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("250"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("110")); // Cash, on the credit line
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("250"));
    x.key(QStringLiteral("ctrl+w")); // copy the entry
    x.key(QStringLiteral("ctrl+e")); // and paste it after the group's lines
    x.key(QStringLiteral("ctrl+n")); // then an empty entry
    x.key(QStringLiteral("alt+F4")); // closing stores the group
    ASSERT_TRUE(x.waitForNoWindow(EditorTitle));

    // The chooser stays; Include on the renamed group's row.
    if (x.activeWindowName() != QStringLiteral("Groups of Entries")) {
        x.click(window, main.width() - 156, main.height() - 16);
        ASSERT_FALSE(x.waitForActiveWindow(ChooserTitle).isEmpty());
    }
    const QSize menu = WindowSize(chooser);
    x.click(chooser, menu.width() - 28, 11);
    ASSERT_TRUE(x.waitForNoWindow(ChooserTitle)) << "Include did not hide the groups";
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->GroupNames[0].trimmed(), QStringLiteral("Rent"));
    ASSERT_EQ(saved->GroupNLines[0].size(), 6u);
    ASSERT_EQ(saved->LastLine, 7);
    const QDate today = scenarioToday(*saved, 2);
    const std::vector<ExpectedLine> rent = {{DebitLine, Folio::Rent, 250}, {CreditLine, Folio::Cash, 250}};
    EXPECT_EQ(EntryDifference(*saved, 2, {QStringLiteral("2"), today, rent, QStringLiteral("_")}), QString());
    EXPECT_EQ(EntryDifference(*saved, 4, {QStringLiteral("3"), today, rent, QStringLiteral("_")}), QString());
    EXPECT_EQ(EntryDifference(*saved, 6, {QStringLiteral("4"), today, {{DebitLine, 0, 0}, {CreditLine, 0, 0}},
                                          QStringLiteral("_")}),
              QString());
}
