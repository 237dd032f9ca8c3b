// The entry-group chooser and editor as the user meets them: Include from
// the chooser, a title opening the editor, typing and the editor's
// commands, the display, the clipboard, the title box and the write-back.

#include "ChartEditorFixture.h"

#include "chart/GroupRowColours.h"
#include "chart/Group_Entries.h"
#include "chart/RecurringEntries.h"
#include "chart/StoredWindowPlace.h"
#include "controls/AmountBoxMark.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/New_Menu.h"
#include "controls/User_Button.h"
#include "core/AmountFormat.h"
#include "core/NewBook.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "core/EntryClipboardText.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {

// Drives the chooser and the editor over one session, with a recording main window that notes the
// lines shown and the change marks. A test puts a book into the session, sends mouse and key
// events through the helpers, then compares three places: the editor's boxes, its working copy in
// model(), and the book. Lines typed into the editor reach the book when it closes, when another
// title is opened, on Include or through StoreIntoBook, so the order of those steps matters in a
// test.
class EntryGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMainWindow(&main);
        main.watch(session);
    }
    void TearDown() override
    {
        // The editor goes first, while the session and the main window it writes to are still
        // there; the chooser it was opened from follows.
        RecurringEntries::CloseIfOpen();
        SingleWindows().unload(QStringLiteral("Group_Entries"));
        // Objects given to deleteLater wait for an event loop, and none runs between tests.
        // Delivering those events here destroys the windows before the session and the recording
        // window go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterMainWindow(nullptr);
    }

    // A new book whose journal ends with entry 17 and whose group 1 holds
    // two entries (3 and 2 lines); chart: Cash 110, Bank 120, Sales 400.
    static Book GroupBook()
    {
        Book book = MakeNewBook(SystemLocale{}, 45000);
        const std::pair<const char*, double> accounts[] = {{"Cash", 110}, {"Bank", 120}, {"Sales", 400}};
        for (std::size_t k = 0; k < 3; ++k) {
            book.AccName[k + 1] = QString::fromLatin1(accounts[k].first);
            book.AccFolio[k + 1] = Currency::fromDouble(accounts[k].second);
        }
        book.LastLine = -1;
        AppendSimpleEntry(book, QStringLiteral("17"));
        auto line = [](std::uint8_t kind, int folio, int amount, const char* note = "") {
            EntryLine l;
            l.LineKind = kind;
            l.LineFolio = Currency::fromInt(folio);
            l.LineAmount = Currency::fromInt(amount);
            l.LineNote = QString::fromLatin1(note);
            return l;
        };
        book.GroupNLines[0] = {line(DebitLine, 110, 5), line(DebitLine, 120, 5), line(CreditLine, 400, 10, "Sale"),
                               line(DebitLine, 110, 7), line(CreditLine, 120, 7, "Move")};
        return book;
    }

    Group_Entries& chooser()
    {
        // Toggle has to come first, because the pointer from Find is dereferenced at once.
        Group_Entries::Toggle(session, &main.widget);
        return *Group_Entries::Find();
    }

    // Sends the move straight to the title label, so the place of the real pointer does not
    // matter. The global point is mapped from the same local point, which keeps the two positions
    // in agreement.
    static void Hover(New_Menu* menu, int k)
    {
        QLabel* title = menu->EntryGroupName[std::size_t(k)];
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), title->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(title, &move);
    }
    void clickTitle(int k)
    {
        New_Menu* menu = chooser().Edit_Group;
        Hover(menu, k);
        QTest::mouseClick(menu->EntryGroupName[std::size_t(k)], Qt::LeftButton, {}, QPoint(4, 4));
    }
    void clickInclude(int k)
    {
        Group_Entries& c = *Group_Entries::Instance(session);
        // Toggle is called just for a hidden chooser; one already on screen is used as it stands.
        if (!c.isVisible())
            Group_Entries::Toggle(session, &main.widget);
        // The Include button is shared by the groups and its click carries no group number, so the
        // hover just before it is what picks group k.
        Hover(c.Edit_Group, k);
        User_Button* button = c.Edit_Group->Edit_Button;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Ask again after a step that may close the editor or open another group, since Find returns
    // null once Include has closed it. A kept reference must not be used past that point.
    RecurringEntries& editor()
    {
        RecurringEntries* e = RecurringEntries::Find();
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // Types over a box's text as the user does: focus, keys, release.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        // Lets the focus handlers run before the text is selected. The selection comes last so
        // that the first key replaces the old text instead of adding to it.
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The editor of the first group, opened under a system's number characters.
    RecurringEntries& openUnder(NumberChars chars)
    {
        // The number characters are in the session before the editor opens, so its first display
        // and the typing that follows go by the same marks.
        session.state().DecimalSep = QString(chars.decimal);
        session.state().ThousandSep = QString(chars.group);
        session.replaceBook(GroupBook());
        clickTitle(0);
        return editor();
    }
    static void Key(QWidget* box, Qt::Key key)
    {
        QTest::keyClick(box, key);
    }

    // Declared before main on purpose: members are destroyed in reverse order, so the session
    // outlives the window that watches it.
    BookSession session;
    RecordingMainWindow main;
};

// Gives the entry number of each journal line from the given index up to and including LastLine,
// without padding spaces. The list is empty when the index lies past LastLine.
QStringList NumbersFrom(const Book& book, std::int32_t from)
{
    QStringList numbers;
    for (std::int32_t k = from; k <= book.LastLine; ++k)
        numbers << book.LineId[std::size_t(k)].trimmed();
    return numbers;
}

} // namespace

