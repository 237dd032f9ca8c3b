/*
 * Compares the help and about texts with what readers should see: titles, opening words, number of
 * paragraphs and a few passages in full. The texts are single strings whose paragraphs are
 * separated by an empty line, so the tests split them at ParagraphBreak and look at the parts by
 * position. Expected strings are matched character for character, which means that a change of
 * wording in a text needs the same change here.
 */
#include "shell/HCText.h"
#include "journal/AboutPage.h"
#include "journal/HelpTopics.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Two CRLF pairs, the first ending a line and the second leaving an empty one. A single pair is
// only a line break within a paragraph, as in the example entries of the about text.
const QString ParagraphBreak = QStringLiteral("\r\n\r\n");

} // namespace

TEST(HelpTopics, EachTopicHasItsTitleFirstSentenceAndParagraphs)
{
    // The opening is a prefix of the explanation and may stop in the middle of a sentence. The
    // count does not include the empty piece that a break at the very end would leave.
    const struct {
        HelpTopic topic;
        const char* title;
        const char* opening;
        int paragraphs;
    } cases[] = {
        {HelpTopic::EntryDate, "Entry Date", "This is where each entry is dated.", 1},
        {HelpTopic::EntryNumber, "Entry Number",
         "Can be anything from an invoice number or a set of up to fourteen different characters", 2},
        {HelpTopic::Notes, "Notes", "Gives detailed information on the current Debit / Credit entry.", 1},
        {HelpTopic::AccountFolio, "Account / Folio Number",
         "Each account is assigned a number which is the account reference number.", 1},
        {HelpTopic::AccountName, "Account Name", "By using the account name combo box", 1},
        {HelpTopic::Amount, "Amount", "The amount to be debit or credit to and from each account.", 1},
        {HelpTopic::GoToNumber, "Go to Reference Number", "Goes directly to any created Reference Number.", 1},
        {HelpTopic::EntryScroller, "Entry Scroller", "Scrolls through all entries in journal edit window.", 1},
        {HelpTopic::CompoundScroller, "Compound Entry Scroller", "Will scroll through a large compound entry", 1},
        {HelpTopic::Reconcile, "Reconcile", "This is used in conjunction with Display-Reconciliation menu items.", 1},
        {HelpTopic::NewEntry, "New Entry", "Creates a new journal entry...", 1},
        {HelpTopic::CompoundEntries, "Compound Entries", "It is more efficient to produce a compound entry.", 1},
        {HelpTopic::CalculatesEntry, "Calculates Entry", "Calculates the other side of a journal entry...", 1},
        {HelpTopic::DeleteEntry, "Delete Entry", "Will removes the currently selected entry.", 1},
        {HelpTopic::OpeningFile, "Opening a file", "Loads all entries and chart of accounts into memory.", 3},
        {HelpTopic::SaveProject, "Save Project", "Save's the Norvale file onto a storage device over the previous", 7},
        {HelpTopic::SaveProjectAs, "Save Project As", "Save's all entries and chart of account onto a storage device",
         4},
        {HelpTopic::PrintInvoice, "Print Invoice...", "Prints a statement / invoice of the current journal entry.", 1},
        {HelpTopic::InsertEntries, "Insert Entries...", "Appends extra entries to the current accounts", 1},
        {HelpTopic::SearchEntryNumbers, "Search Entries No...", "Searches each of the entrie numbers for a match.", 1},
        {HelpTopic::SearchEntryNotes, "Search Entries Notes...", "Searches each of the entries notes for a match.", 1},
        {HelpTopic::BalancePoint, "Balance Point...", "Goes to the entry where the accounts start to go out of", 1},
        {HelpTopic::UnbalancedEntries, "Unbalanced Entries...", "Finds each of the entries that do not balance.", 1},
        {HelpTopic::JournalEntries, "Journal Entries", "Will display Journal entries for ALL or selected accounts", 3},
        {HelpTopic::TAccountLedgers, "T-Account Ledgers", "Will display all entries in selected account", 1},
        {HelpTopic::RunningBalanceLedgers, "Running Balance Ledgers", "Will display all entries is a selected account",
         1},
        {HelpTopic::TrialBalance, "Trial Balance", "A Trial Balance is a list of ledger account balances", 4},
        {HelpTopic::IncomeStatement, "Income Statement", "Is a financial report given to the owner of the business", 5},
        {HelpTopic::ComparativeSheets, "Comparative Sheets", "The comparative account income sheet serves as", 1},
        {HelpTopic::BalanceSheet, "Balance Sheet", "Is a statement of the assets and liabilities of a business", 4},
        {HelpTopic::AccountSettings, "Configuration", "Create new accounts by setting the accounts names", 1},
        {HelpTopic::FileConfigurations, "File Configurations...", "Add Business name and address details", 1},
        {HelpTopic::MoveAccount, "Move Account...", "Moves all entires of one account to another.", 1},
        {HelpTopic::RollingCalculator, "Rolling Caculator", "Is better than a normal calculator", 1},
        {HelpTopic::PayrollCalculator, "Payroll Calculator...", "An easy way of calculating payroll.", 1},
        {HelpTopic::DepreciationCalculator, "Depreciation Calculator",
         "Will calculate the reducing balance depreciation over a number of years of an asset.", 1},
        {HelpTopic::EntryGroups, "Groups of Entries...", "Create up to ten pre-entered groups of journal entries.", 1},
        {HelpTopic::BroughtForward, "Balance Brought / Forward", "Sends forwards all account balances", 1},
        {HelpTopic::CarriedOver, "Carried Over", "A basic way of rolling over accounts to the next financial period",
         5},
    };
    // A new topic needs a row of its own here, or the sizes differ and the test stops before it
    // checks a single text.
    ASSERT_EQ(std::size(cases), std::size_t(HelpTopicCount)) << "every topic is in the table";
    for (const auto& c : cases) {
        const HelpTopicText text = HelpTopicFor(c.topic);
        SCOPED_TRACE(c.title);
        EXPECT_EQ(text.title, QString::fromUtf8(c.title));
        EXPECT_TRUE(text.explanation.startsWith(QString::fromUtf8(c.opening))) << text.explanation.toStdString();
        QString body = text.explanation;
        // Some texts end with a break and some do not. Left in place, it would make split return
        // an empty last piece, and the Amount text would count as 2 paragraphs instead of 1. Only
        // one break is taken off, so a second one at the end still shows up as an extra, empty
        // paragraph.
        if (body.endsWith(ParagraphBreak))
            body.chop(ParagraphBreak.size());
        const QStringList paragraphs = body.split(ParagraphBreak);
        EXPECT_EQ(paragraphs.size(), c.paragraphs);
        // split keeps empty pieces, so the count alone could come out right with a blank paragraph
        // among the real ones.
        for (const QString& paragraph : paragraphs)
            EXPECT_FALSE(paragraph.trimmed().isEmpty());
    }
}

