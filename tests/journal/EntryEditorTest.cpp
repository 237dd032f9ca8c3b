// The entry editor on its own, with a book session of its own and a host
// of bare controls: what it shows, that every edit goes through its session
// (and only an edit that changes something marks it), and that its
// commands ask the host's help rule and gate first.

#include "EntryEditorProbe.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/BookSession.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "platform/Clipboard.h"
#include "support/JournalBuilder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Entries: 0..1 "1", 2..3 "2", 4..5 "3" (each 101 / 102, 10).
Book ThreeEditorEntries()
{
    Book book = ChartOnlyBook();
    for (int i = 1; i <= 3; ++i)
        AppendSimpleEntry(book, QString::number(i));
    book.AccountList = QStringList{QStringLiteral("Account 1"), QStringLiteral("Account 2"), QStringLiteral("Account 3")};
    return book;
}

class EntryEditorTest : public ::testing::Test {
protected:
    EntryEditorTest()
    {
        // The callbacks read helpMode and gatePasses when the editor asks, so a test can flip them
        // after setup. A help request is recorded whatever helpMode says.
        editor.setHost({&scroller, &status, &goTo, &newEntry,
                        [this](HelpTopic topic) {
                            helpAsked.push_back(topic);
                            return helpMode;
                        },
                        [this] { return gatePasses; }});
        editor.createRows();
        editor.connectFields();
        editor.connectEntryCommands();
        editor.applyTexts();
        QObject::connect(&scroller, &KelVerticalScroll::Change, &editor, &EntryEditor::showScrollerEntry);
        QObject::connect(&newEntry, &QPushButton::clicked, &editor, &EntryEditor::Command1_Click);
    }

    // The session takes `book` as a new book and the editor shows `line`'s entry.
    void show(const Book& book, std::int32_t line)
    {
        // The session takes the book before the scroller moves, since the scroller's change makes
        // the editor show an entry from that session. The maximum is set first so that line falls
        // within the range.
        session.replaceBook(book);
        editor.FillAccountLists();
        scroller.setValueMax(book.LastLine);
        scroller.setValue(line);
    }

    // Members are destroyed in reverse order, so the editor goes before its session, and each
    // control leaves its parent before host is destroyed. With host declared later, its destructor
    // would delete children that are members.
    QWidget host;
    KelVerticalScroll scroller{&host};
    QLabel status{&host};
    QLineEdit goTo{&host};
    QPushButton newEntry{&host};
    BookSession session;
    EntryEditor editor{session, &host};
    bool helpMode = false;
    bool gatePasses = true;
    std::vector<HelpTopic> helpAsked;
};

} // namespace

TEST_F(EntryEditorTest, ShowsTheEntryAtTheScrollerLineFromItsOwnSession)
{
    show(ThreeEditorEntries(), 3);
    EXPECT_EQ(editor.shownEntry(), (EntryBounds{2, 3}));
    EXPECT_EQ(editor.debitRowLine(0), 2);
    EXPECT_EQ(editor.creditRowLine(0), 3);
    EXPECT_EQ(editor.debitRowLine(1), -1);
    EXPECT_TRUE(editor.entryEditable());
    EntryEditorProbe probe = Probe(editor);
    EXPECT_EQ(probe.JournalID->text(), QStringLiteral("2"));
    EXPECT_EQ(goTo.text(), QStringLiteral("2")) << "the host's go-to box names the entry";
    EXPECT_EQ(probe.DebitAccName[0]->currentText(), QStringLiteral("Account 1"));
    EXPECT_EQ(probe.CreditAccName[0]->currentText(), QStringLiteral("Account 2"));
    EXPECT_EQ(probe.CELablel->text(), QStringLiteral("Entry 2"));
    EXPECT_FALSE(session.isChanged()) << "showing is not a change";
}

TEST_F(EntryEditorTest, EachEditGoesThroughTheSessionAndLeavesTheProgramBookAlone)
{
    const Book programBook = ProgramSession().book();
    struct Case {
        const char* what;
        std::function<void(EntryEditorProbe&)> edit;
        std::function<bool(const Book&)> written;
    };
    const Case cases[] = {
        {"note", [](EntryEditorProbe& p) { QTest::keyClicks(p.AccNote, QStringLiteral("x")); },
         [](const Book& b) { return QString(b.Lines[3].LineNote).endsWith(QLatin1Char('x')); }},
        {"amount",
         [](EntryEditorProbe& p) {
             // Emptied first, or the keys would add to the 10 already shown.
             p.DebitAmountText[0]->clear();
             QTest::keyClicks(p.DebitAmountText[0], QStringLiteral("25"));
         },
         [](const Book& b) { return b.Lines[2].LineAmount == Currency::fromInt(25); }},
        {"new entry", [this](EntryEditorProbe&) { newEntry.click(); },
         [](const Book& b) { return b.LastLine == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(ThreeEditorEntries(), 2);
        // Made after show, so signals from loading the book are not counted.
        QSignalSpy entries(&session, &BookSession::entriesChanged);
        EntryEditorProbe probe = Probe(editor);
        c.edit(probe);
        EXPECT_TRUE(c.written(session.book()));
        EXPECT_TRUE(session.isChanged());
        EXPECT_GE(entries.count(), 1);
        EXPECT_EQ(ProgramSession().book().LastLine, programBook.LastLine);
    }
}

TEST_F(EntryEditorTest, AnEditThatChangesNothingLeavesTheBookUnmarked)
{
    show(ThreeEditorEntries(), 2);
    EntryEditorProbe probe = Probe(editor);
    QSignalSpy entries(&session, &BookSession::entriesChanged);
    // The same date again, the same folio typed over, leaving each field.
    probe.DateText_LostFocus();
    probe.DebitFolio[0]->setText(probe.DebitFolio[0]->text());
    // setText resets the modified flag, so the flag is set afterwards to make the unchanged folio
    // look typed.
    probe.DebitFolio[0]->setModified(true);
    probe.DebitFolio_LostFocus(0);
    EXPECT_FALSE(session.isChanged());
    EXPECT_EQ(entries.count(), 0);
}

TEST_F(EntryEditorTest, CommandsAskTheHostsHelpRuleAndGateFirst)
{
    show(ThreeEditorEntries(), 2);
    helpMode = true;
    // The true answer from the help callback stops the command before it adds its two lines.
    editor.Command1_Click();
    ASSERT_EQ(helpAsked.size(), 1u);
    EXPECT_EQ(helpAsked[0], HelpTopic::NewEntry);
    EXPECT_EQ(session.book().LastLine, 5) << "help mode shows the topic only";

    helpMode = false;
    gatePasses = false;
    editor.ArUshore_Click();
    EXPECT_EQ(session.book().LastLine, 5) << "a closed gate deletes nothing";
    EXPECT_FALSE(session.isChanged());

    gatePasses = true;
    editor.ArUshore_Click();
    EXPECT_EQ(session.book().LastLine, 3);
    EXPECT_TRUE(session.isChanged());
}

TEST_F(EntryEditorTest, CopyAndPasteGoThroughTheClipboardIntoTheSession)
{
    show(ThreeEditorEntries(), 0);
    editor.CopyTheEntry_Click();
    editor.PageTheEntry_Click();
    EXPECT_EQ(session.book().LastLine, 7);
    EXPECT_EQ(editor.shownEntry(), (EntryBounds{6, 7}));
    EXPECT_EQ(session.book().Lines[6].LineFolio, Currency::fromInt(101));
    EXPECT_TRUE(session.isChanged());
    Clipboard::clear();
}
