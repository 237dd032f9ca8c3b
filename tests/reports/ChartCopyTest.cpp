/*
 * Checks the text an account chart is copied as, both tab-separated and as RTF. Each test builds a
 * book in memory, fills its slots and AccountTop, then compares the returned string with the
 * expected one, down to tabs and line ends.
 */
#include "ledger/ChartBooks.h"

#include "reports/ChartCopy.h"
#include "ledger/DefaultChart.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString Header = QStringLiteral("Folio\tAccount Name\tAccount Type\r\n\r\n");

} // namespace

TEST(ChartCopy, ANewBookCopiesAsTheHeaderAndFourteenRows)
{
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    QString expected = Header + QStringLiteral("1\tBalance b/f\tOther\r\n");
    for (int i = 0; i < 13; ++i)
        expected += QStringLiteral("0\t\tCurrent Asset\r\n");
    EXPECT_EQ(ChartCopyText(NewChartBook(), captions, QLatin1Char('.')), expected);
}

TEST(ChartCopy, RowsFollowTheSlotsWithPlainFoliosAndTypeCaptions)
{
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    Book book = NewChartBook();
    book.Settings.FolioDash = -1; // never shown as "-" here
    SetSlot(book, 1, QStringLiteral("Debtor"), 110.5, 0);
    // Type 12 has no caption of its own in the result: the row falls back to "Other", while type 0
    // gives "Current Asset".
    SetSlot(book, 2, QStringLiteral("Odd type"), 900, 12);
    book.AccountTop = 2;
    EXPECT_EQ(ChartCopyText(book, captions, QLatin1Char(',')),
              Header + QStringLiteral("1\tBalance b/f\tOther\r\n110,5\tDebtor\tCurrent Asset\r\n900\tOdd type\tOther\r\n"));

    Book generated = NewChartBook();
    GenerateDefaultChart(generated);
    const QStringList rows = ChartCopyText(generated, captions, QLatin1Char('.')).split(QStringLiteral("\r\n"));
    // Two header lines (the second blank), 71 accounts, and the empty piece split leaves after the
    // last line end: 74 in all, so accounts fill rows 2 to 72.
    ASSERT_EQ(rows.size(), 2 + 71 + 1);
    EXPECT_EQ(rows[2], QStringLiteral("100\tCash at Bank\tCurrent Asset"));
    EXPECT_EQ(rows[72], QStringLiteral("1\tBalance b/f\tOther"));
    EXPECT_EQ(rows[73], QString());
}

TEST(ChartCopy, TheRtfCopyIsOneDocumentHoldingTheSameTableWithTheBooksTextEscaped)
{
    Book book = NewChartBook();
    SetSlot(book, 1, QStringLiteral("R&D {new} \\ caf\u00e9"), 120, 6);
    book.AccountTop = 1;
    const QString rtf = ChartCopyRtf(book, LoadAccountTypeCaptions(), QLatin1Char('.'));
    EXPECT_EQ(rtf, QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\r\n"
                                  "Folio\\tab Account Name\\tab Account Type\\par\r\n\\par\r\n"
                                  "1\\tab Balance b/f\\tab Other\\par\r\n"
                                  "120\\tab R&D \\{new\\} \\\\ caf\\'e9\\tab Expense\\par\r\n}"));
    // Braces balance: one group, every book brace escaped.
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        // A backslash takes the next character with it, so an escaped brace from the account name
        // is not counted as a group.
        if (rtf[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        depth += rtf[i] == QLatin1Char('{') ? 1 : rtf[i] == QLatin1Char('}') ? -1 : 0;
        // Depth may reach 0 only at the last character; an earlier 0 would mean the document's
        // group closed too soon and the rest fell outside it.
        ASSERT_TRUE(depth > 0 || i == rtf.size() - 1);
    }
    EXPECT_EQ(depth, 0);
}
