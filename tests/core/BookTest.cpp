/*
 * Pins down what a new book holds, how its journal is reset, and how the fixed-length texts and
 * the reconciled flag behave. MakeNewBook takes a locale, which decides the date style, and a day
 * number for the starting entry. NewStartJournal puts the same kind of two-line entry back into a
 * used book and leaves account and group names alone. DropUntypedStart empties the journal when
 * that entry is still blank in substance, so its cases edit a fresh book first and then ask.
 */
#include "core/NewBook.h"
#include "core/EntryNumbers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

TEST(NewBook, HoldsOneEmptyTwoLineEntryAndTheBalanceSlot)
{
    const Book book = MakeNewBook(DayFirstLocale(), 46000);
    ASSERT_EQ(book.LastLine, 1);
    EXPECT_EQ(book.Lines[0].LineKind, DebitLine);
    EXPECT_EQ(book.Lines[1].LineKind, CreditLine);
    EXPECT_EQ(book.Lines[1].LineNote, "_");
    EXPECT_EQ(book.Lines[0].LineDate, 46000);
    EXPECT_EQ(book.LineId[0].trimmed(), "1");
    // text() gives the full stored width of 14, here one digit and 13 spaces, while trimmed()
    // gives the bare number; a comparison has to pick the right one.
    EXPECT_EQ(book.LineId[1].text(), "1             ");
    // The arrays hold 14 slots although one account is filled in, so AccountTop is 13 and counts
    // blank slots too.
    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_EQ(book.AccName[0], "Balance b/f");
    EXPECT_EQ(book.AccFolio[0], Currency::fromInt(1));
    EXPECT_EQ(book.AccType[0], 8);
    EXPECT_EQ(book.GroupNames[9].trimmedRight(), "Group 10");
    EXPECT_EQ(book.GroupNames[0].text().size(), 120);
}

TEST(NewBook, StartsWithTheDefaultSettingsEmptySlotsAndTenTemplateGroups)
{
    const Book book = MakeNewBook(DayFirstLocale(), 46000);
    const AccountFileSettings& s = book.Settings;
    EXPECT_EQ(s.JournalDecimals, 2);
    EXPECT_EQ(s.TAccountDecimals, 2);
    EXPECT_EQ(s.TrialDecimals, 0);
    EXPECT_EQ(s.IncomeDecimals, 0);
    EXPECT_EQ(s.BalanceDecimals, 0);
    EXPECT_EQ(s.HeaderFlag, 1);
    EXPECT_EQ(s.AutoIncrementId, 1);
    EXPECT_EQ(s.AppFontCharset, 0);
    EXPECT_EQ(s.AppFontName.text(), "Arial");
    EXPECT_EQ(s.FolioDash, 0);
    // Not assigned is a state of its own, asked through isAssigned() and not by comparing the
    // text.
    EXPECT_FALSE(s.FilePassword.isAssigned());
    EXPECT_FALSE(s.AdminPassword.isAssigned());
    EXPECT_EQ(book.AccountTop, 13);
    for (int slot = 1; slot <= 13; ++slot) {
        EXPECT_TRUE(book.AccName[slot].isEmpty()) << slot;
        EXPECT_TRUE(book.AccFolio[slot].isZero()) << slot;
    }
    EXPECT_TRUE(book.AccountList.isEmpty());

    // The template is one debit and one credit line, with the same "_" note on the credit as in
    // the starting entry. The book's current group and its numbered groups must all equal it.
    const std::vector<EntryLine> group = GroupTemplate();
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].LineKind, DebitLine);
    EXPECT_EQ(group[0].LineNote, QString());
    EXPECT_EQ(group[1].LineKind, CreditLine);
    EXPECT_EQ(group[1].LineNote, "_");
    EXPECT_EQ(book.GroupLines, group);
    for (int k = 0; k < GroupCount; ++k) {
        EXPECT_EQ(book.GroupNLines[k], group) << k;
        // Group names count from 1 while the index counts from 0, so index 9 holds "Group 10".
        EXPECT_EQ(book.GroupNames[k].trimmed(), QStringLiteral("Group %1").arg(k + 1));
    }
}

