// Work that once needed the mouse, done with the keyboard alone: including
// and editing an entry group, reconciling an entry, balancing a compound
// entry with the Sum button, deleting an account from the chart editor's
// menu opened by Alt, and naming a file in a file dialog already used by
// keyboard. Each result is read back from the saved file.

#include "EndToEndTest.h"

#include "Waits.h"

#include <QDate>
#include <QFile>

#include <algorithm>

namespace {

const QString ChooserTitle = QStringLiteral("^Groups of Entries$");
const QString EditorTitle = QStringLiteral("^Include Entries\\.\\.\\.$");
const QString ChartEditorTitle = QStringLiteral("^Account Settings\\.\\.\\.$");

// From the main window by keys alone: Alt+I, group 2 opened in the editor
// and typed as the rent group, Escape back to the groups, and the group
// included from its row's Include button.
::testing::AssertionResult IncludeRentGroupByKeys(const Xdo& x)
{
    x.key(QStringLiteral("alt+i"));
    if (x.waitForActiveWindow(ChooserTitle).isEmpty())
        return ::testing::AssertionFailure() << "Alt+I did not show the groups";
    x.key(QStringLiteral("Down Return")); // group 2, opened in the editor
    if (x.waitForActiveWindow(EditorTitle).isEmpty())
        return ::testing::AssertionFailure() << "Enter did not open the group";
    TypeRentGroup(x);
    x.key(QStringLiteral("Escape")); // closing stores the group
    if (!x.waitForNoWindow(EditorTitle))
        return ::testing::AssertionFailure() << "Escape did not close the editor";
    if (x.waitForActiveWindow(ChooserTitle).isEmpty())
        return ::testing::AssertionFailure() << "the groups did not take the keys back";
    x.key(QStringLiteral("Right Return")); // the row's Include button
    if (!x.waitForNoWindow(ChooserTitle))
        return ::testing::AssertionFailure() << "Include did not hide the groups";
    if (x.waitForActiveWindow(MainWindowTitle).isEmpty())
        return ::testing::AssertionFailure() << "the main window did not take the keys back";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(EndToEnd, AGroupIsEditedAndIncludedByKeyboardAlone)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    ASSERT_TRUE(IncludeRentGroupByKeys(x));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->GroupNames[1].trimmed(), QStringLiteral("Rent"));
    ASSERT_EQ(saved->LastLine, 3);
    EXPECT_EQ(EntryDifference(*saved, 2,
                              {QStringLiteral("2"),
                               scenarioToday(*saved, 2),
                               {{DebitLine, Folio::Rent, 250}, {CreditLine, Folio::Cash, 250}},
                               QStringLiteral("_")}),
              QString());
}

// After a group was included by keys, the chooser shows again on a row's
// title, not on the Include button used last: Down, Down and Enter open the
// group two rows further in the editor, and include nothing.
TEST_F(EndToEnd, AfterAKeyboardIncludeTheGroupsReopenOnATitle)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    ASSERT_TRUE(IncludeRentGroupByKeys(x));

    x.key(QStringLiteral("alt+i"));
    ASSERT_FALSE(x.waitForActiveWindow(ChooserTitle).isEmpty()) << "Alt+I did not show the groups again";
    x.key(QStringLiteral("Down Down Return")); // group 4's title
    ASSERT_FALSE(x.waitForActiveWindow(EditorTitle).isEmpty()) << "Enter did not open group 4";
    x.key(QStringLiteral("ctrl+a"));
    x.type(QStringLiteral("Fees"));
    x.key(QStringLiteral("Escape"));
    ASSERT_TRUE(x.waitForNoWindow(EditorTitle)) << "Escape did not close the editor";
    ASSERT_FALSE(x.waitForActiveWindow(ChooserTitle).isEmpty()) << "the groups did not take the focus back";
    x.key(QStringLiteral("Escape"));
    ASSERT_TRUE(x.waitForNoWindow(ChooserTitle)) << "Escape did not hide the groups";
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->GroupNames[3].trimmed(), QStringLiteral("Fees"));
    EXPECT_EQ(saved->LastLine, 3) << "an entry was included that nobody asked for";
}

