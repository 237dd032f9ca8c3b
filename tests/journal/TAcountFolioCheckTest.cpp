// Save's folio check over every entry changed since the book was read:
// an entry left on a folio outside the chart, or on no account after a
// refused folio box, is named and shown once another entry is on screen,
// and nothing is written; an entry of the book as it was read still saves.

#include "FileCommandFixture.h"

#include "core/BookSession.h"
#include "files/AccountFileReader.h"
#include "journal/MainActions.h"
#include "platform/Messages.h"
#include "shell/WaitScreen.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

namespace {

void RetypeWithFocus(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->setText(QString());
    QTest::keyClicks(box, text);
}

// Types a new entry (Ctrl+N) of 25 from `debitFolio` to `creditFolio`.
void TypeEntry(TAcount& w, const QString& debitFolio, const QString& creditFolio)
{
    w.action(MainAction::NewEntry)->trigger();
    RetypeWithFocus(Probe(w).DebitFolio[0], debitFolio);
    RetypeWithFocus(Probe(w).DebitAmountText[0], QStringLiteral("25"));
    RetypeWithFocus(Probe(w).CreditFolio[0], creditFolio);
    RetypeWithFocus(Probe(w).CreditAmountText[0], QStringLiteral("25"));
}

// The typed book with a fourth entry, on 999, as an old book may hold it.
Book BookWithAnOldEntryOn999()
{
    Book book = TypedBook();
    AppendEntry(book, QStringLiteral("4"), {Dr(999, 5), Cr(102, 5)}, QStringLiteral("Old"));
    return book;
}

} // namespace

TEST_F(TAcountFiles, SaveNamesAndShowsTheFirstChangedEntryThatNamesNoAccount)
{
    const struct Case {
        const char* name;
        void (*edit)(TAcount&);
        QString refusal; // "" when the book saves
        std::int32_t shownFirst; // the first line of the entry shown after a refusal
    } cases[] = {
        {"an entry typed on 999, then another",
         [](TAcount& w) {
             TypeEntry(w, QStringLiteral("999"), QStringLiteral("102"));
             TypeEntry(w, QStringLiteral("101"), QStringLiteral("102"));
         },
         "Entry 5: 999 is not in the chart. Mend the folio or choose the account, then save.", 9},
        {"a refused folio box, then another entry",
         [](TAcount& w) {
             TypeEntry(w, QStringLiteral("101,5"), QStringLiteral("102"));
             TypeEntry(w, QStringLiteral("101"), QStringLiteral("102"));
         },
         "Entry 5: a line of 25 has no account. Mend the folio or choose the account, then save.", 9},
        {"the old entry on 999 changed, then another entry",
         [](TAcount& w) {
             RetypeWithFocus(Probe(w).CreditAmountText[0], QStringLiteral("6"));
             RetypeWithFocus(Probe(w).DebitAmountText[0], QStringLiteral("6"));
             TypeEntry(w, QStringLiteral("101"), QStringLiteral("102"));
         },
         "Entry 4: 999 is not in the chart. Mend the folio or choose the account, then save.", 7},
        {"the old entry on 999 unchanged, another entry typed",
         [](TAcount& w) { TypeEntry(w, QStringLiteral("101"), QStringLiteral("102")); }, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLocale locale(DayFirstLocale());
        const QString file = writeBook(QStringLiteral("old.acc"), BookWithAnOldEntryOn999());
        const QByteArray before = contents(file);
        TAcount& w = open(QStringLiteral("\"") + file + QStringLiteral("\""));
        ASSERT_EQ(w.editor().shownEntry().first, 7) << "the old entry on 999 shows";
        c.edit(w);
        ASSERT_NE(w.editor().shownEntry().first, 7) << "another entry shows";

        MessageSeam::clear();
        w.action(MainAction::Save)->trigger();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(ShownPrompts(), QStringList{c.refusal});
            EXPECT_EQ(contents(file), before) << "nothing written";
            EXPECT_TRUE(w.session().isChanged());
            EXPECT_EQ(w.editor().shownEntry().first, c.shownFirst) << "the entry named shows";
            EXPECT_EQ(Probe(w).DebitFolio[0]->window()->focusWidget(), Probe(w).DebitFolio[0]) << "the cursor is in the folio to mend";
            continue;
        }
        EXPECT_EQ(ShownPrompts(), QStringList());
        const AccountFileResult saved = ReadAccountFile(contents(file));
        ASSERT_TRUE(saved.ok());
        EXPECT_EQ(saved.book->Lines[7].LineFolio, Currency::fromInt(999)) << "the old line still saves";
        EXPECT_EQ(saved.book->LastLine, 10);
    }
}

// The check reads every line of the journal: on a book of millions of lines
// it runs while the wait window is asked for (so nothing can change the
// book meanwhile and the pointer shows the wait), and its refusal is told
// once that window has gone.
TEST_F(TAcountFiles, SavesFolioCheckRunsInsideTheWaitWindow)
{
    ScopedLocale locale(DayFirstLocale());
    const QString file = writeBook(QStringLiteral("old.acc"), BookWithAnOldEntryOn999());
    TAcount& w = open(QStringLiteral("\"") + file + QStringLiteral("\""));
    TypeEntry(w, QStringLiteral("999"), QStringLiteral("102"));
    TypeEntry(w, QStringLiteral("101"), QStringLiteral("102"));

    int waitWindowsAsked = 0;
    WaitScreen::SetClock([&] {
        if (WaitScreen::IsLoaded())
            ++waitWindowsAsked;
        return std::int64_t(0);
    });
    MessageSeam::clear();
    w.action(MainAction::Save)->trigger();
    WaitScreen::SetClock({});
    EXPECT_EQ(ShownPrompts(), QStringList{"Entry 5: 999 is not in the chart. Mend the folio or choose the account, then save."});
    EXPECT_GE(waitWindowsAsked, 1) << "the refused Save checked inside the wait window";
    EXPECT_FALSE(WaitScreen::IsLoaded());
}