TEST_F(EntryGroupsTest, IncludeAddsTheGroupNumberedAndShowsTheLastEntry)
{
    session.replaceBook(GroupBook());
    clickInclude(0);
    const Book& book = session.book();
    ASSERT_EQ(book.LastLine, 6);
    // Numbering goes on from entry 17 and changes at the entry boundary inside the group: its
    // three-line entry becomes 18 and its two-line entry 19. With five lines added, LastLine goes
    // from 1 to 6.
    EXPECT_EQ(NumbersFrom(book, 2), (QStringList{"18", "18", "18", "19", "19"}));
    for (std::int32_t k = 2; k <= 6; ++k) {
        EXPECT_EQ(book.Lines[std::size_t(k)].LineDate, TodayDate());
        EXPECT_EQ(book.Lines[std::size_t(k)].LineReconciled, 0);
    }
    // Stops the test here if nothing was shown, because back() on an empty container is undefined.
    ASSERT_FALSE(main.shownLines.empty());
    EXPECT_EQ(main.shownLines.back(), 6);
    EXPECT_EQ(session.state().EntryFirst, 6);
    EXPECT_GE(main.changeMarks, 1);
    EXPECT_FALSE(Group_Entries::Find()->isVisible());
    EXPECT_EQ(book.GroupNLines[0].size(), 5u) << "the stored group stays";
}

