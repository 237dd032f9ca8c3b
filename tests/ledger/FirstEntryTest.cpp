// Every command that adds an entry to a new book replaces its blank entry.
#include "core/Book.h"
#include "core/EntryEdits.h"
#include "core/NewBook.h"
#include "ledger/GroupInclude.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

TEST(FirstEntry, EveryWayOfAddingAnEntryReplacesTheUntypedStart)
{
    // The note on the second line ends the entry, so both lines form one entry and share a number.
    const std::vector<EntryLine> pasted = {EntryLine{0, DebitLine, Currency::fromInt(101), Currency::fromInt(5), {}, 0},
                                           EntryLine{0, CreditLine, Currency::fromInt(102), Currency::fromInt(5),
                                                     QStringLiteral("Paid"), 0}};
    struct Path {
        const char* name;
        std::function<void(Book&)> add;
        std::size_t lines;
    };
    // Each path adds one entry of two lines dated 46100, a day other than the new book's 46000, so
    // new lines can be told from the blank ones.
    const Path paths[] = {
        {"New Entry", [](Book& b) { AppendEntry(b, GroupTemplate(), 46100, true); }, 2},
        {"paste", [&](Book& b) { AppendEntry(b, pasted, 46100, true); }, 2},
        {"group include", [&](Book& b) { IncludeGroup(b, pasted, 46100, QLatin1Char('.')); }, 2},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Book book = MakeNewBook(DayFirstLocale(), 46000);
        book.Settings.AutoIncrementId = 1;
        path.add(book);
        ASSERT_EQ(book.LastLine + 1, std::int32_t(path.lines)); // the blank entry is gone
        for (std::size_t k = 0; k < path.lines; ++k) {
            // The added entry gets number 1, not 2, because it takes the place of the blank entry
            // instead of following it.
            EXPECT_EQ(book.LineId[k].trimmed(), QStringLiteral("1"));
            EXPECT_EQ(book.Lines[k].LineDate, 46100);
        }

        // Once something is typed into the first entry, it stays.
        Book typed = MakeNewBook(DayFirstLocale(), 46000);
        typed.Settings.AutoIncrementId = 1;
        // One folio on one line is enough to count as typed; the rest of the entry is still blank.
        typed.Lines[0].LineFolio = Currency::fromInt(101);
        path.add(typed);
        ASSERT_EQ(typed.LastLine + 1, std::int32_t(2 + path.lines));
        EXPECT_EQ(typed.Lines[0].LineFolio, Currency::fromInt(101));
        EXPECT_EQ(typed.LineId[2].trimmed(), QStringLiteral("2"));
    }
}