TEST(HelpTopics, TextsGivenWholeAreKeptExactly)
{
    // Compared whole, including the break at its end, which the table test above accepts but does
    // not require.
    EXPECT_EQ(HelpTopicFor(HelpTopic::Amount).explanation,
              QStringLiteral("The amount to be debit or credit to and from each account.\r\n\r\n"));
    EXPECT_TRUE(HelpTopicFor(HelpTopic::BroughtForward)
                    .explanation.endsWith(QStringLiteral("increasing loading, saving and processing times\r\n\r\n")));
    // Nothing is chopped off before this split, so last() is the final sentence only if the text
    // ends without a break. With one, last() would be empty and the comparison would fail. The
    // same holds for the entry number text below.
    const QStringList save = HelpTopicFor(HelpTopic::SaveProjectAs).explanation.split(ParagraphBreak);
    EXPECT_EQ(save.last(), QStringLiteral("Save As .CSV, Saves Entries in a Comma-Separated-Variables file."));
    const QStringList entryNumber = HelpTopicFor(HelpTopic::EntryNumber).explanation.split(ParagraphBreak);
    EXPECT_EQ(entryNumber.last(),
              QStringLiteral("Basic tracking number can be generated by going to the Setting-Configuation menu item."));
}

// The help speaks of this program on this system: no other operating
// system's versions, and words spelt as they should be.
TEST(HelpTopics, NoTextNamesAnotherSystemOrMisspellsFinancial)
{
    QStringList texts = {HelpIntroText()};
    // The cast from a counter needs the topics to be numbered from 0 to HelpTopicCount - 1 without
    // gaps. The introduction is not a topic and is put into the list by hand.
    for (int topic = 0; topic < HelpTopicCount; ++topic)
        texts.append(HelpTopicFor(HelpTopic(topic)).explanation);
    for (const QString& text : texts) {
        // The search distinguishes upper and lower case and also finds the words inside longer
        // ones.
        for (const char* word : {"Windows XP", "Vista", "finacial"})
            EXPECT_FALSE(text.contains(QLatin1String(word))) << word << " in: " << text.toStdString();
    }
}

TEST(AboutPage, PartsComeInOrderWithTheExampleEntriesLaidOut)
{
    const QStringList parts = AboutText().split(ParagraphBreak);
    // Parts 0 to 6 are prose and headings, and 7 to 10 are the four examples. A wrong count stops
    // the test, because every check below picks its part by index. A break at the end of the text
    // would add a twelfth, empty part.
    ASSERT_EQ(parts.size(), 11);
    EXPECT_TRUE(parts[1].startsWith(QStringLiteral("It also provides more useful and complete information")));
    EXPECT_EQ(parts[2], QStringLiteral("Depending on memory and harddisk space this Accounting system can handle up to "
                                       "32,000 Accounts and 20,000,000 entries..."));
    EXPECT_EQ(parts[3], QStringLiteral("INVOICES AND INVENTORY"));
    EXPECT_TRUE(parts[5].startsWith(QStringLiteral("All you have do is transfer all totals")));
    EXPECT_EQ(parts[6], QStringLiteral("Example could be monthly totals :"));

    // In the order of the text: caption e belongs to part 7 + e, so the last one is checked
    // against part 10.
    const char* captions[] = {"Total COGS sold in May", "Total Cash Sale in May", "Total Credit Sale in May",
                              "Accounts Paid in May"};
    for (int e = 0; e < 4; ++e) {
        // Within an example the lines are separated by a single CRLF: the debit line first, then
        // the credit lines, and the caption last.
        const QStringList lines = parts[7 + e].split(QStringLiteral("\r\n"));
        SCOPED_TRACE(captions[e]);
        // A debit, at least one credit and the caption. This also guarantees that the loop over
        // the credit lines below runs at least once.
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines.last(), QString::fromLatin1(captions[e]));
        EXPECT_FALSE(lines.first().startsWith(QLatin1Char(' '))) << "the debit line";
        // Starts after the debit line and stops before the caption, neither of which is held to
        // the indent of at least six spaces.
        for (int k = 1; k < lines.size() - 1; ++k)
            EXPECT_TRUE(lines[k].startsWith(QStringLiteral("      "))) << "credit lines are indented";
    }
}