TEST_F(EndToEnd, AnEntryIsReconciledByKeyboardAlone)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("alt+r ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    ASSERT_EQ(saved->LastLine, 1);
    EXPECT_EQ(saved->Lines[0].LineReconciled, 1);
    EXPECT_EQ(saved->Lines[1].LineReconciled, 1);
}

TEST_F(EndToEnd, ACompoundEntryIsBalancedWithTheSumKey)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+n"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("16/01/2027"));
    x.key(QStringLiteral("Tab Tab")); // past the debit folio
    x.type(QStringLiteral("ren"));    // Rent
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("60"));
    // Past the credit row, the note and New Entry to the debit "+" button,
    // which adds a debit line with the focus in its folio box.
    x.key(QStringLiteral("Tab Tab Tab Tab Tab Tab space"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("wag")); // Wages
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("40"));
    x.key(QStringLiteral("Tab Tab")); // past the credit folio
    x.type(QStringLiteral("ban"));    // Bank
    x.key(QStringLiteral("alt+u"));   // the credit side takes the debits' 100
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    ASSERT_EQ(saved->LastLine, 4);
    EXPECT_EQ(EntryDifference(*saved, 2,
                              {QStringLiteral("2"),
                               QDate(2027, 1, 16),
                               {{DebitLine, Folio::Rent, 60}, {DebitLine, Folio::Wages, 40},
                                {CreditLine, Folio::Bank, 100}},
                               QStringLiteral("_")}),
              QString());
}

TEST_F(EndToEnd, AnAccountIsDeletedFromTheChartEditorsMenuOpenedByAlt)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("alt+s a"));
    ASSERT_FALSE(x.waitForActiveWindow(ChartEditorTitle).isEmpty()) << "the chart editor did not open";
    // From the first row's name down to Accounts Receivable, which no entry uses.
    x.key(QStringLiteral("Down Down Down"));
    x.key(QStringLiteral("alt+a d"));
    x.key(QStringLiteral("Escape")); // closes the editor through its checks
    ASSERT_TRUE(x.waitForNoWindow(ChartEditorTitle)) << "the chart editor did not close";
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    const auto& names = saved->AccName;
    EXPECT_EQ(std::count(names.begin(), names.end(), QStringLiteral("Accounts Receivable")), 0)
        << "Delete deleted nothing";
    EXPECT_EQ(std::count(names.begin(), names.end(), QStringLiteral("Accounts Payable")), 1);
}

// Name, folio and type of two new accounts by keys: the first's type in the
// type boxes (Tab after its folio, then Down to Revenue), then its details
// and address (Tab on from its type), the second's type from Accounts > Type.
TEST_F(EndToEnd, AnAccountsTypeIsChosenByKeyboardAlone)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("alt+s a"));
    ASSERT_FALSE(x.waitForActiveWindow(ChartEditorTitle).isEmpty()) << "the chart editor did not open";
    // Slots 0..8 hold the chart, 9 and 10 are blank.
    x.key(QStringLiteral("Down Down Down Down Down Down Down Down Down"));
    x.type(QStringLiteral("Consulting"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("410"));
    x.key(QStringLiteral("Tab"));                          // the type boxes, on Current Asset
    x.key(QStringLiteral("Down Down Down Down Down Tab")); // Revenue, and on to the account's details
    x.type(QStringLiteral("Billed monthly"));
    x.key(QStringLiteral("Tab"));                          // its address
    x.type(QStringLiteral("1 Mill Lane"));
    x.key(QStringLiteral("Tab"));                          // the next row
    x.type(QStringLiteral("Fees"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("420"));
    x.key(QStringLiteral("alt+a t"));                       // Accounts > Type, on Current Asset
    x.key(QStringLiteral("Down Down Down Down Down Return")); // Revenue
    x.key(QStringLiteral("Escape")); // closes the editor through its checks
    ASSERT_TRUE(x.waitForNoWindow(ChartEditorTitle)) << "the chart editor did not close";
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    constexpr int Revenue = 5;
    EXPECT_EQ(saved->AccName[9], QStringLiteral("Consulting"));
    EXPECT_EQ(saved->AccType[9], Revenue);
    EXPECT_EQ(saved->AccDetails[9], QStringLiteral("Billed monthly"));
    EXPECT_EQ(saved->AccAddress[9], QStringLiteral("1 Mill Lane"));
    EXPECT_EQ(saved->AccName[10], QStringLiteral("Fees"));
    EXPECT_EQ(saved->AccFolio[10], Currency::fromInt(420));
    EXPECT_EQ(saved->AccType[10], Revenue);
}

// A name typed into Save As and one Return saves at once. The first Save
// As is left on the dialog's Save button (Shift+Tab to it, Return); the
// second starts in the name box again.
TEST_F(EndToEnd, AFileNameIsTypedIntoAFileDialogUsedByKeyboardBefore)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const struct {
        QString name;
        QString keys;
    } uses[] = {{QStringLiteral("first"), QStringLiteral("shift+Tab Return")},
                {QStringLiteral("second"), QStringLiteral("Return")}};
    for (const auto& [name, keys] : uses) {
        SCOPED_TRACE(name.toStdString());
        const QString file = name + QStringLiteral(".acc");
        x.key(QStringLiteral("alt+f p")); // File > Save Project As...
        ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "the file dialog did not open";
        x.type(name);
        x.key(keys);
        const std::optional<Book> saved = waitForSavedBook(file, QByteArray());
        ASSERT_TRUE(saved.has_value()) << qPrintable(file) << " was not saved";
        EXPECT_EQ(saved->LastLine, 1);
    }
}

