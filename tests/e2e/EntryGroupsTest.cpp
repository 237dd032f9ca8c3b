// The entry groups as a user meets them: the Include button beside New
// Entry shows the ten titles; a title opens its group, lines are typed, the
// group is renamed, its entry copied and pasted and an entry added; Include
// then adds the group to the journal numbered and dated today, and the
// saved book keeps the group and the journal.

#include "EndToEndTest.h"

#include "Waits.h"
#include "WindowPlaces.h"
#include "XSession.h"

#include <QDate>
#include <QStandardPaths>

namespace {

const QString ChooserTitle = QStringLiteral("^Groups of Entries$");
const QString EditorTitle = QStringLiteral("^Include Entries\\.\\.\\.$");

// Clicks word `index` of a line of the window's text (the top or the
// bottom line; a negative index counts from the line's end) once the line
// holds at least `words` words; false when it does not show.
bool ClickWordOf(const Xdo& x, const QString& window, bool bottomLine, int index, std::size_t words)
{
    const std::optional<QRect> word = WaitForPlace(window, [&](const QImage& picture) -> std::optional<QRect> {
        const std::vector<QRect> line = bottomLine ? BottomLineWords(picture) : TopLineWords(picture);
        if (line.size() < words)
            return std::nullopt;
        return line[std::size_t(index < 0 ? int(line.size()) + index : index)];
    });
    if (!word)
        return false;
    x.click(window, word->center().x(), word->center().y());
    return true;
}

} // namespace

TEST_F(EndToEnd, AGroupEditedInTheEditorIsIncludedInTheJournalAndSaved)
{
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray before = bytesOf(BookName);

    // The Include button stands left of New Entry at the window's bottom right.
    ASSERT_TRUE(ClickWordOf(x, window, true, -2, 2)) << "no Include button shows";
    const QString chooser = x.waitForActiveWindow(ChooserTitle);
    ASSERT_FALSE(chooser.isEmpty()) << "the Include button did not show the groups";

    ASSERT_TRUE(ClickWordOf(x, chooser, false, 0, 1)) << "no group title shows"; // group 1
    ASSERT_FALSE(x.waitForActiveWindow(EditorTitle).isEmpty()) << "the title did not open the group";
    TypeRentGroup(x);
    x.key(QStringLiteral("ctrl+w")); // copy the entry
    x.key(QStringLiteral("ctrl+e")); // and paste it after the group's lines
    x.key(QStringLiteral("ctrl+n")); // then an empty entry
    x.key(QStringLiteral("alt+F4")); // closing stores the group
    ASSERT_TRUE(x.waitForNoWindow(EditorTitle));

    // The chooser stays, with Include on the renamed group's row.
    ASSERT_FALSE(x.waitForActiveWindow(ChooserTitle).isEmpty()) << "the groups did not stay";
    ASSERT_TRUE(ClickWordOf(x, chooser, false, -1, 2)) << "no Include shows on the group's row";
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

// Escape in the group editor goes back one step, to the chooser it was
// opened from, shown and with the keys, also under Openbox, which hands the
// focus to the main window by itself after the editor has gone, at times
// only after the chooser has taken it back. Escape then hides the chooser.
TEST_F(EndToEnd, UnderOpenboxEscapeInTheGroupEditorGivesTheChooserBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "Openbox is not installed";
    OpenboxDisplay openbox;
    ASSERT_TRUE(openbox.start()) << "Openbox did not come up";
    programEnvironment.insert(QStringLiteral("DISPLAY"), openbox.display());
    x = Xdo(openbox.display());
    ASSERT_FALSE(startOnStartingBook().isEmpty());

    x.key(QStringLiteral("alt+i"));
    ASSERT_FALSE(x.waitForActiveWindow(ChooserTitle).isEmpty()) << "Alt+I did not show the groups";
    for (int run = 1; run <= 6; ++run) {
        SCOPED_TRACE(run);
        // Keys that reach the chooser open a group; in the main window
        // they would only move between its boxes.
        x.key(QStringLiteral("Down Down Return"));
        ASSERT_FALSE(x.waitForActiveWindow(EditorTitle).isEmpty()) << "the keys did not reach the groups";
        x.key(QStringLiteral("Escape"));
        ASSERT_TRUE(x.waitForNoWindow(EditorTitle)) << "Escape did not close the editor";
        ASSERT_FALSE(x.waitForActiveWindow(ChooserTitle).isEmpty()) << "the groups did not come back with the keys";
    }
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForNoWindow(ChooserTitle)) << "Escape did not hide the groups";
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
}