// The style depends on how the sample date is rendered, not on the pattern's own letters. Up to 10
// characters gives 0; a longer text gives 2 when it starts with the day's 3, and 6 otherwise.
// "31-Dec-1899" has 11 characters and starts with 3, so it gives 2, while "Dec 31, 1899" gives 6.
TEST(NewBook, DateStyleFollowsTheLengthAndFirstCharacterOfTheShortDate)
{
    struct Case {
        QString pattern; // renders 31 December 1899
        std::int16_t style;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", 0},   // 31/12/1899, 10 characters
        {"MM/dd/yyyy", 0},   // 12/31/1899
        {"yyyy-MM-dd", 0},   // 1899-12-31
        {"d/M/yy", 0},       // 31/12/99
        {"dd-MMM-yyyy", 2},  // 31-Dec-1899: 11 characters starting with 3
        {"d MMM yyyy", 2},   // 31 Dec 1899
        {"d MMMM yyyy", 2},  // 31 December 1899
        {"MMM d, yyyy", 6},  // Dec 31, 1899
        {"yyyy MMM dd", 6},  // 1899 Dec 31: year-first and long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.pattern));
        SystemLocale locale;
        locale.shortDatePattern = c.pattern;
        EXPECT_EQ(DefaultDateStyle(locale), c.style);
        // The style is checked a second time through a whole new book, so the helper and the
        // stored setting can't drift apart.
        EXPECT_EQ(MakeNewBook(locale, 46000).Settings.DateStyleIndex, c.style);
    }
}

TEST(NewStart, ResetsOnlyTheJournal)
{
    Book book = MakeNewBook(MonthFirstLocale(), 46000);
    // The journal is made longer and given another number first, so that leftovers would show:
    // after the reset both arrays must be back to two elements.
    book.resizeJournal(40);
    book.LineId[39] = QStringLiteral("77");
    book.AccName[3] = QStringLiteral("Cash");
    book.GroupNames[2] = QStringLiteral("Rent");

    // The return value is the bare number of the fresh entry, while LineId stores it padded to 14
    // characters.
    EXPECT_EQ(NewStartJournal(book, 46100), "1");
    ASSERT_EQ(book.LastLine, 1);
    ASSERT_EQ(book.Lines.size(), 2u);
    ASSERT_EQ(book.LineId.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(book.Lines[i].LineDate, 46100);
        EXPECT_TRUE(book.Lines[i].LineFolio.isZero());
        EXPECT_TRUE(book.Lines[i].LineAmount.isZero());
        EXPECT_FALSE(book.Lines[i].isReconciled());
        EXPECT_EQ(book.LineId[i].text(), "1             ");
    }
    EXPECT_EQ(book.Lines[0].LineNote, QString());
    EXPECT_EQ(book.Lines[1].LineNote, "_");
    EXPECT_EQ(book.AccName[3], "Cash");
    EXPECT_EQ(book.GroupNames[2].trimmed(), "Rent");
}

TEST(Book, ReconciledOnlyWhenTheFlagIsOne)
{
    EntryLine line;
    // The flag is a whole byte and the test is for exactly 1, so 2 and 255 count as not reconciled
    // even though they are nonzero.
    for (std::uint8_t flag : {0, 2, 255}) {
        line.LineReconciled = flag;
        EXPECT_FALSE(line.isReconciled()) << int(flag);
    }
    line.LineReconciled = 1;
    EXPECT_TRUE(line.isReconciled());
}