// Include books nothing while a stored line of the group names no account
// in the chart (a folio outside it, or an amount on no account): it says
// which line; a group of empty lines and chart folios is booked.
TEST_F(EntryGroupsTest, IncludeRefusesAGroupLineThatNamesNoAccount)
{
    const struct {
        const char* name;
        double folio;  // of line 2
        double amount; // of line 2
        const char* refusal;
    } cases[] = {
        {"a folio outside the chart", 999, 5, "Line 2 of the group: 999 is not in the chart."},
        {"a fraction of a folio outside the chart", 110.1, 5, "Line 2 of the group: 110.1 is not in the chart."},
        {"an amount on no account", 0, 5, "Line 2 of the group: a line of 5 has no account."},
        {"an empty line", 0, 0, ""},
        {"a folio of the chart", 120, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = GroupBook();
        book.GroupNLines[0][1].LineFolio = Currency::fromDouble(c.folio);
        book.GroupNLines[0][1].LineAmount = Currency::fromDouble(c.amount);
        session.replaceBook(book);
        // Drops the messages of the round before, so the list compared below holds just what this
        // Include said, and its length is checked along with its text.
        MessageSeam::clear();
        clickInclude(0);
        QStringList prompts;
        for (const ShownMessage& message : MessageSeam::shown())
            prompts << message.prompt;
        if (*c.refusal == 0) {
            EXPECT_EQ(prompts, QStringList());
            // The empty line is booked with the others: 1 + 5 gives 6 in that case too, so it is
            // neither skipped nor a reason to refuse.
            EXPECT_EQ(session.book().LastLine, 6);
            continue;
        }
        // The table's sentence ends in a full stop, which chopped(1) removes because the common
        // ending begins with one: "... is not in the chart" + ". Open the group, ...".
        EXPECT_EQ(prompts, QStringList{QString::fromLatin1(c.refusal).chopped(1)
                                       + QStringLiteral(". Open the group, mend the folio or choose the account, "
                                                        "then include it.")});
        EXPECT_EQ(session.book().LastLine, 1) << "nothing booked";
    }
}

TEST_F(EntryGroupsTest, ATitleOpensTheEditorAndEveryWayItGoesWritesBack)
{
    session.replaceBook(GroupBook());
    // The leading spaces are there to show that the title box displays a stored name trimmed.
    ArrangedBook(session).GroupNames[2] = QStringLiteral("  Payroll");
    clickTitle(2);
    RecurringEntries& e = editor();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Include Entries..."));
    EXPECT_EQ(e.GroupLabels->text(), QStringLiteral("Payroll"));
    EXPECT_TRUE(Group_Entries::Find()->isVisible()) << "the chooser stays while the editor shows";
    Type(e.Folio[0], QStringLiteral("110"));
    EXPECT_EQ(e.Account_Name[0]->currentText(), QStringLiteral("Cash"));

    // Another title: the edit goes into group 3, not the group now chosen.
    clickTitle(0);
    // Group 3 is index 2. Opening another title must store the old working copy under its own
    // index before the new group is loaded, or the typed 110 would be lost or land in group 1.
    EXPECT_EQ(session.book().GroupNLines[2][0].LineFolio, Currency::fromInt(110));
    EXPECT_EQ(editor().model().groupIndex(), 0);
    EXPECT_EQ(editor().Folio[0]->text(), QStringLiteral("110"));

    // Include with the editor open on the same group adds the edited lines.
    Type(editor().AmountText[0], QStringLiteral("9"));
    clickInclude(0);
    EXPECT_EQ(RecurringEntries::Find(), nullptr);
    // Index 2 is the first line after entry 17. It holds the typed 9 and not the stored 5, so the
    // editor's copy was written back before the group was booked.
    EXPECT_EQ(session.book().Lines[2].LineAmount, Currency::fromInt(9));
    EXPECT_EQ(session.book().GroupNLines[0][0].LineAmount, Currency::fromInt(9));

    // Saving stores the working copy and leaves the editor open.
    clickTitle(1);
    Type(editor().Folio[1], QStringLiteral("400"));
    RecurringEntries::StoreIntoBook();
    // Must hold before going on, because editor() dereferences the pointer in the next steps.
    ASSERT_NE(RecurringEntries::Find(), nullptr);
    EXPECT_EQ(session.book().GroupNLines[1][1].LineFolio, Currency::fromInt(400));

    // Escape closes it as its close box does.
    Type(editor().Folio[0], QStringLiteral("120"));
    QApplication::setActiveWindow(&editor());
    // Focus and shortcuts belong to the active window in Qt, so Escape is sent once the editor is
    // known to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(editor().Folio[0], Qt::Key_Escape);
    EXPECT_FALSE(RecurringEntries::IsVisible()) << "Escape left the editor open";
    EXPECT_EQ(session.book().GroupNLines[1][0].LineFolio, Currency::fromInt(120));
    // The chooser it was opened from takes the keys back.
    EXPECT_TRUE(QTest::qWaitFor([] { return Group_Entries::Find()->Edit_Group->hasFocus(); }))
        << "the chooser did not take the keys back";
}

TEST_F(EntryGroupsTest, ANewBooksGroupShowsTwoRowsAndTheCreditButtonInsertsLines)
{
    session.replaceBook(MakeNewBook(SystemLocale{}, 45000));
    clickTitle(0);
    RecurringEntries& e = editor();
    // The scroll bar counts lines from 0, so a maximum of 1 means two lines: a debit and a credit.
    EXPECT_EQ(e.ScrollAcc->ValueMax(), 1);
    EXPECT_EQ(e.ScrollAcc->Value(), 0);
    // isVisibleTo asks whether the label would show if the editor did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(e.CrDrLabel[0]->isVisibleTo(&e));
    EXPECT_EQ(e.CrDrLabel[0]->text(), QStringLiteral("Debit :"));
    EXPECT_EQ(e.CrDrLabel[1]->text(), QStringLiteral("Credit :"));
    EXPECT_EQ(e.CrDrLabel[1]->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(e.CrDrLabel2[1]->text(), QStringLiteral("Notes :"));
    EXPECT_EQ(e.CrDrLabel2[1]->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(e.AccNote[1]->isVisibleTo(&e));
    EXPECT_FALSE(e.AccNote[0]->isVisibleTo(&e));
    EXPECT_FALSE(e.Folio[2]->isVisibleTo(&e));
    // At 15 twips to the pixel, 33 twips are 2.2 pixels, which comes out as 2.
    EXPECT_EQ(e.Folio[1]->x() - e.Folio[0]->x(), 2) << "credit boxes stand 33 twips further right";
    EXPECT_EQ(e.Folio[1]->palette().color(QPalette::Base), GroupRowBackground(GroupRowColour::Credit, e.palette()));
    EXPECT_EQ(e.Folio[0]->text(), QString());
    EXPECT_EQ(e.AmountText[1]->text(), QString());
    EXPECT_EQ(e.AccNote[1]->text(), QString());

    // The insert buttons follow the row that has the focus. With the credit row current, the
    // button at index 2 shows and the one at index 1 does not.
    e.Folio[1]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ImageControl* credit = e.CompoundEntry[2];
    ASSERT_TRUE(credit->isVisibleTo(&e));
    EXPECT_FALSE(e.CompoundEntry[1]->isVisibleTo(&e));
    EXPECT_EQ(credit->x(), e.AmountText[1]->x() + e.AmountText[1]->width());
    const int marksBefore = main.changeMarks;
    for (int k = 0; k < 4; ++k)
        QTest::mouseClick(credit, Qt::LeftButton);
    EXPECT_EQ(e.model().GroupLastLine, 5);
    // An empty note is held as "_" in the model, while its box shows nothing.
    EXPECT_EQ(e.model().line(5).LineNote, QStringLiteral("_"));
    EXPECT_TRUE(credit->isVisibleTo(&e));
    // Four clicks give exactly four change marks, one for each inserted line.
    EXPECT_EQ(main.changeMarks, marksBefore + 4);
    // Four clicks have brought the credit side from 1 line to 5, so 25 more fill it to its limit
    // of 30. The loop depends on each click adding a line to the side that sideHasRoom asks about.
    while (e.model().sideHasRoom())
        QTest::mouseClick(credit, Qt::LeftButton);
    EXPECT_EQ(e.model().sideCount(CreditLine), 30);
    EXPECT_FALSE(credit->isVisibleTo(&e)) << "hidden right after the click that makes the 30th line";
}

TEST_F(EntryGroupsTest, TypingStoresOnlyWhatTheUserChangedAndKeysScroll)
{
    session.replaceBook(GroupBook());
    clickTitle(0);
    RecurringEntries& e = editor();
    const int marks = main.changeMarks;
    Key(e.Folio[0], Qt::Key_Down); // scrolls one line; the release stores nothing
    EXPECT_EQ(e.ScrollAcc->Value(), 1);
    EXPECT_EQ(e.model().lines(), session.book().GroupNLines[0]);
    EXPECT_EQ(main.changeMarks, marks);
    Key(e.Folio[0], Qt::Key_Up);
    Key(e.Folio[0], Qt::Key_Up);
    EXPECT_EQ(e.ScrollAcc->Value(), 0) << "Up does nothing at line 0";
    // Index 4 is the last of the group's five lines.
    e.ScrollAcc->setValue(4);
    Key(e.Folio[0], Qt::Key_Down);
    EXPECT_EQ(e.ScrollAcc->Value(), 4) << "Down does nothing on the last line";
    e.ScrollAcc->setValue(0);

    // An unknown name keeps the folio; a cleared note stores "_".
    e.Account_Name[0]->setFocus(Qt::MouseFocusReason);
    e.Account_Name[0]->setEditText(QStringLiteral("Nobody"));
    // Moving the focus away is what finishes the edit of the account name; setEditText alone is
    // not the end of the user's typing.
    e.AmountText[0]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(e.model().line(0).LineFolio, Currency::fromInt(110));
    e.Account_Name[0]->setFocus(Qt::MouseFocusReason);
    e.Account_Name[0]->setEditText(QStringLiteral("Sales"));
    e.AmountText[0]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(e.model().line(0).LineFolio, Currency::fromInt(400));
    EXPECT_EQ(e.Folio[0]->text(), QStringLiteral("400"));
    e.AccNote[2]->setFocus(Qt::MouseFocusReason);
    e.AccNote[2]->selectAll();
    Key(e.AccNote[2], Qt::Key_Delete);
    EXPECT_EQ(e.model().line(2).LineNote, QStringLiteral("_"));
    // Text that is not an amount stores nothing, never the readable
    // "1.2" before it, and the box shows it is refused.
    e.AmountText[1]->setFocus(Qt::MouseFocusReason);
    e.AmountText[1]->selectAll();
    QTest::keyClicks(e.AmountText[1], QStringLiteral("1.2.3"));
    EXPECT_EQ(e.AmountText[1]->text(), QStringLiteral("1.2.3"));
    // The old amount of 5 does not survive either: while the text is unreadable the line holds
    // zero.
    EXPECT_EQ(e.model().line(1).LineAmount, Currency());
    EXPECT_TRUE(AmountBoxMarked(e.AmountText[1]));
    // Two backspaces turn "1.2.3" into "1.2." and then "1.2". The amount is read again from the
    // whole text, and the mark goes once it is readable.
    Key(e.AmountText[1], Qt::Key_Backspace);
    Key(e.AmountText[1], Qt::Key_Backspace);
    EXPECT_EQ(e.model().line(1).LineAmount, Currency::fromDouble(1.2));
    EXPECT_FALSE(AmountBoxMarked(e.AmountText[1]));
    EXPECT_GT(main.changeMarks, marks);
}

// The editor's amount boxes read by the system locale's one rule: an
// amount written with the other mark shows as refused and stores nothing.
TEST_F(EntryGroupsTest, AmountBoxesReadTheLocalesOwnFormAndRefuseTheOther)
{
    // Each locale has a row in its own form and one in a foreign form. "0.500" under de_DE is the
    // telling case: the point is the grouping mark there, but the text must be refused and not
    // read as 500.
    const struct {
        const char* locale;
        const char* typed;
        double stored; // -1: refused, 0 stored
    } cases[] = {
        {"de_DE", "1.234,56", 1234.56}, {"de_DE", "1234.56", -1}, // was 123456
        {"en_US", "1,234.56", 1234.56}, {"en_US", "1234,56", -1}, // was 123456
        {"de_CH", "1'234.56", 1234.56}, {"de_CH", "1.234,56", -1}, // was 1.2346, the "," dropped
        {"fr_FR", "1 234,56", 1234.56}, {"fr_FR", "1234.56", -1}, // was 123456, the "." dropped
        {"de_DE", "0.500", -1},         {"en_US", "0,250", -1},   // were 500 and 250
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        RecurringEntries& e = openUnder(LocaleNumberChars(NamedLocale(c.locale)));
        Type(e.AmountText[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(e.AmountText[0]->text(), QString::fromLatin1(c.typed)) << "no key dropped";
        // max turns the -1 of a refused row into 0, the amount the line holds while its box is
        // marked.
        EXPECT_EQ(e.model().line(0).LineAmount, Currency::fromDouble(std::max(c.stored, 0.0)));
        EXPECT_EQ(AmountBoxMarked(e.AmountText[0]), c.stored < 0);
        if (c.stored < 0) {
            EXPECT_FALSE(RecurringEntries::CloseIfOpen()) << "the editor stays open on a red amount";
            // A readable amount lifts the refusal, so the editor can close and the next row starts
            // with a new one.
            Type(e.AmountText[0], QStringLiteral("1"));
        }
        EXPECT_TRUE(RecurringEntries::CloseIfOpen());
    }

    // A pasted negative amount is not taken, and the box shows the stored
    // amount again rather than the refused text.
    session.replaceBook(GroupBook());
    clickTitle(0);
    RecurringEntries& e = editor();
    Clipboard::setText(QStringLiteral("-5"));
    e.AmountText[0]->setFocus(Qt::MouseFocusReason);
    e.AmountText[0]->selectAll();
    QTest::keyClick(e.AmountText[0], Qt::Key_V, Qt::ControlModifier);
    // Unlike unreadable typing, which leaves zero in the line, a refused paste leaves the stored 5
    // untouched.
    EXPECT_EQ(e.model().line(0).LineAmount, Currency::fromInt(5));
    EXPECT_EQ(e.AmountText[0]->text(), QStringLiteral("5"));
}

// The editor's folio boxes read folios as the main window's do: "110,1"
// under a "." system (the "," once dropped, folio 1101) is no folio, shown
// refused, and the line takes no account.
// The editor does not close while a box is refused or a line names no
// account in the chart: it says which line, and closes once it is mended.
TEST_F(EntryGroupsTest, FolioBoxesRefuseTheOtherDecimalMark)
{
    // Two kinds of refusal are told apart. Text that is no folio is quoted as typed, while a
    // readable folio outside the chart is written with the system's own mark, so 110.1 appears as
    // 110,1 under a "," system.
    const struct {
        QChar decimal, group;
        const char* typed;
        double folio; // -1: refused
        const char* refusal; // of the close; "" when it closes
    } cases[] = {
        {QLatin1Char('.'), QLatin1Char(','), "110,1", -1, "Line 1 of the group: \"110,1\" is not a folio."},
        {QLatin1Char(','), QLatin1Char('.'), "110,1", 110.1, "Line 1 of the group: 110,1 is not in the chart."},
        {QLatin1Char('.'), QLatin1Char(','), "110.1", 110.1, "Line 1 of the group: 110.1 is not in the chart."},
        {QLatin1Char('.'), QLatin1Char(','), "999", 999, "Line 1 of the group: 999 is not in the chart."},
        {QLatin1Char('.'), QLatin1Char(','), "120", 120, ""},
    };
    for (const auto& c : cases) {
        // The decimal mark is part of the trace because "110,1" is typed in two rows.
        SCOPED_TRACE(std::string(c.typed) + " " + char(c.decimal.toLatin1()));
        RecurringEntries& e = openUnder({c.decimal, c.group});
        Type(e.Folio[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(e.Folio[0]->text(), QString::fromLatin1(c.typed)) << "no key dropped";
        // A readable folio is kept in the working copy even when the chart lacks it, as with 999;
        // unreadable text leaves 0.
        EXPECT_EQ(e.model().line(0).LineFolio, Currency::fromDouble(std::max(c.folio, 0.0)));
        // The mark is for unreadable text alone. Folio 999 is not marked, although it too keeps
        // the editor from closing.
        EXPECT_EQ(AmountBoxMarked(e.Folio[0]), c.folio < 0);

        MessageSeam::clear();
        const bool closes = *c.refusal == 0;
        EXPECT_EQ(RecurringEntries::CloseIfOpen(), closes);
        QStringList prompts;
        for (const ShownMessage& message : MessageSeam::shown())
            prompts << message.prompt;
        EXPECT_EQ(prompts, closes ? QStringList()
                                  : QStringList{QString::fromLatin1(c.refusal).chopped(1)
                                                + QStringLiteral(". Mend the folio or choose the account.")});
        if (closes)
            continue;
        // The same window must still be there, since the lines below go on using the reference e.
        ASSERT_EQ(RecurringEntries::Find(), &e) << "the editor stays open";
        Type(e.Folio[0], QStringLiteral("120"));
        EXPECT_TRUE(RecurringEntries::CloseIfOpen());
        EXPECT_EQ(session.book().GroupNLines[0][0].LineFolio, Currency::fromInt(120));
    }
}

TEST_F(EntryGroupsTest, AddDeleteAndTheTitleBox)
{
    session.replaceBook(GroupBook());
    clickTitle(0);
    RecurringEntries& e = editor();
    e.New_E->trigger();
    // A new entry has two lines, so the last index goes from 4 to 6 and the view moves to its
    // first line, 5.
    EXPECT_EQ(e.model().GroupLastLine, 6);
    EXPECT_EQ(e.ScrollAcc->Value(), 5);
    EXPECT_EQ(e.CrDrLabel[0]->text(), QStringLiteral("Debit :"));
    e.Folio[1]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e.Del_E->trigger();
    EXPECT_EQ(e.model().GroupLastLine, 4);
    EXPECT_EQ(e.ScrollAcc->Value(), 1);

    // Renaming: the chooser's title follows at once and the book is changed.
    const int marks = main.changeMarks;
    e.GroupLabels->setFocus(Qt::MouseFocusReason);
    e.GroupLabels->selectAll();
    QTest::keyClicks(e.GroupLabels, QStringLiteral("Monthly rent"));
    // The name is in the book while the editor is still open, unlike the group's lines, which wait
    // in the working copy.
    EXPECT_EQ(session.book().GroupNames[0].trimmed(), QStringLiteral("Monthly rent"));
    EXPECT_EQ(Group_Entries::Find()->Edit_Group->EntryGroupName[0]->text(), QStringLiteral("Monthly rent"));
    EXPECT_GT(main.changeMarks, marks);
    Key(e.GroupLabels, Qt::Key_Down); // to the line after the current entry
    EXPECT_EQ(e.ScrollAcc->Value(), e.model().GroupEntryEnd + 1);
}

TEST_F(EntryGroupsTest, CopyMarksTheEntryAndPasteAppendsItOnAnySystem)
{
    // Runs under both decimal marks, because the folio 400.5 and the amount 10.25 have to survive
    // the way out to text and back.
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        session.state().DecimalSep = QString::fromLatin1(decimal);
        Book book = GroupBook();
        book.AccName[4] = QStringLiteral("Sales returns");
        book.AccFolio[4] = Currency::fromDouble(400.5);
        book.GroupNLines[0][2].LineFolio = Currency::fromDouble(400.5);
        book.GroupNLines[0][2].LineAmount = Currency::fromDouble(10.25);
        session.replaceBook(book);
        clickTitle(0);
        RecurringEntries& e = editor();
        // The focus is on the third line, yet Copy takes the whole entry: rows 0 to 2 are
        // coloured, and row 3, which starts the next entry, is not.
        e.Folio[2]->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        e.C_E->trigger();
        EXPECT_TRUE(Clipboard::text().endsWith(QStringLiteral("\r\nNV")));
        const QColor copied = GroupRowBackground(GroupRowColour::Copied, e.palette());
        EXPECT_EQ(e.Folio[0]->palette().color(QPalette::Base), copied);
        EXPECT_EQ(e.AmountText[2]->palette().color(QPalette::Base), copied);
        EXPECT_NE(e.Folio[3]->palette().color(QPalette::Base), copied);
        e.P_E->trigger();
        // Three lines are appended after index 4, so they take 5 to 7 and the view starts at 5.
        ASSERT_EQ(e.model().GroupLastLine, 7);
        EXPECT_EQ(e.ScrollAcc->Value(), 5);
        EXPECT_NE(e.Folio[0]->palette().color(QPalette::Base), copied) << "the mark lasts until the redraw";
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(e.model().line(5 + k).LineFolio, book.GroupNLines[0][std::size_t(k)].LineFolio);
            EXPECT_EQ(e.model().line(5 + k).LineAmount, book.GroupNLines[0][std::size_t(k)].LineAmount);
        }
        EXPECT_EQ(e.model().line(7).LineNote, QStringLiteral("Sale"));
        EXPECT_EQ(e.Folio[2]->text(), QStringLiteral("400") + QString::fromLatin1(decimal) + QStringLiteral("5"));
        RecurringEntries::CloseIfOpen();
    }
}

// A number only a guess could read: nothing is pasted, and the user is told.
TEST_F(EntryGroupsTest, PasteRefusesATextWhoseNumbersCannotBeReadWithoutDoubt)
{
    session.replaceBook(GroupBook());
    clickTitle(0);
    RecurringEntries& e = editor();
    const std::int32_t lastLine = e.model().GroupLastLine;
    MessageSeam::clear();
    // The text ends with the same NV line that Copy writes, so what is refused is the numbers and
    // not the kind of text.
    Clipboard::setText(QStringLiteral("110\t\t\t1.234,56\t\r\n\t400\t\t1.234,56\t_\r\nNV"));
    e.P_E->trigger();
    EXPECT_EQ(e.model().GroupLastLine, lastLine);
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    // The expected text comes from the program's own function, so this fixes which problem is
    // reported and leaves its wording free.
    EXPECT_EQ(MessageSeam::shown().front().prompt, PasteProblemMessage(PastedEntry::UnreadableNumber));
    RecurringEntries::CloseIfOpen();
}

TEST_F(EntryGroupsTest, ThePlaceIsKeptAndRestoredOnlyOnTheDesktop)
{
    session.replaceBook(MakeNewBook(SystemLocale{}, 45000));
    clickTitle(0);
    editor().move(40, 30);
    RecurringEntries::CloseIfOpen();
    // Places are stored in twips, 15 to the pixel: 40 becomes 600 and 30 becomes 450.
    EXPECT_EQ(GetSetting("NV", "Settings", "eLeft"), QStringLiteral("600"));
    EXPECT_EQ(GetSetting("NV", "Settings", "eTop"), QStringLiteral("450"));
    clickTitle(0);
    EXPECT_EQ(editor().pos(), QPoint(40, 30));
    EXPECT_GE(editor().width(), 661) << "at least 9915 twips wide";
    RecurringEntries::CloseIfOpen();

    // This is about 666,667 pixels, far to the right of the desktop; eTop still holds a good
    // value.
    SaveSetting("NV", "Settings", "eLeft", "9999999");
    clickTitle(0);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(desktop.contains(editor().pos())) << "a place off every screen is not taken";
    RecurringEntries::CloseIfOpen();

    // Edited settings that no int can hold leave the window where it is.
    for (const char* stored : {"1e30", "-1e30", "inf", "nan", "3e9"}) {
        // Closing the editor saves its place again, so both settings have to be spoiled anew in
        // each round.
        SaveSetting("NV", "Settings", "eLeft", QString::fromLatin1(stored));
        SaveSetting("NV", "Settings", "eTop", QString::fromLatin1(stored));
        clickTitle(0);
        EXPECT_TRUE(desktop.contains(editor().pos())) << stored;
        RecurringEntries::CloseIfOpen();
    }
}

TEST(StoredWindowPlace, OnlyAFiniteNumberWithinScreenCoordinatesIsTaken)
{
    struct Case {
        const char* stored;
        std::optional<int> pixels;
    };
    // The stored twips are divided by 15 and come out as whole pixels: 607.4 gives 40.49, so 40.
    // The upper limit is 32767 pixels: 491505 is exactly that and is taken, while 491520 gives
    // 32768 and is not. Spaces around a number are allowed, letters after it are not.
    const Case cases[] = {
        {"600", 40},          {" -450 ", -30},      {"607.4", 40},        {"491505", 32767},
        {"", std::nullopt},   {"left", std::nullopt}, {"12abc", std::nullopt}, {"491520", std::nullopt},
        {"1e30", std::nullopt}, {"-1e30", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredPlaceCoordinate(QString::fromLatin1(c.stored)), c.pixels) << c.stored;
}

// Nothing of the editor covers or cuts another: the title label shows
// whole left of its box, the side labels stand off the window's edge and
// the notes boxes end before the scroll bar, at the least and a wider size.
TEST_F(EntryGroupsTest, TheEditorsLabelsAndBoxesStandClearOfEachOther)
{
    session.replaceBook(GroupBook());
    clickTitle(0);
    RecurringEntries& e = editor();
    e.show();
    for (const int extra : {0, 300}) {
        e.resize(e.minimumWidth() + extra, e.minimumHeight());
        // The new size has to be laid out before positions are read, or the checks would measure
        // the old arrangement.
        QApplication::processEvents();
        const QRect label = e.Label1->geometry();
        // Uses the width the text asks for, not the width the label was given, so a label cut
        // short by its box fails as well.
        EXPECT_LE(label.left() + e.Label1->sizeHint().width(), e.GroupLabels->x()) << "title label under its box";
        for (std::size_t k = 0; k < 4; ++k) {
            if (e.CrDrLabel[k]->isVisibleTo(&e)) {
                QLabel* side = e.CrDrLabel[k];
                // Works out where the text starts, not the label. QLabel's indent is -1 when none
                // is set, and max keeps that from shifting the result to the left.
                const int textLeft = side->x() + side->contentsRect().left() + std::max(0, side->indent());
                EXPECT_GE(textLeft, 3) << side->text().toStdString() << " touches the edge";
                EXPECT_LE(textLeft + side->fontMetrics().horizontalAdvance(side->text()), e.Folio[k]->x())
                    << side->text().toStdString();
            }
            if (e.AccNote[k]->isVisibleTo(&e)) {
                // Both edges are mapped into the editor's own coordinates, because x() is relative
                // to a widget's parent and the two parents may differ.
                const QPoint right = e.AccNote[k]->mapTo(&e, QPoint(e.AccNote[k]->width(), 0));
                EXPECT_LE(right.x(), e.ScrollAcc->mapTo(&e, QPoint(0, 0)).x()) << "notes box under the scroll bar";
            }
        }
    }
}