// The shown entry's invoice as an e-mail by keys: Ctrl+M, and File >
// E-mail Invoice... opened by Alt+F and the item's letter.
TEST_F(EndToEnd, TheShownEntrysInvoiceIsEmailedByKeys)
{
    const QString tmp = keepDraftsInFolder();
    ASSERT_FALSE(tmp.isEmpty());
    ASSERT_FALSE(startOnStartingBook().isEmpty());

    x.key(QStringLiteral("ctrl+m"));
    const QString draft = WaitForFileBelow(tmp, QStringLiteral("Invoice*.eml"));
    ASSERT_FALSE(draft.isEmpty()) << "Ctrl+M wrote no e-mail";
    QFile file(draft);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("(1)")) << "not the shown entry's invoice: " << content.left(600).toStdString();
    file.close();
    ASSERT_TRUE(QFile::remove(draft));

    x.key(QStringLiteral("alt+f"));
    x.key(QStringLiteral("m")); // E-mail Invoice...
    EXPECT_FALSE(WaitForFileBelow(tmp, QStringLiteral("Invoice*.eml")).isEmpty())
        << "File > E-mail Invoice... wrote no e-mail";
}

// The trial balance, the income statement and the balance sheet are each
// e-mailed by keys, from File > Send... as the running balance is, not only
// by the envelope picture.
TEST_F(EndToEnd, EachStatementIsEmailedFromItsFileMenuByKeys)
{
    const QString tmp = keepDraftsInFolder();
    ASSERT_FALSE(tmp.isEmpty());
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const struct {
        const char* key;
        const char* title;
        const char* draft;
        const char* holds; // the statement's heading
    } statements[] = {
        {"F4", "^Trial Balance -$", "TrialBalance*.eml", "Trial Balance"},
        {"F5", "^Income Statement\\.\\.\\.$", "IncomeStatement*.eml", "Income Statement"},
        {"F7", "^Balance Sheet\\.\\.\\.$", "BalanceSheet*.eml", "Financial Position"},
    };
    for (const auto& statement : statements) {
        SCOPED_TRACE(statement.title);
        const QString title = QString::fromLatin1(statement.title);
        ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
        x.key(QString::fromLatin1(statement.key));
        ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty()) << "the statement did not open";
        ASSERT_TRUE(waitForBuild(title));
        x.key(QStringLiteral("alt+f s")); // File > Send...
        const QString draft = WaitForFileBelow(tmp, QString::fromLatin1(statement.draft));
        ASSERT_FALSE(draft.isEmpty()) << "File > Send... wrote no e-mail";
        QFile file(draft);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains(statement.holds)) << content.left(600).toStdString();
        EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
        x.key(QStringLiteral("alt+F4"));
        ASSERT_TRUE(x.waitForNoWindow(title));
    }
}