TEST(FixedText, PadsWithSpacesAndCutsToItsLength)
{
    struct Case {
        QString value;
        QString text;
        QString trimmed;
    };
    // Cutting to 14 characters comes before trimming. In the last case "INV 7" and nine spaces
    // fill the 14 places, "xyz" falls off, and trimming leaves "INV 7". Leading spaces are stored
    // as given.
    const Case cases[] = {
        {"12", "12            ", "12"},
        {"", "              ", ""},
        {"  7 ", "  7           ", "7"},
        {"12345678901234", "12345678901234", "12345678901234"},
        {"123456789012345678", "12345678901234", "12345678901234"},
        {"INV 7         xyz", "INV 7         ", "INV 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.value));
        const EntryNumber id = c.value;
        EXPECT_EQ(id.text(), c.text);
        EXPECT_EQ(id.trimmed(), c.trimmed);
    }
    // trimmedRight() leaves the two leading spaces that trimmed() would remove.
    EXPECT_EQ(EntryNumber(QStringLiteral("  7 ")).trimmedRight(), "  7");

    FixedText<GroupNameLength> title = QString(130, QLatin1Char('x'));
    EXPECT_EQ(title.text(), QString(120, QLatin1Char('x')));
    // Assigning a shorter text must overwrite the whole width: 4 letters and 116 spaces make 120,
    // with none of the earlier x characters left behind.
    title = QStringLiteral("Rent");
    EXPECT_EQ(title.text(), QStringLiteral("Rent") + QString(116, QLatin1Char(' ')));
    EXPECT_EQ(title.trimmed(), "Rent");
}

// A default-made text is filled with NUL characters, not spaces. Both trims treat them as blank,
// yet the value differs from an assigned empty string, so code that compares untrimmed values sees
// two kinds of empty.
TEST(FixedText, NeverAssignedHoldsNulsThatTrimAway)
{
    const EntryNumber id;
    EXPECT_EQ(id.text(), QString(14, QChar(u'\0')));
    EXPECT_EQ(id.trimmed(), QString());
    EXPECT_EQ(id.trimmedRight(), QString());
    EXPECT_NE(id, EntryNumber(QString())) << "assigned \"\" is spaces, not NULs";
}

TEST(UntypedStart, OnlyTheBlankStartingEntryIsDropped)
{
    struct Case {
        const char* name;
        std::function<void(Book&)> type; // what was typed into the new book
        bool dropped;
    };
    // A changed date, a cleared number or a blank note doesn't count as typing. An account, an
    // amount, a real note, a check mark, a different number, another line kind or more lines each
    // keep the entry.
    const Case cases[] = {
        {"nothing typed", [](Book&) {}, true},
        {"only the date changed", [](Book& b) { b.Lines[0].LineDate = b.Lines[1].LineDate = 46200; }, true},
        {"no number", [](Book& b) { b.LineId[0] = b.LineId[1] = QString(); }, true},
        {"a blank note", [](Book& b) { b.Lines[1].LineNote = QString(); }, true},
        {"a debit account", [](Book& b) { b.Lines[0].LineFolio = Currency::fromInt(101); }, false},
        {"a credit amount", [](Book& b) { b.Lines[1].LineAmount = Currency::fromInt(5); }, false},
        {"a note", [](Book& b) { b.Lines[1].LineNote = QStringLiteral("Rent"); }, false},
        {"checked off", [](Book& b) { b.Lines[0].LineReconciled = b.Lines[1].LineReconciled = 1; }, false},
        {"another number", [](Book& b) { b.LineId[0] = b.LineId[1] = QStringLiteral("100"); }, false},
        {"two credits", [](Book& b) { b.Lines[0].LineKind = CreditLine; }, false},
        {"a longer journal", [](Book& b) { b.resizeJournal(3); }, false},
    };
    for (const Case& c : cases) {
        Book book = MakeNewBook(DayFirstLocale(), 46000);
        c.type(book);
        // Copied after the edit, so a refused drop is compared with what was typed and not with
        // the untouched new book.
        const Book before = book;
        EXPECT_EQ(DropUntypedStart(book), c.dropped) << c.name;
        // A dropped entry leaves LastLine at -1, the value for an empty journal.
        EXPECT_EQ(book.LastLine, c.dropped ? -1 : before.LastLine) << c.name;
        if (!c.dropped) {
            EXPECT_EQ(book.Lines, before.Lines) << c.name;
        }
    }
}
